/*
 * Keeps the signed-in account's state for the user interface and runs the flows that change it:
 * sign-in and reauthentication through a browser page, account and device refreshes, sign-out and
 * push registration. Network work goes to `m_api`; results come back through setters that store a
 * value and emit its signal. Each refresh notes the session generation before it awaits and drops
 * its answer if the generation has moved, so a cleared session is not filled again. A browser
 * attempt is tied together by its number, state and nonce, and `endSignInAttempt` closes it
 * whatever the outcome.
 */
#include "account/ZelkoAccountCoordinator.h"

#include "account/ServerMessageText.h"
#include "account/ZelkoAccountAPIError.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Crypto.h"
#include "foundation/Log.h"
#include "foundation/Scheduler.h"
#include "platform/SystemWakeMonitor.h"
#include "platform/UserDefaults.h"
#include "platform/WebAuthenticationSession.h"

#include <QPointer>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QUuid>
#include <coroutine>

namespace zelko {

// The one caller waiting in reauthenticateWithApple; resumed exactly once.
class AccountReauthenticationWaiter {
public:
    // Empty until `finish` runs. An empty value and false are different states here: only the
    // first means that the caller is still waiting.
    std::optional<bool> result;
    std::coroutine_handle<> waiter;
    // The first answer wins and later calls do nothing. The result is stored before the resume
    // because `await_resume` reads it at once, and the handle is taken out first so that it can't
    // be resumed a second time.
    void finish(bool value) {
        if (result)
            return;
        result = value;
        if (auto handle = std::exchange(waiter, nullptr))
            handle.resume();
    }
    struct Awaiter {
        AccountReauthenticationWaiter* owner;
        // True when `finish` ran before anybody awaited, as happens when the browser page can't be
        // opened and the attempt ends inside `beginSignInWithApple`. The caller then goes on
        // without suspending; otherwise it would wait for a resume that has already been missed.
        bool await_ready() const noexcept { return owner->result.has_value(); }
        void await_suspend(std::coroutine_handle<> handle) { owner->waiter = handle; }
        bool await_resume() const noexcept { return owner->result.value_or(false); }
    };
    Awaiter wait() { return Awaiter{this}; }
};

namespace {

// Exactly 64 characters: 10 digits, 25 capitals (there is no W), 26 small letters and 3 signs.
// `makeRandomNonce` indexes it with values 0 to 63, so a shorter string would be read past its
// end.
const QString nonceAlphabet =
    QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._");
constexpr int nonceLength = 32;

QString invalidWebCallbackText() {
    return ZelkoAccountError::description(ZelkoAccountError::Kind::InvalidWebCallback);
}

// Typed reads through the store's variant (a value of another type counts as absent).
template <typename T> std::optional<T> storedValue(const UserDefaults& defaults, const QString& key) {
    const auto value = defaults.value(key);
    if (!value)
        return std::nullopt;
    if (const auto* typed = std::get_if<T>(&*value))
        return *typed;
    return std::nullopt;
}

// Adds one path component with a single slash between: "/api" and "/api/" both become "/api/v1",
// and an empty path becomes "/v1".
QUrl appendingPath(QUrl url, const QString& component) {
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + component);
    return url;
}

} // namespace

