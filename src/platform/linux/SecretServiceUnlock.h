#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <functional>

namespace zelko {

// Asks the Secret Service on the session bus to unlock its default collection: the service
// hands back a prompt, which the desktop shows (GNOME Keyring's password dialog). One prompt at a
// time: a request while one is open waits for that one. Main thread.
class SecretServiceUnlock final : public QObject {
    Q_OBJECT
public:
    explicit SecretServiceUnlock(QDBusConnection bus, QObject* parent = nullptr);
    ~SecretServiceUnlock() override;

    // `answered` runs once: when the prompt ends, when the service says that a collection was
    // unlocked (or changed) meanwhile, or at once on a bus error. A later request's `answered`
    // takes the place of an earlier one that has not run.
    void request(std::function<void()> answered);
    bool isPending() const { return bool(m_answered); }

private Q_SLOTS:
    void collectionChanged();
    void promptCompleted(bool dismissed, const QDBusVariant& result);

private:
    void unlock(const QString& collection);
    void prompt(const QString& path);
    void fail(const QString& step, const QString& error);
    void finish();

    QDBusConnection m_bus;
    std::function<void()> m_answered;
    QString m_promptPath;
    bool m_watching = false;
};

} // namespace zelko
