#pragma once

#include "account/ZelkoAccountAPIService.h"
#include "account/ZelkoAccountDevice.h"
#include "account/ZelkoAccountUser.h"
#include "account/ZelkoAppleSessionStore.h"
#include "foundation/CancellationToken.h"
#include "foundation/Date.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QUrl>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace zelko {

class HttpClient;
class Scheduler;
class SystemWakeMonitor;
class UserDefaults;
class WebAuthenticationSession;
struct WebAuthenticationResult;
class AccountReauthenticationWaiter;

enum class AccountRefresh { whenDue, now };

// The app-wide account object: owns the account client, publishes the account state, reloads
// the account and its devices, signs in through the web page, registers the push subscription
// and signs out. Account operations never throw to their callers: failures become texts.
class ZelkoAccountCoordinator final : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        HttpClient& http;
        AccountSecureItems& items;
        UserDefaults& defaults;
        Scheduler& scheduler;
        WebAuthenticationSession& webAuthentication;
        SystemWakeMonitor* wakeMonitor = nullptr;
        ZelkoAccountEnvironment environment;
        QUrl serverBaseURL; // the account client appends "v1"
        QUrl signInPageURL;
        // Random bytes for nonces; throws when the system source fails. Default: the system's.
        std::function<QByteArray(qsizetype)> randomBytes;
    };

    static inline const QString lastRefreshDefaultsKey = QStringLiteral("zelko-mac-account-last-refresh");
    static inline const QString deviceTokenDefaultsKey = QStringLiteral("zelko.account.apns-device-token");
    static inline const QString itemNotificationsDefaultsKey =
        QStringLiteral("zelkoCloudIOSItemNotificationsEnabled");
    static constexpr double accountRefreshInterval = 1800;
    static constexpr double devicesRefreshInterval = 300;
    static constexpr double settingsRefreshCooldown = 30;

    explicit ZelkoAccountCoordinator(Dependencies dependencies, QObject* parent = nullptr);
    ~ZelkoAccountCoordinator() override;

    ZelkoAccountAPIService& api() { return *m_api; }
    // What the account reads about this computer; the Cloud server client reads the same.
    const ZelkoAccountEnvironment& environment() const { return m_environment; }

    // Published state.
    const std::optional<ZelkoAccountUser>& user() const { return m_user; }
    void setUser(const std::optional<ZelkoAccountUser>& user);
    const QList<ZelkoAccountDevice>& devices() const { return m_devices; }
    qint64 deviceLimit() const { return m_deviceLimit; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingDevices() const { return m_isLoadingDevices; }
    bool hasLoadedRemoteAccount() const { return m_hasLoadedRemoteAccount; }
    bool hasLoadedRemoteDevices() const { return m_hasLoadedRemoteDevices; }
    bool isAccountSettingsRefreshCoolingDown() const { return m_isCoolingDown; }
    const std::optional<QString>& statusMessage() const { return m_statusMessage; }
    const std::optional<QString>& devicesStatusMessage() const { return m_devicesStatusMessage; }
    const std::optional<QString>& pushRegistrationIssue() const { return m_pushRegistrationIssue; }

    bool isSignedIn();
    // Now, or only when the last refresh is older than its interval.
    QCoro::Task<> refreshAccount(AccountRefresh when);
    QCoro::Task<> refreshDevices(AccountRefresh when);
    QCoro::Task<> signOut();
    void clearSession();
    bool beginAccountSettingsRefreshCooldown();
    // A valid access token for the Cloud server client; throws the client's error.
    QCoro::Task<QString> validAccessToken();
    // Applies the session-ending rule and returns the user text for the failure.
    QString handleAccountError(std::exception_ptr error);
    std::optional<Date> lastAccountRefreshDate() const;

    // Sign in with Apple through the web page.
    void beginSignInWithApple();
    // The Cancel of a running web sign-in; the attempt ends as cancelled.
    void cancelSignIn();
    QCoro::Task<bool> reauthenticateWithApple();
    // A web sign-in waits for the browser (the pane shows it and offers Cancel).
    bool isSignInAttemptRunning() const { return m_signInState.has_value(); }
    // A random text over a 64-character alphabet; a UUID's text when the random source fails.
    static QString makeRandomNonce(int length, const std::function<QByteArray(qsizetype)>& random);

    // Push subscription.
    QCoro::Task<> registerDeviceToken(QByteArray token);
    QCoro::Task<> registerPushSubscription(std::optional<bool> cloudItemNotificationsEnabled = std::nullopt);
    void schedulePushRegistration();

Q_SIGNALS:
    void userChanged();
    void devicesChanged();
    void deviceLimitChanged();
    void isLoadingChanged();
    void isLoadingDevicesChanged();
    void hasLoadedRemoteAccountChanged();
    void hasLoadedRemoteDevicesChanged();
    void isAccountSettingsRefreshCoolingDownChanged();
    void statusMessageChanged();
    void devicesStatusMessageChanged();
    void pushRegistrationIssueChanged();
    void isSignInAttemptRunningChanged();

private:
    void startWebSignIn(const QString& nonce);
    QCoro::Task<> handleWebAuthenticationCompletion(WebAuthenticationResult result, quint64 attempt);
    QCoro::Task<bool> completeWebSignIn(QString callbackText);
    void endSignInAttempt(bool success);
    void finishReauthentication(bool result);
    QCoro::Task<> handleWake();
    void applySessionEndingRule(std::exception_ptr error);

    void setDevices(QList<ZelkoAccountDevice> devices);
    void setDeviceLimit(qint64 limit);
    void setIsLoading(bool value);
    void setIsLoadingDevices(bool value);
    void setHasLoadedRemoteAccount(bool value);
    void setHasLoadedRemoteDevices(bool value);
    void setIsCoolingDown(bool value);
    void setStatusMessage(std::optional<QString> text);
    void setDevicesStatusMessage(std::optional<QString> text);
    void setPushRegistrationIssue(std::optional<QString> text);

    Scheduler& m_scheduler;
    UserDefaults& m_defaults;
    WebAuthenticationSession& m_web;
    ZelkoAccountEnvironment m_environment;
    QUrl m_signInPageURL;
    std::function<QByteArray(qsizetype)> m_randomBytes;
    std::unique_ptr<ZelkoAccountAPIService> m_api;
    ZelkoAppleSessionStore m_sessionStore;

    std::optional<ZelkoAccountUser> m_user;
    QList<ZelkoAccountDevice> m_devices;
    qint64 m_deviceLimit = 0;
    bool m_isLoading = false;
    bool m_isLoadingDevices = false;
    bool m_hasLoadedRemoteAccount = false;
    bool m_hasLoadedRemoteDevices = false;
    bool m_isCoolingDown = false;
    std::optional<QString> m_statusMessage;
    std::optional<QString> m_devicesStatusMessage;
    std::optional<QString> m_pushRegistrationIssue;

    std::optional<QString> m_signInNonce;
    std::optional<QString> m_signInState;
    quint64 m_signInAttempt = 0;
    std::optional<Date> m_lastDevicesRefreshDate;
    std::optional<CancellationToken> m_cooldownToken;
    std::shared_ptr<AccountReauthenticationWaiter> m_reauthentication;
};

} // namespace zelko
