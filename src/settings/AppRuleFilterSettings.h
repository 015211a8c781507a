#pragma once

#include "history/FieldSenseAppRule.h"
#include "settings/AppRuleFilterEditor.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace zelko {

class UserDefaults;

// One app filter as a pane edits it: the mode and the rules, stored under two keys as the
// features read them. Every pane with an app filter keeps its editor's state here. The pane shows the stored
// rules sorted by name; an edit is stored in the order the editor gives, and the list shown follows the
// stored text. Main thread only.
class AppRuleFilterSettings {
public:
    AppRuleFilterSettings(UserDefaults& defaults, QString modeKey, QString rulesKey);

    // Any stored text but the exact raw values counts as off (and stays stored until changed).
    FieldSenseAppFilterMode mode() const;
    QString modeRawValue() const { return app_filter::rawValue(mode()); }
    void setMode(FieldSenseAppFilterMode mode);
    // False for a text that names no mode; nothing is written then.
    bool setModeRawValue(const QString& rawValue);

    const QList<FieldSenseAppRule>& rules() const { return m_rules; }
    // The editor's list, shown as given and stored in that order.
    void setRules(const QList<FieldSenseAppRule>& rules);
    // Decodes the stored text afresh (an unreadable one shows no rules and stays stored).
    void reload();
    // A change of a defaults key: reloads when the stored rules text is not the one last read.
    // True when it did.
    bool handleDefaultsChange(const QString& key);

    // The app filter editor's reads and writes of this filter; it must not outlive this object.
    AppRuleFilterEditor::Binding editorBinding();

    const QString& modeKey() const { return m_modeKey; }
    const QString& rulesKey() const { return m_rulesKey; }

    // For views: one map per rule with the keys "bundleIdentifier", "displayName", "appPath",
    // "isEnabled".
    static QVariantList toVariantList(const QList<FieldSenseAppRule>& rules);
    static QList<FieldSenseAppRule> fromVariantList(const QVariantList& list);

private:
    QString storedText() const;

    UserDefaults& m_defaults;
    QString m_modeKey;
    QString m_rulesKey;
    QList<FieldSenseAppRule> m_rules;
    QString m_loadedText;
};

} // namespace zelko
