#pragma once

#include "history/FieldSenseAppRule.h"
#include "settings/AppRuleFilterSettings.h"
#include "settings/GlobalShortcutSettingsView.h"

#include <QObject>
#include <QString>
#include <functional>

namespace zelko {

class AppLanguageSettingsCard;
class AppRuleFilterEditor;
class CapturePrivacySettingsView;
class ContentKindFilterSettingsCard;
class InstalledApplications;
class LoginItem;
class SettingsToastCenter;
class UserDefaults;

// The General section: the language, launch at login, the tray icon, the global shortcut, the
// category filters, the clipboard capture filter and the privacy card. Made afresh each time
// the section is shown. Main thread.
class GeneralSettingsView final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY launchAtLoginChanged)
    Q_PROPERTY(
        bool showsMenuBarIcon READ showsMenuBarIcon WRITE setShowsMenuBarIcon NOTIFY showsMenuBarIconChanged)
    Q_PROPERTY(QObject* language READ language CONSTANT)
    Q_PROPERTY(QObject* shortcut READ shortcutObject CONSTANT)
    Q_PROPERTY(QObject* categories READ categoriesObject CONSTANT)
    Q_PROPERTY(QObject* captureFilter READ captureFilterObject CONSTANT)
    Q_PROPERTY(QObject* privacy READ privacyObject CONSTANT)
public:
    static inline const QString launchAtLoginKey = QStringLiteral("launchAtLoginEnabled");
    static inline const QString showsMenuBarIconKey = QStringLiteral("showsMenuBarIcon");

    struct Dependencies {
        UserDefaults& defaults;
        SettingsToastCenter& toasts;
        LoginItem& loginItem;
        const InstalledApplications& applications;
        GlobalShortcutSettingsView::Dependencies shortcut;
        std::function<QString()> languageSelection;
        std::function<void(const QString&)> selectLanguage;
        // The shell's quit: the history saved first, then the program ends.
        std::function<void()> quit;
    };

    explicit GeneralSettingsView(Dependencies dependencies, QObject* parent = nullptr);

    // The capture filter's card subtitle for a stored mode text (exact comparison).
    static QString captureFilterDescriptionKey(const QString& storedMode);

    bool launchAtLogin() const { return m_launchAtLogin; }
    // The switch: starts or stops the program at login; a failure is shown and the switch
    // goes back to what the desktop says.
    void setLaunchAtLogin(bool on);
    // Reads the desktop's state into the switch and the stored flag.
    Q_INVOKABLE void refreshLaunchAtLogin();
    bool showsMenuBarIcon() const;
    void setShowsMenuBarIcon(bool on);
    Q_INVOKABLE void quit();

    QObject* language() const;
    GlobalShortcutSettingsView& shortcut() const { return *m_shortcut; }
    QObject* shortcutObject() const;
    ContentKindFilterSettingsCard& categories() const { return *m_categories; }
    QObject* categoriesObject() const;
    AppRuleFilterEditor& captureFilter() const { return *m_captureFilter; }
    QObject* captureFilterObject() const;
    CapturePrivacySettingsView& privacy() const { return *m_privacy; }
    QObject* privacyObject() const;

    // What the capture filter shows: the stored rules sorted by name.
    QList<FieldSenseAppRule> captureRules() const { return m_captureSettings.rules(); }

Q_SIGNALS:
    void launchAtLoginChanged();
    void showsMenuBarIconChanged();

private:
    void launchAtLoginDidChange(bool on, int round);

    Dependencies m_dependencies;
    AppRuleFilterSettings m_captureSettings;
    bool m_launchAtLogin = false;
    AppLanguageSettingsCard* m_language = nullptr;
    GlobalShortcutSettingsView* m_shortcut = nullptr;
    ContentKindFilterSettingsCard* m_categories = nullptr;
    AppRuleFilterEditor* m_captureFilter = nullptr;
    CapturePrivacySettingsView* m_privacy = nullptr;
};

} // namespace zelko
