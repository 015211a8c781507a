/*
 * Runs one unlock as a chain of asynchronous D-Bus calls, ReadAlias, then Unlock, then Prompt,
 * with each call made from the reply handler of the one before. The stored callback doubles as the
 * pending flag: finish() takes it away, and the first two reply handlers stop when they find it
 * gone. Errors, signals and normal ends meet in finish(), which drops the signal subscriptions
 * before it runs the callback.
 */
#include "platform/linux/SecretServiceUnlock.h"

#include "foundation/Log.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace zelko {

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.secrets");
const QString servicePath = QStringLiteral("/org/freedesktop/secrets");
const QString serviceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString promptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");
// The collection a session without a default alias keeps its items in.
const QString loginCollection = QStringLiteral("/org/freedesktop/secrets/collection/login");

} // namespace

SecretServiceUnlock::SecretServiceUnlock(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)) {}

SecretServiceUnlock::~SecretServiceUnlock() {
    // Cleared first, so that finish() only disconnects the signals and does not call into the
    // requester during destruction.
    m_answered = nullptr;
    finish();
}

void SecretServiceUnlock::request(std::function<void()> answered) {
    // Read before the assignment below, because isPending() looks at m_answered and would then
    // report the new request as one already open.
    const bool open = isPending();
    m_answered = std::move(answered);
    if (open)
        return;
    if (!m_bus.isConnected()) {
        // The callback runs inside request() here, so a caller must be ready for the answer before
        // this call returns.
        fail(QStringLiteral("connection"), QStringLiteral("no session bus"));
        return;
    }
    // An unlock made elsewhere (the login screen, a keyring manager) answers as well.
    m_watching = m_bus.connect(serviceName, servicePath, serviceInterface,
                               QStringLiteral("CollectionChanged"), this, SLOT(collectionChanged()));
    QDBusMessage readAlias = QDBusMessage::createMethodCall(serviceName, servicePath, serviceInterface,
                                                            QStringLiteral("ReadAlias"));
    readAlias << QStringLiteral("default");
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(readAlias), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *call;
        // CollectionChanged may have ended the request while this reply was on its way. Going on
        // would raise a prompt that nobody waits for.
        if (!isPending())
            return;
        if (reply.isError()) {
            fail(QStringLiteral("ReadAlias"), reply.error().message());
            return;
        }
        const QString path = reply.value().path();
        // D-Bus has no null object path, so "/" is how the service says that no collection has the
        // alias. That answer selects the login collection; any other path is unlocked as given.
        unlock(path.isEmpty() || path == QLatin1String("/") ? loginCollection : path);
    });
}

void SecretServiceUnlock::unlock(const QString& collection) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(serviceName, servicePath, serviceInterface, QStringLiteral("Unlock"));
    // Unlock takes an array of object paths, so even a single collection is wrapped in a list.
    call << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(collection)});
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* pending) {
        pending->deleteLater();
        const QDBusPendingReply<QList<QDBusObjectPath>, QDBusObjectPath> reply = *pending;
        if (!isPending())
            return;
        if (reply.isError()) {
            fail(QStringLiteral("Unlock"), reply.error().message());
            return;
        }
        // The second return value is the prompt; the first, the collections unlocked without one,
        // is not needed.
        const QString promptPath = reply.argumentAt<1>().path();
        // Unlocked already, or nothing to ask.
        if (promptPath.isEmpty() || promptPath == QLatin1String("/")) {
            finish();
            return;
        }
        prompt(promptPath);
    });
}

void SecretServiceUnlock::prompt(const QString& path) {
    m_promptPath = path;
    // Subscribed before Prompt is called, so that a quick Completed signal is not missed.
    m_bus.connect(serviceName, path, promptInterface, QStringLiteral("Completed"), this,
                  SLOT(promptCompleted(bool, QDBusVariant)));
    qCInfo(lcPlatform, "Asked the desktop to unlock the keyring");
    QDBusMessage call =
        QDBusMessage::createMethodCall(serviceName, path, promptInterface, QStringLiteral("Prompt"));
    // No parent window id: the prompt is a window of its own.
    call << QString();
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, path](QDBusPendingCallWatcher* pending) {
                pending->deleteLater();
                const QDBusPendingReply<> reply = *pending;
                // A good reply only means that the prompt was started; its outcome comes through
                // Completed. finish() clears m_promptPath, so a late error for an old prompt does
                // not end a request that has moved on to another path.
                if (reply.isError() && m_promptPath == path)
                    fail(QStringLiteral("Prompt"), reply.error().message());
            });
}

void SecretServiceUnlock::collectionChanged() {
    finish();
}

void SecretServiceUnlock::promptCompleted(bool dismissed, const QDBusVariant&) {
    if (dismissed)
        qCInfo(lcPlatform, "The keyring's unlock prompt was dismissed");
    // A dismissed prompt answers like a completed one. The callback carries no result, so the
    // requester has to try the item again to learn whether it is open.
    finish();
}

void SecretServiceUnlock::fail(const QString& step, const QString& error) {
    qCWarning(lcPlatform, "The keyring cannot be asked to unlock (%s: %s)", qUtf8Printable(step),
              qUtf8Printable(error));
    finish();
}

// Safe to reach twice for one request: the second pass finds no prompt path, no watch and no
// callback, and does nothing.
void SecretServiceUnlock::finish() {
    if (!m_promptPath.isEmpty())
        m_bus.disconnect(serviceName, m_promptPath, promptInterface, QStringLiteral("Completed"), this,
                         SLOT(promptCompleted(bool, QDBusVariant)));
    m_promptPath.clear();
    if (m_watching)
        m_bus.disconnect(serviceName, servicePath, serviceInterface, QStringLiteral("CollectionChanged"),
                         this, SLOT(collectionChanged()));
    m_watching = false;
    // The member is emptied before the call, with the other state already reset, so the callback
    // may call request() again and start a fresh chain.
    if (auto answered = std::exchange(m_answered, nullptr))
        answered();
}

} // namespace zelko
