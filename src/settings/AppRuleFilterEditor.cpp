/*
 * Edits an application filter, its mode and its list of rules, without keeping a copy of either.
 * Reads and writes go through the binding, and the view is told to read again by signals. The
 * functions in app_rule_edit are pure: they take a list and return the changed one, which the
 * editor then writes. Adding or switching a rule writes twice, first the edit and then the list
 * sorted by name. The view's edits are ignored while the editor is disabled, but refresh() still
 * works, so outside changes show up.
 */
#include "settings/AppRuleFilterEditor.h"

#include "foundation/AppLanguageNotifier.h"
#include "foundation/AppLocaleState.h"
#include "platform/InstalledApplications.h"
#include "settings/SettingsToastCenter.h"

#include <QCollator>
#include <QFileInfo>
#include <QVariantMap>
#include <algorithm>

namespace zelko {

// Compares by the app's current locale rather than by character code, ignoring case. The sort is
// stable, so rules with equal names keep their order.
void sortAppRulesByDisplayName(QList<FieldSenseAppRule>& rules) {
    QCollator collator(currentAppLocale().toQLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rules.begin(), rules.end(), [&](const FieldSenseAppRule& a, const FieldSenseAppRule& b) {
        return collator.compare(a.displayName, b.displayName) < 0;
    });
}

namespace app_rule_edit {

// A blank name would leave an empty row, so the id stands in. A usable name is returned untrimmed.
QString displayName(const InstalledApplication& app) {
    if (!app.name.trimmed().isEmpty())
        return app.name;
    return app.id;
}

// Keeps one rule per application: adding a known id refreshes its name and path in place and
// switches it on again, even if the user had turned it off. A new id goes to the end.
QList<FieldSenseAppRule> addingApplication(QList<FieldSenseAppRule> rules, const InstalledApplication& app) {
    const QString name = displayName(app);
    const auto existing = std::find_if(rules.begin(), rules.end(), [&](const FieldSenseAppRule& rule) {
        return rule.bundleIdentifier == app.id;
    });
    if (existing != rules.end()) {
        existing->displayName = name;
        existing->appPath = app.path;
        existing->isEnabled = true;
    } else {
        rules.append(FieldSenseAppRule{app.id, name, app.path, true});
    }
    return rules;
}

QList<FieldSenseAppRule> removing(QList<FieldSenseAppRule> rules, const QString& id) {
    rules.removeIf([&](const FieldSenseAppRule& rule) { return rule.bundleIdentifier == id; });
    return rules;
}

// No value means that no rule has this id, which lets the caller skip the write. Only the first
// match is changed.
std::optional<QList<FieldSenseAppRule>> switching(QList<FieldSenseAppRule> rules, const QString& id,
                                                  bool enabled) {
    for (auto& rule : rules)
        if (rule.bundleIdentifier == id) {
            rule.isEnabled = enabled;
            return rules;
        }
    return std::nullopt;
}

} // namespace app_rule_edit

AppRuleFilterEditor::AppRuleFilterEditor(Texts texts, Binding binding,
                                         const InstalledApplications& applications,
                                         SettingsToastCenter& toasts, QObject* parent)
    : QObject(parent), m_texts(std::move(texts)), m_binding(std::move(binding)), m_applications(applications),
      m_toasts(toasts) {
    // Texts are translated whenever they are read, so a language change only needs the signal.
    connect(&AppLanguageNotifier::shared(), &AppLanguageNotifier::appLanguageDidChange, this,
            &AppRuleFilterEditor::textsChanged);
}

QString AppRuleFilterEditor::title() const {
    return appLocalizedString(m_texts.title);
}

QString AppRuleFilterEditor::modeDescription() const {
    // The sentence depends on the mode, which is why setMode() and refresh() emit textsChanged as
    // well.
    return m_texts.modeDescription ? appLocalizedString(m_texts.modeDescription(mode())) : QString();
}

QString AppRuleFilterEditor::emptyTitle() const {
    return appLocalizedString(m_texts.emptyTitle);
}

QString AppRuleFilterEditor::emptyDescription() const {
    return appLocalizedString(m_texts.emptyDescription);
}

QString AppRuleFilterEditor::addButtonTitle() const {
    return appLocalizedString(m_texts.addButtonTitle);
}

QString AppRuleFilterEditor::pickerPrompt() const {
    return appLocalizedString(m_texts.pickerPrompt);
}

QVariantList AppRuleFilterEditor::modeOptions() const {
    // Indexed by the mode's number, so the order must follow the enum, and a new mode needs a
    // title here.
    static const char* const titles[] = {"Off", "Whitelist", "Blacklist"};
    QVariantList options;
    for (const auto mode : app_filter::allModes())
        options.append(QVariantMap{
            {QStringLiteral("value"), static_cast<int>(mode)},
            {QStringLiteral("title"), appLocalizedString(QLatin1String(titles[static_cast<int>(mode)]))}});
    return options;
}

FieldSenseAppFilterMode AppRuleFilterEditor::mode() const {
    return m_binding.readMode ? m_binding.readMode() : FieldSenseAppFilterMode::off;
}

QList<FieldSenseAppRule> AppRuleFilterEditor::rules() const {
    return m_binding.readRules ? m_binding.readRules() : QList<FieldSenseAppRule>();
}

QVariantList AppRuleFilterEditor::rulesForView() const {
    QVariantList list;
    for (const auto& rule : rules()) {
        // The icon comes from the installed applications, not from the rule. A rule whose
        // application is no longer found keeps its stored name and gets an empty icon name.
        const auto app = m_applications.application(rule.bundleIdentifier);
        list.append(QVariantMap{
            {QStringLiteral("bundleIdentifier"), rule.bundleIdentifier},
            {QStringLiteral("displayName"), rule.displayName},
            {QStringLiteral("appPath"), rule.appPath},
            {QStringLiteral("isEnabled"), rule.isEnabled},
            {QStringLiteral("iconName"), app ? app->iconName : QString()},
            {QStringLiteral("removeLabel"),
             appLocalizedString(QStringLiteral("Remove %1")).arg(rule.displayName)},
        });
    }
    return list;
}

void AppRuleFilterEditor::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

void AppRuleFilterEditor::refresh() {
    Q_EMIT modeChanged();
    Q_EMIT rulesChanged();
    Q_EMIT textsChanged();
}

void AppRuleFilterEditor::setMode(int value) {
    if (!m_enabled || !m_binding.writeMode)
        return;
    // The number comes from the view, so it is matched against the known modes; one that matches
    // none is dropped without a signal.
    for (const auto mode : app_filter::allModes())
        if (static_cast<int>(mode) == value) {
            m_binding.writeMode(mode);
            Q_EMIT modeChanged();
            Q_EMIT textsChanged();
            return;
        }
}

QVariantList AppRuleFilterEditor::applications(const QString& search) const {
    auto apps = m_applications.applications();
    const QString needle = search.trimmed();
    // A search matches inside the name or the id, ignoring case. A blank search is trimmed to
    // nothing and keeps every application.
    apps.removeIf([&](const InstalledApplication& app) {
        return !needle.isEmpty() && !app.name.contains(needle, Qt::CaseInsensitive) &&
               !app.id.contains(needle, Qt::CaseInsensitive);
    });
    QCollator collator(currentAppLocale().toQLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that begin with the search come first, so that Return takes "XTerm" for "xterm", not
    // "UXTerm".
    const auto misses = [&](const InstalledApplication& app) {
        return !needle.isEmpty() && !app_rule_edit::displayName(app).startsWith(needle, Qt::CaseInsensitive);
    };
    std::stable_sort(
        apps.begin(), apps.end(), [&](const InstalledApplication& a, const InstalledApplication& b) {
            // When just one of the two begins with the search, a goes first exactly if b is the
            // one that misses. With an empty search neither misses, and the order is purely
            // alphabetical.
            if (misses(a) != misses(b))
                return misses(b);
            return collator.compare(app_rule_edit::displayName(a), app_rule_edit::displayName(b)) < 0;
        });
    QVariantList list;
    for (const auto& app : apps)
        list.append(QVariantMap{{QStringLiteral("id"), app.id},
                                {QStringLiteral("name"), app_rule_edit::displayName(app)},
                                {QStringLiteral("iconName"), app.iconName}});
    return list;
}

// The signal is sent even without a write function, so the view returns to what the binding
// reports.
void AppRuleFilterEditor::writeRules(const QList<FieldSenseAppRule>& rules) {
    if (m_binding.writeRules)
        m_binding.writeRules(rules);
    Q_EMIT rulesChanged();
}

void AppRuleFilterEditor::addApp(const QString& applicationId) {
    if (!m_enabled)
        return;
    // A blank id is not looked up and is treated like an unknown application.
    const auto app =
        applicationId.trimmed().isEmpty() ? std::nullopt : m_applications.application(applicationId);
    if (!app || app->id.isEmpty()) {
        // Clears an earlier "added" message so that it does not stand beside the error.
        setStatusMessage(std::nullopt);
        m_toasts.show(appLocalizedString(QStringLiteral(
                          "Zelko couldn't read that app. Choose another application and try again.")),
                      SettingsToastStyle::Error, 5);
        return;
    }
    writeRules(app_rule_edit::addingApplication(rules(), *app));
    // Read back from the binding, so the sort works on what was really stored. Adding Alpha to
    // Beta, Delta first writes Beta, Delta, Alpha and then Alpha, Beta, Delta.
    auto sorted = rules();
    sortAppRulesByDisplayName(sorted);
    writeRules(sorted);
    setStatusMessage(appLocalizedString(QStringLiteral("%1 added.")).arg(app_rule_edit::displayName(*app)));
}

void AppRuleFilterEditor::removeRule(const QString& bundleIdentifier) {
    if (!m_enabled)
        return;
    // Removing keeps the order of the remaining rules, so one write is enough. An unknown id
    // writes the same list again.
    writeRules(app_rule_edit::removing(rules(), bundleIdentifier));
    setStatusMessage(std::nullopt);
}

// An unknown id gives false, the same answer as a rule that is switched off.
bool AppRuleFilterEditor::isRuleEnabled(const QString& bundleIdentifier) const {
    for (const auto& rule : rules())
        if (rule.bundleIdentifier == bundleIdentifier)
            return rule.isEnabled;
    return false;
}

void AppRuleFilterEditor::setRuleEnabled(const QString& bundleIdentifier, bool enabled) {
    if (!m_enabled)
        return;
    const auto switched = app_rule_edit::switching(rules(), bundleIdentifier, enabled);
    if (!switched)
        return;
    writeRules(*switched);
    auto sorted = rules();
    // Switching changes no name, but sorting again brings the list into the current language's
    // order.
    sortAppRulesByDisplayName(sorted);
    writeRules(sorted);
}

void AppRuleFilterEditor::setStatusMessage(std::optional<QString> message) {
    // Two empty values compare equal, so clearing twice emits nothing; neither does adding the
    // same application again, as its text is unchanged.
    if (message == m_statusMessage)
        return;
    m_statusMessage = std::move(message);
    Q_EMIT statusMessageChanged();
}

} // namespace zelko
