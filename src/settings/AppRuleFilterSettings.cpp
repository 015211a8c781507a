#include "settings/AppRuleFilterSettings.h"

#include "platform/UserDefaults.h"

#include <QCollator>
#include <QVariantMap>
#include <algorithm>

namespace zelko {

namespace {

void sortByDisplayName(QList<FieldSenseAppRule>& rules) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rules.begin(), rules.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.displayName, b.displayName) < 0;
    });
}

} // namespace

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

void AppRuleFilterSettings::setRules(const QList<FieldSenseAppRule>& rules) {
    m_rules = rules;
    m_defaults.setString(m_rulesKey, FieldSenseAppRule::encodeList(rules));
}

void AppRuleFilterSettings::reload() {
    m_loadedText = storedText();
    m_rules = FieldSenseAppRule::decodeList(m_loadedText);
    sortByDisplayName(m_rules);
}

bool AppRuleFilterSettings::handleDefaultsChange(const QString& key) {
    if (key != m_rulesKey || storedText() == m_loadedText)
        return false;
    reload();
    return true;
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
