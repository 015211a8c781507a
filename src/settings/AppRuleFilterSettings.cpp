/*
 * Holds one app filter between the defaults and an editor: the mode is read from its key at each
 * call, while the rules are kept as a decoded list. reload() fills that list and remembers the
 * text it came from, and handleDefaultsChange() compares the stored text with it to decide whether
 * to decode again. An editor reaches the mode and the list through editorBinding().
 */
#include "settings/AppRuleFilterSettings.h"

#include "platform/UserDefaults.h"

#include <QVariantMap>

namespace zelko {

// Reads nothing: the rules stay empty until reload() runs, directly or through
// handleDefaultsChange().
AppRuleFilterSettings::AppRuleFilterSettings(UserDefaults& defaults, QString modeKey, QString rulesKey)
    : m_defaults(defaults), m_modeKey(std::move(modeKey)), m_rulesKey(std::move(rulesKey)) {}

FieldSenseAppFilterMode AppRuleFilterSettings::mode() const {
    return app_filter::storedMode(m_defaults, m_modeKey);
}

void AppRuleFilterSettings::setMode(FieldSenseAppFilterMode mode) {
    m_defaults.setString(m_modeKey, app_filter::rawValue(mode));
}

bool AppRuleFilterSettings::setModeRawValue(const QString& rawValue) {
    const auto mode = app_filter::modeFromRawValue(rawValue);
    if (!mode)
        return false;
    setMode(*mode);
    return true;
}

QString AppRuleFilterSettings::storedText() const {
    return m_defaults.stringValue(m_rulesKey).value_or(QStringLiteral("[]"));
}

// m_loadedText stays as it was, so after an edit that changes the text the next
// handleDefaultsChange() for this key reloads and sorts the list by name. The list is set before
// the write, so that a reload during the write is not overwritten.
void AppRuleFilterSettings::setRules(const QList<FieldSenseAppRule>& rules) {
    m_rules = rules;
    m_defaults.setString(m_rulesKey, FieldSenseAppRule::encodeList(rules));
}

void AppRuleFilterSettings::reload() {
    m_loadedText = storedText();
    m_rules = FieldSenseAppRule::decodeList(m_loadedText);
    sortAppRulesByDisplayName(m_rules);
}

bool AppRuleFilterSettings::handleDefaultsChange(const QString& key) {
    if (key != m_rulesKey || storedText() == m_loadedText)
        return false;
    reload();
    return true;
}

// The functions match Binding's members by position, so their order must follow the struct. The
// rules are returned as a copy.
AppRuleFilterEditor::Binding AppRuleFilterSettings::editorBinding() {
    return AppRuleFilterEditor::Binding{
        [this] { return mode(); },
        [this](FieldSenseAppFilterMode mode) { setMode(mode); },
        [this] { return m_rules; },
        [this](const QList<FieldSenseAppRule>& rules) { setRules(rules); },
    };
}

QVariantList AppRuleFilterSettings::toVariantList(const QList<FieldSenseAppRule>& rules) {
    QVariantList list;
    for (const auto& rule : rules)
        list.append(QVariantMap{{QStringLiteral("bundleIdentifier"), rule.bundleIdentifier},
                                {QStringLiteral("displayName"), rule.displayName},
                                {QStringLiteral("appPath"), rule.appPath},
                                {QStringLiteral("isEnabled"), rule.isEnabled}});
    return list;
}

// Gives one rule per item, even for an item that is not a map: missing texts become empty and a
// missing isEnabled counts as on.
QList<FieldSenseAppRule> AppRuleFilterSettings::fromVariantList(const QVariantList& list) {
    QList<FieldSenseAppRule> rules;
    for (const auto& item : list) {
        const QVariantMap map = item.toMap();
        rules.append(FieldSenseAppRule{map.value(QStringLiteral("bundleIdentifier")).toString(),
                                       map.value(QStringLiteral("displayName")).toString(),
                                       map.value(QStringLiteral("appPath")).toString(),
                                       map.value(QStringLiteral("isEnabled"), true).toBool()});
    }
    return rules;
}

} // namespace zelko
