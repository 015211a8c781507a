// From a copy by another program to the entry in the history model, on the real X server, before
// the save: the latency a user waits for before a copy shows in the popup. Another X client, on a
// thread of its own, takes the clipboard and answers like an editor; the clock runs from its
// taking the clipboard to the history model's change.
// Run under a display: BENCH=1 runtests.sh BUILD_DIR bench/copy_to_entry_bench [copies]
// It measures the program's reading ("reader": a thread of its own, told of each change at once)
// and the way it read before ("polled": QClipboard on the main thread, every 0.25 s).
#include "BenchSupport.h"
#include "capture/ClipboardViewModel.h"
#include "foundation/Scheduler.h"
#include "platform/linux/QtClipboardPasteboard.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "platform/memory/MemoryWorkspace.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <random>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace zelko;

namespace {

// Forwards every read and write but never announces a change: the watcher then learns of one at
// its next 0.25 s tick, as it did before the clipboard announced changes.
class PollOnlyPasteboard final : public Pasteboard {
public:
    explicit PollOnlyPasteboard(Pasteboard& inner) : m_inner(inner) {}
    qint64 changeCount() const override { return m_inner.changeCount(); }
    QStringList types() const override { return m_inner.types(); }
    std::optional<QString> string() const override { return m_inner.string(); }
    std::optional<QByteArray> data(const QString& type) const override { return m_inner.data(type); }
    std::optional<QList<QUrl>> fileURLs() const override { return m_inner.fileURLs(); }
    std::optional<QImage> image() const override { return m_inner.image(); }
    void clearContents() override { m_inner.clearContents(); }

protected:
    bool addContent(const PasteboardContent& added) override {
        return added.entries.isEmpty() ||
               m_inner.setData(added.entries.front().first, added.entries.front().second);
    }

private:
    Pasteboard& m_inner;
};

// Another program: takes the clipboard with a text on request and answers TARGETS and
// UTF8_STRING, on its own connection and thread. `takenAt` is set when it owns the clipboard.
class OtherProgram {
public:
    OtherProgram() : m_thread([this] { run(); }) {}
    ~OtherProgram() {
        m_stop = true;
        m_thread.join();
    }
    void copy(const QByteArray& text, QElapsedTimer* clock, qint64* takenAt) {
        m_text = text;
        m_clock = clock;
        m_takenAt = takenAt;
        m_request = true;
        while (m_request)
            std::this_thread::yield();
    }

private:
    void run() {
        Display* display = XOpenDisplay(nullptr);
        const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
        const Atom targets = XInternAtom(display, "TARGETS", False);
        const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
        const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        while (!m_stop) {
            if (m_request) {
                XSetSelectionOwner(display, clipboard, window, CurrentTime);
                XSync(display, False);
                *m_takenAt = m_clock->nsecsElapsed();
                m_request = false;
            }
            if (!XPending(display)) {
                timespec pause{0, 200'000};
                nanosleep(&pause, nullptr);
                continue;
            }
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != SelectionRequest)
                continue;
            const XSelectionRequestEvent& request = event.xselectionrequest;
            XSelectionEvent reply{};
            reply.type = SelectionNotify;
            reply.requestor = request.requestor;
            reply.selection = request.selection;
            reply.target = request.target;
            reply.time = request.time;
            reply.property = request.property;
            if (request.target == targets) {
                const Atom offered[] = {targets, utf8};
                XChangeProperty(display, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(offered), 2);
            } else if (request.target == utf8) {
                XChangeProperty(display, request.requestor, request.property, utf8, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(m_text.constData()),
                                int(m_text.size()));
            } else {
                reply.property = None;
            }
            XSendEvent(display, request.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
            XFlush(display);
        }
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }

    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_request{false};
    QByteArray m_text;
    QElapsedTimer* m_clock = nullptr;
    qint64* m_takenAt = nullptr;
    std::thread m_thread;
};

// Runs the event loop until the newest entry is `text`, or `milliseconds` pass.
bool waitForEntry(const ClipboardViewModel& history, const QString& text, int milliseconds) {
    const auto arrived = [&] {
        return !history.entries().isEmpty() && history.entries().front().content() == text;
    };
    QElapsedTimer waited;
    waited.start();
    while (!arrived() && waited.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return arrived();
}

double percentile(QList<double> values, double p) {
    std::sort(values.begin(), values.end());
    if (values.isEmpty())
        return 0;
    const auto index = std::min<qsizetype>(values.size() - 1, qsizetype(p * double(values.size())));
    return values[index];
}

void measure(const char* name, QtClipboardPasteboard::Reading reading, int copies) {
    QTemporaryDir temp;
    bench::BenchPaths paths(temp.path());
    QtScheduler scheduler;
    bench::FixedStore store({});
    MemoryUserDefaults defaults;
    defaults.setBool(QStringLiteral("floatingPasteEnabled"), false);
    MemoryWorkspace workspace;
    bench::InlineRunner runner;
    QtClipboardPasteboard real(nullptr, reading);
    PollOnlyPasteboard polled(real);
    Pasteboard& pasteboard = reading == QtClipboardPasteboard::Reading::onItsOwnThread
                                 ? static_cast<Pasteboard&>(real)
                                 : static_cast<Pasteboard&>(polled);
    ClipboardViewModel history(ClipboardViewModel::Dependencies{store, [] { return HistoryLimits{}; },
                                                                pasteboard, scheduler, defaults, workspace,
                                                                paths, std::nullopt, runner});
    OtherProgram other;
    QElapsedTimer clock;
    clock.start();
    // What the clipboard holds when the program starts is no copy, so a copy made before it
    // watches is lost: unmeasured copies until one arrives show that it watches.
    bool watching = false;
    for (int attempt = 0; attempt < 20 && !watching; ++attempt) {
        const QString text = QStringLiteral("start-up copy %1").arg(attempt);
        qint64 takenAt = 0;
        other.copy(text.toUtf8(), &clock, &takenAt);
        watching = waitForEntry(history, text, 500);
    }
    if (!watching) {
        std::printf("%s: the program never took a copy\n", name);
        return;
    }
    QList<double> latencies;
    // The same pauses for both ways of reading, so that they meet the same timings.
    std::mt19937 random(20261217);
    std::uniform_int_distribution<qint64> pauses(20, 400);
    for (int i = 0; i < copies; ++i) {
        const QString text = QStringLiteral("copy number %1 from another program").arg(i);
        qint64 takenAt = 0;
        other.copy(text.toUtf8(), &clock, &takenAt);
        const bool arrived = waitForEntry(history, text, 5000);
        const qint64 seenAt = clock.nsecsElapsed();
        if (!arrived) {
            std::printf("%s: copy %d never arrived\n", name, i);
            continue;
        }
        latencies.append(double(seenAt - takenAt) / 1e6);
        // Copies a person makes are apart, by no fixed step: a fixed one could keep every copy at
        // the same phase of a timer, always just before (or after) its tick.
        const qint64 pause = pauses(random);
        const qint64 pauseFrom = clock.elapsed();
        while (clock.elapsed() - pauseFrom < pause)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    std::printf("%-8s copies %3lld  median %7.1f ms  p99 %7.1f ms  max %7.1f ms\n", name,
                static_cast<long long>(latencies.size()), percentile(latencies, 0.5),
                percentile(latencies, 0.99), percentile(latencies, 1.0));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::printf("needs an X11 display\n");
        return 1;
    }
    const int copies = argc > 1 ? std::atoi(argv[1]) : 100;
    measure("polled", QtClipboardPasteboard::Reading::throughQClipboard, copies);
    measure("reader", QtClipboardPasteboard::Reading::onItsOwnThread, copies);
    return 0;
}
