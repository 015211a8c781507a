#include "history/FieldSenseAppRule.h"

#include "history/AppTargetIdentity.h"
#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zelko {

namespace {

std::optional<QString> storedText(const UserDefaults& defaults, const QString& key) {
    const auto value = defaults.value(key);
    if (!value)
        return std::nullopt;
    if (const auto* text = std::get_if<QString>(&*value))
        return *text;
    return std::nullopt;
}

} // namespace

QList<FieldSenseAppRule> FieldSenseAppRule::enabledRules(const QList<FieldSenseAppRule>& rules) {
    QList<FieldSenseAppRule> enabled;
    for (const auto& rule : rules)
        if (rule.isEnabled)
            enabled.append(rule);
    return enabled;
}

QList<FieldSenseAppRule> FieldSenseAppRule::decodeList(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return {};
    QList<FieldSenseAppRule> rules;
    for (const auto& value : document.array()) {
        if (!value.isObject())
            return {};
        const QJsonObject object = value.toObject();
        const QJsonValue bundleIdentifier = object.value(QStringLiteral("bundleIdentifier"));
        const QJsonValue displayName = object.value(QStringLiteral("displayName"));
        const QJsonValue appPath = object.value(QStringLiteral("appPath"));
        const QJsonValue isEnabled = object.value(QStringLiteral("isEnabled"));
        if (!bundleIdentifier.isString() || !displayName.isString() || !appPath.isString() ||
            !isEnabled.isBool())
            return {};
        rules.append(FieldSenseAppRule{bundleIdentifier.toString(), displayName.toString(),
                                       appPath.toString(), isEnabled.toBool()});
    }
    return rules;
}

QString FieldSenseAppRule::encodeList(const QList<FieldSenseAppRule>& rules) {
    QJsonArray array;
    for (const auto& rule : rules) {
        array.append(QJsonObject{{QStringLiteral("bundleIdentifier"), rule.bundleIdentifier},
                                 {QStringLiteral("displayName"), rule.displayName},
                                 {QStringLiteral("appPath"), rule.appPath},
                                 {QStringLiteral("isEnabled"), rule.isEnabled}});
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

namespace app_filter {

const QList<FieldSenseAppFilterMode>& allModes() {
    static const QList<FieldSenseAppFilterMode> modes{
        FieldSenseAppFilterMode::off, FieldSenseAppFilterMode::whitelist, FieldSenseAppFilterMode::blacklist};
    return modes;
}

QString rawValue(FieldSenseAppFilterMode mode) {
    switch (mode) {
    case FieldSenseAppFilterMode::off:
        return QStringLiteral("off");
    case FieldSenseAppFilterMode::whitelist:
        return QStringLiteral("whitelist");
    case FieldSenseAppFilterMode::blacklist:
        return QStringLiteral("blacklist");
    }
    return QString();
}

std::optional<FieldSenseAppFilterMode> modeFromRawValue(const QString& value) {
    for (const auto mode : allModes())
        if (rawValue(mode) == value)
            return mode;
    return std::nullopt;
}

FieldSenseAppFilterMode storedMode(const UserDefaults& defaults, const QString& key) {
    const auto text = storedText(defaults, key);
    return text ? modeFromRawValue(*text).value_or(FieldSenseAppFilterMode::off)
                : FieldSenseAppFilterMode::off;
}

QList<FieldSenseAppRule> storedRules(const UserDefaults& defaults, const QString& key) {
    return FieldSenseAppRule::decodeList(storedText(defaults, key).value_or(QString()));
}

bool passes(FieldSenseAppFilterMode mode, const QList<AppTargetIdentity>& targets,
            const QList<FieldSenseAppRule>& rules) {
    if (mode == FieldSenseAppFilterMode::off)
        return true;
    const bool matched = AppTargetIdentity::matchesAny(targets, FieldSenseAppRule::enabledRules(rules));
    return mode == FieldSenseAppFilterMode::whitelist ? matched : !matched;
}

} // namespace app_filter

} // namespace zelko