ZelkoAccountCoordinator::ZelkoAccountCoordinator(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_scheduler(dependencies.scheduler), m_defaults(dependencies.defaults),
      m_web(dependencies.webAuthentication), m_environment(dependencies.environment),
      m_signInPageURL(dependencies.signInPageURL),
      m_randomBytes(dependencies.randomBytes ? dependencies.randomBytes
                                             : [](qsizetype count) { return crypto::randomBytes(count); }),
      m_api(std::make_unique<ZelkoAccountAPIService>(
          appendingPath(dependencies.serverBaseURL, QStringLiteral("v1")), dependencies.http,
          dependencies.items, dependencies.scheduler.clock(), dependencies.environment)),
      m_sessionStore(dependencies.items) {
    // The initial user is not an assignment: it schedules no push registration.
    m_user = m_api->store().loadUser();
    // Falls back to the coordinator's own session store when the API client's store has no user.
    if (!m_user)
        m_user = m_sessionStore.loadUser();
    // The wake signal only queues the work. The coordinator may be gone by the time the queued
    // task starts, so the task holds a QPointer and checks it first.
    if (dependencies.wakeMonitor) {
        connect(dependencies.wakeMonitor, &SystemWakeMonitor::didWake, this, [this] {
            QPointer<ZelkoAccountCoordinator> self(this);
            startLater(m_scheduler, [self]() -> QCoro::Task<> {
                if (self)
                    co_await self->handleWake();
            });
        });
    }
}

// The cooldown token must be cancelled as well as checked through the QPointer, because a QPointer
// to this object is still set while this destructor runs. Finishing the waiter with false resumes
// the suspended reauthentication caller right here instead of leaving it suspended for good.
ZelkoAccountCoordinator::~ZelkoAccountCoordinator() {
    if (m_cooldownToken)
        m_cooldownToken->cancel();
    if (m_reauthentication)
        m_reauthentication->finish(false);
}

// --- Published state ---------------------------------------------------------------------

void ZelkoAccountCoordinator::setUser(const std::optional<ZelkoAccountUser>& user) {
    // There is no equality check, unlike in the macro setters below: setting the same user again
    // still emits the signal and queues another push registration. Clearing the user queues none.
    m_user = user;
    Q_EMIT userChanged();
    schedulePushRegistration();
}

void ZelkoAccountCoordinator::setDevices(QList<ZelkoAccountDevice> devices) {
    m_devices = std::move(devices);
    Q_EMIT devicesChanged();
}

// Setters that stay silent when the value is unchanged. The member is written before the signal
// goes out, so a slot that reads the property sees the new value.
#define ZELKO_ACCOUNT_SETTER(name, Type, member, signal)                                                     \
    void ZelkoAccountCoordinator::name(Type value) {                                                         \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = std::move(value);                                                                           \
        Q_EMIT signal();                                                                                     \
    }

ZELKO_ACCOUNT_SETTER(setDeviceLimit, qint64, m_deviceLimit, deviceLimitChanged)
ZELKO_ACCOUNT_SETTER(setIsLoading, bool, m_isLoading, isLoadingChanged)
ZELKO_ACCOUNT_SETTER(setIsLoadingDevices, bool, m_isLoadingDevices, isLoadingDevicesChanged)
ZELKO_ACCOUNT_SETTER(setHasLoadedRemoteAccount, bool, m_hasLoadedRemoteAccount, hasLoadedRemoteAccountChanged)
ZELKO_ACCOUNT_SETTER(setHasLoadedRemoteDevices, bool, m_hasLoadedRemoteDevices, hasLoadedRemoteDevicesChanged)
ZELKO_ACCOUNT_SETTER(setIsCoolingDown, bool, m_isCoolingDown, isAccountSettingsRefreshCoolingDownChanged)
ZELKO_ACCOUNT_SETTER(setStatusMessage, std::optional<QString>, m_statusMessage, statusMessageChanged)
ZELKO_ACCOUNT_SETTER(setDevicesStatusMessage, std::optional<QString>, m_devicesStatusMessage,
                     devicesStatusMessageChanged)
ZELKO_ACCOUNT_SETTER(setPushRegistrationIssue, std::optional<QString>, m_pushRegistrationIssue,
                     pushRegistrationIssueChanged)

#undef ZELKO_ACCOUNT_SETTER

// --- Account state -------------------------------------------------------------------------

bool ZelkoAccountCoordinator::isSignedIn() {
    // Both a known user and a refresh token are needed; a token without a user does not count as
    // signed in, though `handleWake` can still restore the user from it.
    if (!m_user)
        return false;
    // A locked keychain is not a sign-out.
    return m_api->store().read(m_api->store().refreshTokenKey).status != AccountItemRead::Status::Missing;
}

std::optional<Date> ZelkoAccountCoordinator::lastAccountRefreshDate() const {
    // Written by `refreshAccount` as seconds since the reference date. A missing value, or one of
    // another type, means no known refresh, so the next one is due.
    if (const auto seconds = storedValue<double>(m_defaults, lastRefreshDefaultsKey))
        return Date(*seconds);
    return std::nullopt;
}

QCoro::Task<> ZelkoAccountCoordinator::refreshAccount(AccountRefresh when) {
    if (m_isLoading)
        co_return;
    // The interval counts only once the remote account has been loaded in this session. A new
    // coordinator therefore asks the server on its first refresh, however recent the date kept in
    // the defaults is.
    if (when == AccountRefresh::whenDue && m_hasLoadedRemoteAccount) {
        if (const auto last = lastAccountRefreshDate()) {
            if (m_scheduler.now() - *last < accountRefreshInterval)
                co_return;
        }
    }
    if (m_api->store().read(m_api->store().refreshTokenKey).status == AccountItemRead::Status::Missing)
        co_return;

    // Browser sign-in uses the same flag, so a refresh and a sign-in attempt keep each other out.
    // Every path after this line on which the object still exists has to reset it, or both stay
    // blocked.
    setIsLoading(true);
    const quint64 generation = m_api->sessionGeneration();
    QPointer<ZelkoAccountCoordinator> self(this);
    std::optional<ZelkoAccountUser> loaded;
    // The exception is kept and handled after the await, so that the checks for a destroyed object
    // and an ended session come before anything acts on it.
    std::exception_ptr failure;
    try {
        loaded = co_await m_api->restoreSession();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (generation != m_api->sessionGeneration()) {
        // Signed out meanwhile: the answer belongs to a session that is gone.
        setIsLoading(false);
        co_return;
    }
    if (loaded) {
        setUser(*loaded);
        setHasLoadedRemoteAccount(true);
        setStatusMessage(std::nullopt);
        m_defaults.setDouble(lastRefreshDefaultsKey, m_scheduler.now().secondsSinceReferenceDate());
    } else {
        // The argument is evaluated first and may clear the whole session. `clearSession` leaves
        // the status message alone, so the reason for the sign-out stays visible.
        setStatusMessage(handleAccountError(failure));
    }
    setIsLoading(false);
}

QCoro::Task<> ZelkoAccountCoordinator::refreshDevices(AccountRefresh when) {
    if (!isSignedIn() || m_isLoadingDevices)
        co_return;
    // This date lives in memory only and `clearSession` resets it, so the first device refresh of
    // a session is due at once.
    if (when == AccountRefresh::whenDue && m_hasLoadedRemoteDevices && m_lastDevicesRefreshDate &&
        m_scheduler.now() - *m_lastDevicesRefreshDate < devicesRefreshInterval)
        co_return;

    setIsLoadingDevices(true);
    const quint64 generation = m_api->sessionGeneration();
    QPointer<ZelkoAccountCoordinator> self(this);
    std::optional<ZelkoAccountDevicesResponse> response;
    std::exception_ptr failure;
    try {
        response = co_await m_api->fetchDevices();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // The session was cleared during the request and `clearSession` has already emptied the device
    // list; only the loading flag is left to reset.
    if (generation != m_api->sessionGeneration()) {
        setIsLoadingDevices(false);
        co_return;
    }
    if (response) {
        QList<ZelkoAccountDevice> active;
        for (const auto& device : response->devices) {
            // Inactive devices are dropped from the list, while the limit is taken as the server
            // sent it. With three devices of which one is inactive, two are shown.
            if (device.active)
                active.append(device);
        }
        setDevices(std::move(active));
        setDeviceLimit(response->maxDevices);
        setHasLoadedRemoteDevices(true);
        setDevicesStatusMessage(std::nullopt);
        m_lastDevicesRefreshDate = m_scheduler.now();
    } else {
        // If the error ends the session, `clearSession` wipes this message while the argument is
        // being evaluated; the text is set afterwards and so survives.
        setDevicesStatusMessage(handleAccountError(failure));
    }
    setIsLoadingDevices(false);
}

// Signs out locally for a NotSignedIn or session-ending API error and swallows all others, leaving
// the session as it is. Callers must first check that the error belongs to the current generation;
// a late failure from an old session would otherwise sign out the new one.
void ZelkoAccountCoordinator::applySessionEndingRule(std::exception_ptr error) {
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const ZelkoAccountAPIError& apiError) {
        if (apiError.kind() == ZelkoAccountAPIError::Kind::NotSignedIn || apiError.isSessionEnding()) {
            qCInfo(lcAccount, "Zelko account session ended by the server; signing out locally");
            clearSession();
        }
    } catch (...) {
    }
}

// Turns an error into text for the user, but can also clear the session on the way, so call it
// once per failure. A null or unknown error gives the general sentence.
QString ZelkoAccountCoordinator::handleAccountError(std::exception_ptr error) {
    applySessionEndingRule(error);
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const ZelkoError& zelkoError) {
        return zelkoError.userMessage();
    } catch (...) {
    }
    return appLocalizedString(
        QStringLiteral("Zelko Account couldn't complete the request. Please try again."));
}

QCoro::Task<QString> ZelkoAccountCoordinator::validAccessToken() {
    const quint64 generation = m_api->sessionGeneration();
    QPointer<ZelkoAccountCoordinator> self(this);
    std::exception_ptr failure;
    try {
        co_return co_await m_api->accessToken();
    } catch (...) {
        failure = std::current_exception();
    }
    // The caller gets the exception in every case, but it may end the session only if that session
    // is still current. After the object is gone, only locals are used.
    if (self && generation == m_api->sessionGeneration())
        applySessionEndingRule(failure);
    std::rethrow_exception(failure);
}

// Resets local state without contacting the server. The waiting reauthentication caller is
// answered first and resumes inside that call, before the stored session is cleared. A running
// browser attempt is not ended here: its loading flag, state and nonce stay for
// `endSignInAttempt`.
void ZelkoAccountCoordinator::clearSession() {
    finishReauthentication(false);
    m_api->clearStoredSession();
    m_sessionStore.clear();
    setUser(std::nullopt);
    setDevices({});
    setDeviceLimit(0);
    setHasLoadedRemoteAccount(false);
    setHasLoadedRemoteDevices(false);
    m_lastDevicesRefreshDate.reset();
    if (m_cooldownToken) {
        m_cooldownToken->cancel();
        m_cooldownToken.reset();
    }
    setIsCoolingDown(false);
    setDevicesStatusMessage(std::nullopt);
    setPushRegistrationIssue(std::nullopt);
}

QCoro::Task<> ZelkoAccountCoordinator::signOut() {
    QPointer<ZelkoAccountCoordinator> self(this);
    try {
        // Must come before `logout`, which ends with the stored session cleared. A failure here
        // does not stop the sign-out.
        co_await m_api->deletePushSubscription();
    } catch (...) {
        // The subscription dies with the session at the server anyway.
    }
    if (!self)
        co_return;
    setPushRegistrationIssue(std::nullopt);
    co_await m_api->logout();
    if (!self)
        co_return;
    clearSession();
}

// Returns true if the caller may refresh now and starts the cooldown; returns false, without
// prolonging it, while one is running.
bool ZelkoAccountCoordinator::beginAccountSettingsRefreshCooldown() {
    if (m_isCoolingDown)
        return false;
    setIsCoolingDown(true);
    if (m_cooldownToken)
        m_cooldownToken->cancel();
    // Each cooldown has its own token. If `clearSession` cancels one and another begins, the older
    // sleeper sees its own token cancelled and can't end the newer cooldown early.
    CancellationToken token;
    m_cooldownToken = token;
    QPointer<ZelkoAccountCoordinator> self(this);
    Scheduler* scheduler = &m_scheduler;
    // The coroutine lambda captures nothing and takes its data as parameters, which are copied
    // into the coroutine frame. Captures would live in the temporary lambda object, which is gone
    // once this statement ends, while the sleep goes on.
    [](QPointer<ZelkoAccountCoordinator> self, Scheduler* scheduler,
       CancellationToken token) -> QCoro::Task<> {
        co_await scheduler->sleep(settingsRefreshCooldown, token);
        if (token.isCancelled() || !self)
            co_return;
        self->setIsCoolingDown(false);
    }(self, scheduler, token);
    return true;
}

QCoro::Task<> ZelkoAccountCoordinator::handleWake() {
    if (m_api->store().read(m_api->store().refreshTokenKey).status == AccountItemRead::Status::Missing)
        co_return;
    // With a token but no user, the refresh ignores the interval, since there is nothing to show
    // until the user is loaded.
    co_await refreshAccount(m_user ? AccountRefresh::whenDue : AccountRefresh::now);
}

// --- Sign in with Apple ------------------------------------------------------------------------

QString ZelkoAccountCoordinator::makeRandomNonce(int length,
                                                 const std::function<QByteArray(qsizetype)>& random) {
    QString result;
    while (result.size() < length) {
        QByteArray bytes;
        try {
            bytes = random(16);
        } catch (...) {
            bytes.clear();
        }
        // A failing or short random source drops what was gathered so far and returns an
        // upper-case UUID. That is 36 characters long whatever `length` asks for.
        if (bytes.size() != 16)
            return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        for (const char byte : bytes) {
            const auto value = static_cast<unsigned char>(byte);
            // Bytes of 64 and above are thrown away, which keeps every character equally likely.
            // Byte 10 gives "A", 63 gives "_" and 200 gives nothing. About one byte in four is
            // used, so 32 characters take around eight rounds of 16 bytes.
            if (value < 64 && result.size() < length)
                result.append(nonceAlphabet.at(value));
        }
    }
    return result;
}

void ZelkoAccountCoordinator::beginSignInWithApple() {
    if (m_isLoading)
        return;
    setIsLoading(true);
    setStatusMessage(std::nullopt);
    const auto nonce = makeRandomNonce(nonceLength, m_randomBytes);
    // Kept until the callback arrives: the page receives this nonce in its URL, and
    // `completeWebSignIn` sends the same one to the account server with the identity token.
    m_signInNonce = nonce;
    startWebSignIn(nonce);
}

void ZelkoAccountCoordinator::startWebSignIn(const QString& nonce) {
    const auto state = makeRandomNonce(nonceLength, m_randomBytes);
    // A set state is what marks an attempt as running, so it is stored before any exit that goes
    // through `endSignInAttempt`, which then emits the matching change.
    m_signInState = state;
    Q_EMIT isSignInAttemptRunningChanged();
    QUrl url = m_signInPageURL;
    if (!url.isValid() || url.isEmpty()) {
        setStatusMessage(invalidWebCallbackText());
        endSignInAttempt(false);
        return;
    }
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("state"), state);
    query.addQueryItem(QStringLiteral("nonce"), nonce);
    // Replaces any query that the configured page URL already had.
    url.setQuery(query);

    // The callback carries this number. When the attempt ends the number moves on again: attempt 3
    // ends and leaves 4, the next start uses 5, and a late answer for 3 matches neither.
    const quint64 attempt = ++m_signInAttempt;
    QPointer<ZelkoAccountCoordinator> self(this);
    const bool started =
        m_web.start(url, QStringLiteral("zelko"), [self, attempt](const WebAuthenticationResult& result) {
            if (self)
                self->handleWebAuthenticationCompletion(result, attempt);
        });
    if (!started) {
        // The browser session refuses only when no browser can show the page.
        setStatusMessage(ZelkoAccountError::description(ZelkoAccountError::Kind::BrowserUnavailable));
        endSignInAttempt(false);
    }
}

