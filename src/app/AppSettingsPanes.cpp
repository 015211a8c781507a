// The C++ sides of the settings panes that need the program's services, one function each.
#include "account/ZelkoAccountServices.h"
#include "app/AccessibilityCoordinator.h"
#include "app/AppLanguageController.h"
#include "app/AppServices.h"
#include "app/SettingsPanelManager.h"
#include "foundation/Log.h"
#include "platform/AccessibleElementTree.h"
#include "platform/InstalledApplications.h"
#include "platform/KeyboardLayout.h"
#include "platform/LoginItem.h"
#include "platform/PlatformServices.h"
#include "platform/UrlOpener.h"
#include "settings/CustomizationSettingsView.h"
#include "settings/FieldSenseSettingsView.h"
#include "settings/FlushDataSettingsView.h"
#include "settings/GeneralSettingsView.h"
#include "settings/MultiSelectSettingsView.h"
#include "settings/SmartPasteSettingsView.h"
#include "settings/ZelkoCloudSettingsView.h"
#include "updates/AboutSettingsView.h"
#include "updates/UpdateServices.h"

#include <QProcess>

namespace zelko {

// Fills the map with factories, not finished panes: a pane is built only when its factory is
// called with a toast center and a parent. The lambdas capture this object by pointer, so the map
// must not be used after it is gone. Some factories return null when a service they need is
// missing, so whoever calls them has to check the result.
void AppServices::addSettingsPanes(
    std::map<SettingsSection, std::function<QObject*(SettingsToastCenter&, QObject*)>>& panes) {
    panes[SettingsSection::General] = [this](SettingsToastCenter& toasts, QObject* parent) {
        return makeGeneralSettingsPane(toasts, parent);
    };
    panes[SettingsSection::Customization] = [this](SettingsToastCenter&, QObject* parent) -> QObject* {
        return new CustomizationSettingsView(userDefaults(), scheduler(), parent);
    };
    panes[SettingsSection::FlushData] = [this](SettingsToastCenter&, QObject* parent) -> QObject* {
        return new FlushDataSettingsView(userDefaults(), parent);
    };
    // The return type is spelled out because the body returns both nullptr and a
    // SmartPasteSettingsView pointer, from which a lambda cannot deduce one type.
    panes[SettingsSection::SmartPaste] = [this](SettingsToastCenter& toasts, QObject* parent) -> QObject* {
        PlatformServices& platform = platformServices();
        // The app filter editor takes the installed applications by reference, so without that
        // service there is nothing to bind it to and no pane is made.
        if (!platform.installedApplications)
            return nullptr;
        auto* pane = new SmartPasteSettingsView(
            userDefaults(),
            [this](AccessibilityCheck check) {
                return accessibilityCoordinator().isAccessibilityTrusted(check);
            },
            parent);
        pane->makeAppFilterEditor(*platform.installedApplications, toasts);
        return pane;
    };
    panes[SettingsSection::FieldSense] = [this](SettingsToastCenter& toasts, QObject* parent) -> QObject* {
        PlatformServices& platform = platformServices();
        if (!platform.installedApplications)
            return nullptr;
        // Field Sense also reads the accessibility bus; the explanation covers both.
        auto isTrusted = [this](AccessibilityCheck check) {
            AccessibilityCoordinator& accessibility = accessibilityCoordinator();
            // Trust comes first, with the pane's own kind of check passed on. Only when it is
            // granted does the state of the accessible elements decide the answer.
            if (!accessibility.isAccessibilityTrusted(check))
                return false;
            if (accessibleElements().isEnabled())
                return true;
            // Reached when the program is trusted but the accessible elements are not enabled. A
            // prompting check then shows the explanation, while any other check stays silent. Both
            // answer false, since explaining does not enable anything by itself.
            if (check == AccessibilityCheck::prompting)
                accessibility.explain();
            return false;
        };
        auto* pane = new FieldSenseSettingsView(userDefaults(), std::move(isTrusted), parent);
        pane->makeAppFilterEditor(*platform.installedApplications, toasts);
        return pane;
    };
    panes[SettingsSection::MultiSelect] = [this](SettingsToastCenter&, QObject* parent) -> QObject* {
        return new MultiSelectSettingsView(userDefaults(), parent);
    };
    panes[SettingsSection::ZelkoCloud] = [this](SettingsToastCenter& toasts, QObject* parent) {
        return makeCloudSettingsPane(toasts, parent);
    };
    panes[SettingsSection::About] = [this](SettingsToastCenter& toasts, QObject* parent) -> QObject* {
        PlatformServices& platform = platformServices();
        // The account services are tested before their opener, because the second test reads
        // through the first pointer. The call below dereferences both.
        if (!platform.account || !platform.account->urlOpener)
            return nullptr;
        return updateServices().makeAboutSettingsView(toasts, *platform.account->urlOpener, pasteboard(),
                                                      parent);
    };
}

// Builds the General pane, or returns null when the login item or the installed applications are
// missing, as both are handed over by reference. The parent is passed to the pane's constructor.
QObject* AppServices::makeGeneralSettingsPane(SettingsToastCenter& toasts, QObject* parent) {
    PlatformServices& platform = platformServices();
    if (!platform.loginItem || !platform.installedApplications)
        return nullptr;
    // The callbacks ask this object each time they run, so they see the current shortcut and
    // status. The default shortcut, in contrast, is read once here. The keyboard layout is a plain
    // pointer that may be null and stays owned by the platform services.
    GlobalShortcutSettingsView::Dependencies shortcut{
        .readShortcut = [this] { return toggleClipboardShortcut(); },
        .storeShortcut =
            [this](const std::optional<KeyCombination>& combination) {
                setToggleClipboardShortcut(combination);
            },
        .suspendGrab = [this] { suspendToggleClipboardShortcut(); },
        .resumeGrab = [this] { resumeToggleClipboardShortcut(); },
        .isTakenByAnotherProgram =
            [this] {
                // Only this one status counts as taken; any other status makes the answer false.
                return toggleClipboardShortcutStatus() == GlobalShortcuts::Status::TakenByAnotherProgram;
            },
        .defaultShortcut = defaultToggleClipboardShortcut(),
        .keyboardLayout = platform.popup.keyboardLayout.get(),
    };
    // Capturing this reference by reference binds the lambdas to the controller itself, not to the
    // local name, so they remain valid after this function returns for as long as the controller
    // lives.
    AppLanguageController& language = languageController();
    auto* pane = new GeneralSettingsView(
        GeneralSettingsView::Dependencies{
            .defaults = userDefaults(),
            .toasts = toasts,
            .loginItem = *platform.loginItem,
            .applications = *platform.installedApplications,
            .shortcut = std::move(shortcut),
            .languageSelection = [&language] { return language.selectionRawValue(); },
            .selectLanguage = [&language](const QString& value) { language.setSelectionRawValue(value); },
            .quit =
                [this] {
                    qCInfo(lcApp, "Quitting from the settings");
                    quitAndTerminate();
                },
        },
        parent);
    // The pane is the context object of the connection, so Qt drops the connection when the pane
    // is destroyed and the captured pointer is not used afterwards. The signal carries a
    // shortcut's name; changes to shortcuts other than the clipboard toggle are ignored here.
    QObject::connect(&globalShortcuts(), &GlobalShortcuts::statusChanged, pane, [pane](const QString& name) {
        if (name == toggleClipboardShortcutName)
            pane->shortcut().grabStatusChanged();
    });
    return pane;
}

// Needs both the account services and the cloud coordinator, and returns null if either is
// missing. A missing URL opener does not prevent the pane: opening a link then simply reports
// false.
QObject* AppServices::makeCloudSettingsPane(SettingsToastCenter& toasts, QObject* parent) {
    ZelkoAccountServices* account = accountServices();
    ZelkoCloudCoordinator* cloud = cloudCoordinator();
    if (!account || !cloud)
        return nullptr;
    PlatformServices& platform = platformServices();
    // The conditional keeps a missing account from being dereferenced. The lambda below stores the
    // resulting plain pointer, which must stay valid while the pane can open links.
    UrlOpener* opener = platform.account ? platform.account->urlOpener.get() : nullptr;
    // The desktop list comes from a colon-separated environment variable: "ubuntu:GNOME" gives two
    // entries, and an unset variable gives an empty list because empty parts are skipped.
    return new ZelkoCloudSettingsView(
        ZelkoCloudSettingsView::Dependencies{
            .account = account->coordinator(),
            .cloud = *cloud,
            .toastCenter = toasts,
            .defaults = userDefaults(),
            .scheduler = scheduler(),
            .pasteboard = pasteboard(),
            .history = &clipboardViewModel(),
            .openLink = [opener](const QUrl& url) { return opener && opener->openUrl(url); },
            .startProgram =
                [](const QString& program, const QStringList& arguments) {
                    // A detached program keeps running after Zelko quits. The returned value tells
                    // only whether it could be started.
                    return QProcess::startDetached(program, arguments);
                },
            .desktops =
                qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts),
            .bringSettingsToFront =
                [this] {
                    // The manager is looked up at the time of the call because it can be null.
                    if (SettingsPanelManager* settings = settingsPanelManager())
                        settings->bringToFrontIfVisible();
                },
        },
        parent);
}

} // namespace zelko
