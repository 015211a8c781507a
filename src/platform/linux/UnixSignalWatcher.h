#pragma once

#include <QList>
#include <QObject>

class QSocketNotifier;

namespace zelko {

// Turns Unix signals (SIGINT, SIGTERM) into a Qt signal on the main thread, so that the program
// can quit in order. After the first delivery the default action is back in place: a second
// Ctrl+C ends a program that hangs while quitting. One watcher per process.
class UnixSignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit UnixSignalWatcher(const QList<int>& signalNumbers, QObject* parent = nullptr);
    ~UnixSignalWatcher() override;

    bool isWatching() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readPending();

    QList<int> m_signals;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace zelko