// Only the browser session is told to stop; the loading flag, nonce and state stay set until
// `endSignInAttempt` runs.
void ZelkoAccountCoordinator::cancelSignIn() {
    if (m_web.isRunning())
        m_web.cancel();
}

QCoro::Task<> ZelkoAccountCoordinator::handleWebAuthenticationCompletion(WebAuthenticationResult result,
                                                                         quint64 attempt) {
    if (attempt != m_signInAttempt || !m_signInState)
        co_return; // a late answer of an attempt that already ended
    switch (result.outcome) {
    case WebAuthenticationResult::Outcome::Cancelled:
        // No message is set, so a cancelled sign-in ends silently; the previous message was
        // cleared when the attempt began.
        endSignInAttempt(false);
        co_return;
    case WebAuthenticationResult::Outcome::Failed:
        switch (result.failure) {
        case WebAuthenticationResult::Failure::BrowserUnavailable:
            setStatusMessage(ZelkoAccountError::description(ZelkoAccountError::Kind::BrowserUnavailable));
            break;
        case WebAuthenticationResult::Failure::Offline:
            setStatusMessage(ZelkoAccountError::description(ZelkoAccountError::Kind::Offline));
            break;
        case WebAuthenticationResult::Failure::Other:
            setStatusMessage(invalidWebCallbackText());
            break;
        }
        endSignInAttempt(false);
        co_return;
    case WebAuthenticationResult::Outcome::Callback:
        break;
    }
    QPointer<ZelkoAccountCoordinator> self(this);
    const bool success = co_await completeWebSignIn(result.callbackText);
    // The attempt may have ended during the server request, and ending it again would disturb a
    // newer one.
    if (!self || attempt != m_signInAttempt)
        co_return;
    endSignInAttempt(success);
}

