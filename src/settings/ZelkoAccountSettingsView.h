#pragma once

#include "foundation/CancellationToken.h"
#include "settings/DevicesSettingsView.h"
#include "settings/SettingsErrorText.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

namespace zelko {

class Scheduler;
class SettingsToastCenter;
class ZelkoAccountCoordinator;

// The account pane: sign in with Apple, the signed-in user with Refresh and Sign Out, and the
// account's devices in a section that opens and closes in two steps. It shows what the account
// coordinator publishes and keeps only the state of the devices section; failures the
// coordinator publishes become error toasts. Main thread only.
class ZelkoAccountSettingsView : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY isSignedInChanged)
    Q_PROPERTY(QString titleText READ titleText NOTIFY userTextChanged)
    Q_PROPERTY(QString emailText READ emailText NOTIFY userTextChanged)
    Q_PROPERTY(bool hasEmail READ hasEmail NOTIFY userTextChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isWaitingForBrowser READ isWaitingForBrowser NOTIFY isWaitingForBrowserChanged)
    Q_PROPERTY(bool isLoadingDevices READ isLoadingDevices NOTIFY isLoadingDevicesChanged)
    Q_PROPERTY(bool showsDevicesLoadingRow READ showsDevicesLoadingRow NOTIFY showsDevicesLoadingRowChanged)
    Q_PROPERTY(int deviceCount READ deviceCount NOTIFY deviceCountChanged)
    Q_PROPERTY(QString deviceCountText READ deviceCountText NOTIFY deviceCountChanged)
    Q_PROPERTY(bool isDevicesExpanded READ isDevicesExpanded NOTIFY isDevicesExpandedChanged)
    Q_PROPERTY(
        bool isDevicesContentVisible READ isDevicesContentVisible NOTIFY isDevicesContentVisibleChanged)
    Q_PROPERTY(zelko::DevicesSettingsView* devicesList READ devicesList NOTIFY devicesListChanged)
public:
    // `thisDeviceId` is this computer's device identifier, to mark it in the devices list.
    ZelkoAccountSettingsView(ZelkoAccountCoordinator& account, SettingsToastCenter& toastCenter,
                             Scheduler& scheduler, QString thisDeviceId, QObject* parent = nullptr);
    ~ZelkoAccountSettingsView() override;

    static constexpr double closeDelay = 0.14;
    static constexpr double revealDelay = 0.32;
    static constexpr double errorToastDuration = 7;

    bool isSignedIn() const { return m_isSignedIn; }
    // The display name, even an empty one; "Connected with Apple" without one.
    QString titleText() const;
    QString emailText() const;
    bool hasEmail() const;
    bool isLoading() const;
    bool isLoadingDevices() const;
    // A web sign-in runs: the pane says that it waits for the browser and offers Cancel.
    bool isWaitingForBrowser() const;
    // Before the first device load has succeeded or failed.
    bool showsDevicesLoadingRow() const;
    int deviceCount() const;
    QString deviceCountText() const;
    bool isDevicesExpanded() const { return m_isDevicesExpanded; }
    bool isDevicesContentVisible() const { return m_isDevicesContentVisible; }
    int devicesToggleRevision() const { return m_devicesToggleRevision; }
    // The list of the latest opening of the devices section (new at each opening); null before
    // the first.
    DevicesSettingsView* devicesList() const { return m_devicesList; }

    // The pane came on screen: refresh (not forced) until it leaves.
    Q_INVOKABLE void handleAppear();
    // The pane left the screen: its on-appear refresh stops.
    Q_INVOKABLE void handleDisappear();
    Q_INVOKABLE void continueWithApple();
    Q_INVOKABLE void cancelSignIn();
    Q_INVOKABLE void refreshPressed();
    Q_INVOKABLE void signOutPressed();
    Q_INVOKABLE void toggleDevices();

    // Reloads the account and then its devices, at most once per 30 s cool-down; does nothing
    // signed out. Needs only the coordinator, so it also finishes after the pane is gone.
    static QCoro::Task<> refresh(QPointer<ZelkoAccountCoordinator> account, bool force,
                                 CancellationToken token = {});
    void showStatusToast(const std::optional<QString>& message, SettingsErrorContext context);

Q_SIGNALS:
    void isSignedInChanged();
    void userTextChanged();
    void isLoadingChanged();
    void isWaitingForBrowserChanged();
    void isLoadingDevicesChanged();
    void showsDevicesLoadingRowChanged();
    void deviceCountChanged();
    void isDevicesExpandedChanged();
    void isDevicesContentVisibleChanged();
    void devicesListChanged();

private:
    void updateSignedIn();
    void runTask(std::function<QCoro::Task<>()> action);
    void setDevicesExpanded(bool expanded);
    void setDevicesContentVisible(bool visible);

    QPointer<ZelkoAccountCoordinator> m_account;
    SettingsToastCenter& m_toastCenter;
    Scheduler& m_scheduler;
    const QString m_thisDeviceId;

    bool m_isSignedIn = false;
    bool m_isDevicesExpanded = false;
    bool m_isDevicesContentVisible = false;
    int m_devicesToggleRevision = 0;
    DevicesSettingsView* m_devicesList = nullptr;
    std::optional<CancellationToken> m_appearToken;
};

} // namespace zelko
