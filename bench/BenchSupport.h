#pragma once

// Timing, process memory and the small stand-ins the benchmarks share.
#include "capture/BackgroundRunner.h"
#include "history/HistoryStoring.h"
#include "platform/StoragePaths.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>
#include <ctime>
#include <functional>

namespace zelko::bench {

inline double millisecondsOf(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The CPU time of all threads of the process so far.
inline double processCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The CPU time of the calling thread so far: unlike the wall time, it does not grow while other
// programs on a busy machine have the processor.
inline double threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

inline double cpuMillisecondsOf(const std::function<void()>& step) {
    const double start = threadCpuMilliseconds();
    step();
    return threadCpuMilliseconds() - start;
}

// A field of /proc/self/status in KiB ("RssAnon", "VmRSS", "VmHWM"); -1 when it cannot be read.
inline long statusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').front().toLong();
    }
    return -1;
}

// Every folder is the one given.
class BenchPaths final : public StoragePaths {
public:
    explicit BenchPaths(QString root) : m_root(std::move(root)) {}
    QString applicationSupportDirectory() const override { return m_root; }
    QString temporaryDirectory() const override { return m_root; }
    QString configDirectory() const override { return m_root; }
    QString cacheDirectory() const override { return m_root; }

private:
    QString m_root;
};

// Background work done at once, so that it counts where it is asked for.
class InlineRunner final : public BackgroundRunner {
public:
    void run(std::function<void()> work, std::function<void()> done) override {
        work();
        done();
    }
};

// A history that loads the given entries and forgets what it is asked to save.
class FixedStore final : public HistoryStoring {
public:
    explicit FixedStore(QList<ClipboardEntry> entries) : m_entries(std::move(entries)) {}
    QList<ClipboardEntry> loadEntries() const override { return m_entries; }
    void save(const QList<ClipboardEntry>&) override {}

private:
    QList<ClipboardEntry> m_entries;
};

} // namespace zelko::bench