// Checks the callback step by step and returns true only after the server has accepted the
// credentials. Each failure sets its own status message; closing the attempt is left to the
// caller. The text is taken by value because the coroutine outlives the callback that delivered
// it.
QCoro::Task<bool> ZelkoAccountCoordinator::completeWebSignIn(QString callbackText) {
    const auto invalid = [this] {
        setStatusMessage(invalidWebCallbackText());
        return false;
    };
    // Only the running attempt's own callback is looked at.
    if (!m_signInState || !m_signInNonce)
        co_return invalid();
    // Scheme, host and path compare exactly, case included, on the text as received (a parsed
    // URL has its host lower-cased already).
    static const QRegularExpression shape(QStringLiteral("^zelko://auth/apple(\\?[^#]*)?$"));
    if (!shape.match(callbackText).hasMatch())
        co_return invalid();
    const QUrl url(callbackText, QUrl::StrictMode);
    if (!url.isValid())
        co_return invalid();

    QMap<QString, QString> items;
    const QUrlQuery query(url);
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (items.contains(name))
            co_return invalid(); // one value per name; a repeated name is not trusted
        items.insert(name, value);
    }

    // The state is checked before anything else in the callback is used.
    const auto state = items.value(QStringLiteral("state"));
    // The separate presence test keeps a callback without a state from being treated like one with
    // an empty state.
    if (!items.contains(QStringLiteral("state")) ||
        !crypto::constantTimeEquals(state.toUtf8(), m_signInState->toUtf8()))
        co_return invalid();

    if (!items.value(QStringLiteral("error")).isEmpty()) {
        // Only now that the state matched is the page's text trusted enough to show, and only
        // as plain, shortened text; a bare code gives our own sentence.
        qCInfo(lcAccount, "The sign-in page reported an error");
        setStatusMessage(
            displayableServerMessage(items.value(QStringLiteral("error")))
                .value_or(ZelkoAccountError::description(ZelkoAccountError::Kind::InvalidAppleCredential)));
        co_return false;
    }

    const auto identityToken = items.value(QStringLiteral("id_token"));
    const auto code = items.value(QStringLiteral("code"));
    if (identityToken.isEmpty() || code.isEmpty())
        co_return invalid();
    // Copied, because `endSignInAttempt` may reset the member while the request is under way.
    const QString nonce = *m_signInNonce;
    std::optional<QString> displayName;
    // A name that is present but empty is passed on as an empty string, which differs from no name
    // at all.
    if (items.contains(QStringLiteral("display_name")))
        displayName = items.value(QStringLiteral("display_name"));

    QPointer<ZelkoAccountCoordinator> self(this);
    std::exception_ptr failure;
    // The same browser flow serves two purposes, and a waiting reauthentication caller is what
    // tells them apart. Without one, the result becomes the new signed-in user.
    if (!m_reauthentication) {
        std::optional<ZelkoAccountUser> user;
        try {
            user = co_await m_api->signInWithApple(identityToken, code, nonce, displayName);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return false;
        if (user) {
            m_sessionStore.save(*user);
            setUser(*user);
            setHasLoadedRemoteAccount(true);
            setStatusMessage(std::nullopt);
            co_return true;
        }
        setStatusMessage(handleAccountError(failure));
        co_return false;
    }

    // Reauthentication only confirms the person: user, devices and loaded flags stay as they are
    // on success.
    bool confirmed = false;
    try {
        co_await m_api->reauthenticateWithApple(identityToken, code, nonce);
        confirmed = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return false;
    if (confirmed) {
        setStatusMessage(std::nullopt);
        co_return true;
    }
    // A session-ending error answers the waiter with false from within `clearSession`; the later
    // `endSignInAttempt` then finds no waiter and does nothing more for it.
    setStatusMessage(handleAccountError(failure));
    co_return false;
}

// State, nonce and number are changed before the browser is cancelled, so a completion caused by
// that cancel is turned away as late. The waiter comes last because its caller resumes at once and
// may start a new attempt, which needs the loading flag already reset.
void ZelkoAccountCoordinator::endSignInAttempt(bool success) {
    setIsLoading(false);
    const bool wasRunning = m_signInState.has_value();
    m_signInNonce.reset();
    m_signInState.reset();
    if (wasRunning)
        Q_EMIT isSignInAttemptRunningChanged();
    ++m_signInAttempt;
    if (m_web.isRunning())
        m_web.cancel();
    finishReauthentication(success);
}

void ZelkoAccountCoordinator::finishReauthentication(bool result) {
    // Moved into a local first: the resumed caller finds the member empty and can reauthenticate
    // again, and the waiter stays alive until `finish` returns.
    auto waiter = std::move(m_reauthentication);
    m_reauthentication.reset();
    if (waiter)
        waiter->finish(result);
}

QCoro::Task<bool> ZelkoAccountCoordinator::reauthenticateWithApple() {
    // The loading check matters here, because `beginSignInWithApple` returns silently while
    // loading and the waiter would then never be answered.
    if (!isSignedIn() || m_isLoading || m_reauthentication)
        co_return false;
    auto waiter = std::make_shared<AccountReauthenticationWaiter>();
    // Stored before the attempt starts, since the attempt can fail and finish the waiter
    // immediately. The local pointer keeps the waiter alive after the member is emptied.
    m_reauthentication = waiter;
    beginSignInWithApple();
    co_return co_await waiter->wait();
}

// --- Push subscription -----------------------------------------------------------------------

QCoro::Task<> ZelkoAccountCoordinator::registerDeviceToken(QByteArray token) {
    // Saved as hex text, so bytes 0A FF become "0aff". Saving comes before registering: a token
    // that arrives while signed out is kept and used when a user is set later.
    m_defaults.setString(deviceTokenDefaultsKey, QString::fromLatin1(token.toHex()));
    co_await registerPushSubscription();
}

QCoro::Task<> ZelkoAccountCoordinator::registerPushSubscription(std::optional<bool> enabled) {
    // Being signed out, or having no device token or bundle id, is not an error: the method
    // returns without a request and leaves any earlier issue text in place.
    if (!isSignedIn())
        co_return;
    const auto deviceToken = storedValue<QString>(m_defaults, deviceTokenDefaultsKey);
    if (!deviceToken || deviceToken->isEmpty())
        co_return;
    const QString bundleId = m_environment.bundleId ? m_environment.bundleId() : QString();
    if (bundleId.isEmpty())
        co_return;
    // An explicit argument wins, then the stored setting, then true. The argument is used for this
    // request and is not written to the defaults.
    const bool flag =
        enabled ? *enabled : storedValue<bool>(m_defaults, itemNotificationsDefaultsKey).value_or(true);

    const auto device = m_api->makeDeviceRequest();
    ZelkoPushSubscriptionRequest request;
    request.deviceToken = *deviceToken;
    request.bundleId = bundleId;
    request.language = m_environment.languageCode ? m_environment.languageCode() : QString();
    if (request.language.isEmpty())
        request.language = QStringLiteral("en");
    request.cloudItemNotificationsEnabled = flag;
    request.appVersion = device.appVersion;
    request.appBuild = device.appBuild;

    const quint64 generation = m_api->sessionGeneration();
    QPointer<ZelkoAccountCoordinator> self(this);
    std::exception_ptr failure;
    try {
        co_await m_api->submitPushSubscription(request);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || generation != m_api->sessionGeneration())
        co_return;
    if (!failure) {
        setPushRegistrationIssue(std::nullopt);
        co_return;
    }
    // Only the issue text is built from the failure. It does not pass through
    // `handleAccountError`, so a failed push registration never signs the user out.
    QString description;
    try {
        std::rethrow_exception(failure);
    } catch (const ZelkoError& error) {
        description = error.userMessage();
    } catch (...) {
        description = appLocalizedString(
            QStringLiteral("Zelko Account couldn't complete the request. Please try again."));
    }
    qCWarning(lcAccount, "Zelko account push registration failed: %s", qPrintable(description));
    setPushRegistrationIssue(
        appLocalizedString(
            QStringLiteral("Zelko couldn't register this computer for Cloud push notifications: %1"))
            .arg(description));
}

// Queued, so that the code that set the user finishes its own updates first.
// `registerPushSubscription` checks the sign-in again when it runs, which covers a sign-out in
// between.
void ZelkoAccountCoordinator::schedulePushRegistration() {
    if (!m_user)
        return;
    QPointer<ZelkoAccountCoordinator> self(this);
    startLater(m_scheduler, [self]() -> QCoro::Task<> {
        if (self)
            co_await self->registerPushSubscription();
    });
}

} // namespace zelko
