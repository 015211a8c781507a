/*
 * Builds the cards of the General section and ties its own two switches to their sources. The
 * login switch mirrors the desktop's login item: a change is applied there first, and the stored
 * flag follows the outcome. The tray icon switch lives in the defaults alone and reports changes
 * through UserDefaults::changed. The same signal keeps the capture filter's editor in step with
 * the stored mode and rules.
 */
#include "settings/GeneralSettingsView.h"

#include "foundation/AppLocaleState.h"
#include "platform/LoginItem.h"
#include "platform/UserDefaults.h"
#include "settings/AppLanguageSettingsCard.h"
#include "settings/AppRuleFilterEditor.h"
#include "settings/CapturePrivacySettingsView.h"
#include "settings/ContentKindFilterSettingsCard.h"
#include "settings/SettingsToastCenter.h"

namespace zelko {

namespace {

const QString captureModeKey = QString::fromLatin1(app_filter::captureModeKey);
const QString captureRulesKey = QString::fromLatin1(app_filter::captureRulesKey);

} // namespace

// Any other text, also an empty one or "Whitelist" with a capital, gives the sentence for
// capturing from every app.
QString GeneralSettingsView::captureFilterDescriptionKey(const QString& storedMode) {
    if (storedMode == QLatin1String("whitelist"))
        return QStringLiteral("Zelko only captures copies from the apps enabled below.");
    if (storedMode == QLatin1String("blacklist"))
        return QStringLiteral("Zelko ignores copies from the apps enabled below.");
    return QStringLiteral("Zelko captures copies from every app.");
}

// m_captureSettings is built from m_dependencies, so that member must stay declared first. The
// parameter has been moved from; the body uses the member.
GeneralSettingsView::GeneralSettingsView(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies)),
      m_captureSettings(m_dependencies.defaults, captureModeKey, captureRulesKey) {
    UserDefaults& defaults = m_dependencies.defaults;
    // Read before the refresh below, which then normally finds no difference and only writes the
    // stored flag.
    m_launchAtLogin = m_dependencies.loginItem.status() == LoginItem::Status::Enabled;
    m_language =
        new AppLanguageSettingsCard({m_dependencies.languageSelection, m_dependencies.selectLanguage}, this);
    m_shortcut = new GlobalShortcutSettingsView(m_dependencies.shortcut, this);
    m_categories = new ContentKindFilterSettingsCard(defaults, this);
    m_privacy = new CapturePrivacySettingsView(defaults, this);

    AppRuleFilterEditor::Texts texts{
        QStringLiteral("Clipboard Capture Filter"),
        [this](FieldSenseAppFilterMode) {
            // The mode passed in is ignored in favour of the stored text, so the subtitle follows
            // exactly what is in the defaults.
            return captureFilterDescriptionKey(m_captureSettings.modeRawValue());
        },
        QStringLiteral("No apps added yet"),
        QStringLiteral("Add apps to allow only these apps or to ignore copies coming from them."),
        QStringLiteral("Add App"),
        QStringLiteral("Choose an app for the clipboard capture filter."),
    };
    m_captureFilter = new AppRuleFilterEditor(texts, m_captureSettings.editorBinding(),
                                              m_dependencies.applications, m_dependencies.toasts, this);

    refreshLaunchAtLogin();
    m_captureSettings.reload();
    // handleDefaultsChange() stands first in the condition so that it sees every changed key. A
    // change of the mode refreshes the editor whatever it returns.
    connect(&defaults, &UserDefaults::changed, this, [this](const QString& key) {
        // Writing the same rules text again is no change.
        if (m_captureSettings.handleDefaultsChange(key) || key == captureModeKey)
            m_captureFilter->refresh();
        else if (key == showsMenuBarIconKey)
            Q_EMIT showsMenuBarIconChanged();
    });
}

// The switch moves before the desktop is asked, so a failure has to move it back. Setting the
// present value does nothing.
void GeneralSettingsView::setLaunchAtLogin(bool on) {
    if (on == m_launchAtLogin)
        return;
    m_launchAtLogin = on;
    Q_EMIT launchAtLoginChanged();
    launchAtLoginDidChange(on, 0);
}

// An empty result means success. If switching on fails and the desktop still says off, round 0
// shows the error, the refresh flips the switch back, and round 1 applies "off". A failure in
// round 1 shows no second message and starts no further round.
void GeneralSettingsView::launchAtLoginDidChange(bool on, int round) {
    const auto failure = m_dependencies.loginItem.setEnabled(on);
    if (!failure) {
        m_dependencies.defaults.setBool(launchAtLoginKey, on);
        return;
    }
    if (round == 0)
        m_dependencies.toasts.show(*failure, SettingsToastStyle::Error, 7);
    // Kept because the refresh overwrites m_launchAtLogin.
    const bool before = m_launchAtLogin;
    refreshLaunchAtLogin();
    // The switch went back: its change runs once more with the restored value, and that is all.
    if (m_launchAtLogin != before && round == 0)
        launchAtLoginDidChange(m_launchAtLogin, round + 1);
}

// Every status other than Enabled counts as off. The flag is written even when the switch did not
// move, so that the store agrees with the desktop.
void GeneralSettingsView::refreshLaunchAtLogin() {
    const bool enabled = m_dependencies.loginItem.status() == LoginItem::Status::Enabled;
    if (enabled != m_launchAtLogin) {
        m_launchAtLogin = enabled;
        Q_EMIT launchAtLoginChanged();
    }
    m_dependencies.defaults.setBool(launchAtLoginKey, m_launchAtLogin);
}

// A missing key means the icon is shown.
bool GeneralSettingsView::showsMenuBarIcon() const {
    return m_dependencies.defaults.boolValue(showsMenuBarIconKey).value_or(true);
}

void GeneralSettingsView::setShowsMenuBarIcon(bool on) {
    m_dependencies.defaults.setBool(showsMenuBarIconKey, on);
}

void GeneralSettingsView::quit() {
    // Calling an empty std::function would throw.
    if (m_dependencies.quit)
        m_dependencies.quit();
}

// Defined here because turning a card into a QObject pointer needs its full class, and the header
// only declares most of them by name.
QObject* GeneralSettingsView::language() const {
    return m_language;
}

QObject* GeneralSettingsView::shortcutObject() const {
    return m_shortcut;
}

QObject* GeneralSettingsView::categoriesObject() const {
    return m_categories;
}

QObject* GeneralSettingsView::captureFilterObject() const {
    return m_captureFilter;
}

QObject* GeneralSettingsView::privacyObject() const {
    return m_privacy;
}

} // namespace zelko
