#pragma once

#include "history/FieldSenseAppRule.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

namespace zelko {

class InstalledApplications;
class SettingsToastCenter;
struct InstalledApplication;

// Orders rules by display name, case-insensitively in the interface locale; rules whose names
// compare equal keep their order.
void sortAppRulesByDisplayName(QList<FieldSenseAppRule>& rules);

// The rule edits of the app filter editor, on plain lists.
namespace app_rule_edit {
// The application's rule refreshed (name, file, switched on) or appended switched on.
QList<FieldSenseAppRule> addingApplication(QList<FieldSenseAppRule> rules, const InstalledApplication& app);
// Every rule of that id removed, the others in their order.
QList<FieldSenseAppRule> removing(QList<FieldSenseAppRule> rules, const QString& id);
// The first rule of that id switched; none when there is no such rule.
std::optional<QList<FieldSenseAppRule>> switching(QList<FieldSenseAppRule> rules, const QString& id,
                                                  bool enabled);
// The name to show for a picked application: its own, else its desktop-file id.
QString displayName(const InstalledApplication& app);
} // namespace app_rule_edit

// The one editor of an app filter (a mode and a list of applications), for every pane that
// restricts a feature to chosen programs. It owns no storage: it reads and writes the mode and
// the rules through the host's functions, and the host stores every write at once and calls
// `refresh` when its stored values change. Texts are English keys, shown in the interface
// language. The status line under the list lives as long as the editor. Main thread.
class AppRuleFilterEditor final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString modeDescription READ modeDescription NOTIFY textsChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY textsChanged)
    Q_PROPERTY(QString emptyDescription READ emptyDescription NOTIFY textsChanged)
    Q_PROPERTY(QString addButtonTitle READ addButtonTitle NOTIFY textsChanged)
    Q_PROPERTY(QString pickerPrompt READ pickerPrompt NOTIFY textsChanged)
    Q_PROPERTY(QVariantList modeOptions READ modeOptions NOTIFY textsChanged)
    Q_PROPERTY(int mode READ modeValue NOTIFY modeChanged)
    Q_PROPERTY(QVariantList rules READ rulesForView NOTIFY rulesChanged)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY statusMessageChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
public:
    struct Texts {
        QString title;
        // The card's subtitle for the current mode.
        std::function<QString(FieldSenseAppFilterMode)> modeDescription;
        QString emptyTitle;
        QString emptyDescription;
        QString addButtonTitle;
        QString pickerPrompt;
    };
    struct Binding {
        std::function<FieldSenseAppFilterMode()> readMode;
        std::function<void(FieldSenseAppFilterMode)> writeMode;
        std::function<QList<FieldSenseAppRule>()> readRules;
        std::function<void(const QList<FieldSenseAppRule>&)> writeRules;
    };

    AppRuleFilterEditor(Texts texts, Binding binding, const InstalledApplications& applications,
                        SettingsToastCenter& toasts, QObject* parent = nullptr);

    QString title() const;
    QString modeDescription() const;
    QString emptyTitle() const;
    QString emptyDescription() const;
    QString addButtonTitle() const;
    QString pickerPrompt() const;
    // {value, title} for off, whitelist, blacklist.
    QVariantList modeOptions() const;
    FieldSenseAppFilterMode mode() const;
    int modeValue() const { return static_cast<int>(mode()); }
    QList<FieldSenseAppRule> rules() const;
    // {bundleIdentifier, displayName, appPath, isEnabled, iconName, removeLabel}
    QVariantList rulesForView() const;
    QString statusMessage() const { return m_statusMessage.value_or(QString()); }
    std::optional<QString> statusMessageValue() const { return m_statusMessage; }
    // A host may switch the whole editor off (every control inert).
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // The host's stored mode or rules changed.
    void refresh();

    Q_INVOKABLE void setMode(int mode);
    // The applications the picker lists, sorted by name, those whose name or id contains
    // `search` (case-insensitive): {id, name, iconName}.
    Q_INVOKABLE QVariantList applications(const QString& search = QString()) const;
    // Adds the picked application, or refreshes its rule; an id the desktop does not know
    // shows an error toast and changes nothing.
    Q_INVOKABLE void addApp(const QString& applicationId);
    Q_INVOKABLE void removeRule(const QString& bundleIdentifier);
    Q_INVOKABLE bool isRuleEnabled(const QString& bundleIdentifier) const;
    Q_INVOKABLE void setRuleEnabled(const QString& bundleIdentifier, bool enabled);

Q_SIGNALS:
    void textsChanged();
    void modeChanged();
    void rulesChanged();
    void statusMessageChanged();
    void enabledChanged();

private:
    void setStatusMessage(std::optional<QString> message);
    void writeRules(const QList<FieldSenseAppRule>& rules);

    Texts m_texts;
    Binding m_binding;
    const InstalledApplications& m_applications;
    SettingsToastCenter& m_toasts;
    std::optional<QString> m_statusMessage;
    bool m_enabled = true;
};

} // namespace zelko
