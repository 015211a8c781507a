// Measures the popup under a real X server (run it with scripts/with-display):
//  - from `show` to the first frame on screen, with 0, 10,000 and 50,000 entries of the tests'
//    corpus of mixed kinds (first showing, of a view built ahead as the program builds it a moment
//    after its start, with how long building it took; and the median of later showings);
//  - one search keystroke until the updated list is on screen, and scrolling the list a page per
//    frame (frame times, and the main thread's part of them, beside frames that build no row and
//    frames that change nothing). On X11 Qt holds a requested frame back by QT_QPA_UPDATE_IDLE_TIME
//    (5 ms), and without a GPU Mesa draws the whole window on the processor every frame: both are
//    in every frame here, the floor;
//  - from choosing an entry to Ctrl+V posted into another program's text field, and how much of
//    that is waiting for the field's window to take the keyboard back.
// Usage: popup_bench [--scroll-only | --keystrokes-only] [ENTRY_COUNT ...]
// (--keystrokes-only types the search many times over, for a profiler.)
#include "BenchSupport.h"
#include "capture/BackgroundRunner.h"
#include "capture/ClipboardViewModel.h"
#include "common/HistoryCorpus.h"
#include "platform/OwnEventLedger.h"
#include "platform/linux/QtClipboardPasteboard.h"
#include "platform/linux/X11DirectRendering.h"
#include "platform/linux/X11EventMonitors.h"
#include "platform/linux/X11KeyboardLayout.h"
#include "platform/linux/X11PopupWindowHost.h"
#include "platform/linux/X11ScreenList.h"
#include "platform/linux/X11SyntheticKeyPoster.h"
#include "platform/linux/X11WindowList.h"
#include "platform/linux/X11Workspace.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "platform/memory/TemporaryStoragePaths.h"
#include "popup/HistoryPopupContent.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/HistoryPopupViewState.h"
#include "popup/PopupAlertPresenter.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>

using namespace zelko;

namespace {

class SilentAlerts final : public PopupAlertPresenter {
public:
    void showWarning(const QString&, const QString& message) override {
        std::fprintf(stderr, "alert: %s\n", qPrintable(message));
    }
};

// The real poster, noting when each stroke went out.
class TimedPoster final : public SyntheticKeyPoster {
public:
    explicit TimedPoster(SyntheticKeyPoster& poster) : m_poster(poster) {}
    bool postKeyStroke(quint32 keyCode, Qt::KeyboardModifiers modifiers) override {
        const bool posted = m_poster.postKeyStroke(keyCode, modifiers);
        postedAt = clock.nsecsElapsed();
        return posted;
    }
    QStringList focusedWindowClass() const override { return m_poster.focusedWindowClass(); }
    bool copyClipboardToPrimarySelection() override { return m_poster.copyClipboardToPrimarySelection(); }
    QElapsedTimer clock;
    qint64 postedAt = -1;

private:
    SyntheticKeyPoster& m_poster;
};

void spin(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
}

// Waits without spinning, so that the main thread's processor time is the work it did.
bool sleepUntil(const std::function<bool()>& done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool waitFor(const std::function<bool()>& done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

qint64 threadCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

struct Platform {
    QtScheduler scheduler;
    MemoryUserDefaults defaults;
    QtClipboardPasteboard pasteboard;
    X11WindowList windowList;
    X11Workspace workspace{windowList};
    X11PopupWindowHost window;
    X11ScreenList screens;
    X11KeyboardLayout layout;
    OwnEventLedger ledger{scheduler.clock()};
    X11EventMonitors monitors{layout, ledger};
    X11SyntheticKeyPoster realPoster{ledger};
    TimedPoster poster{realPoster};
    SilentAlerts alerts;
    bench::InlineRunner runner;
    // What the history makes ahead goes to a worker, as in the program.
    ThreadPoolBackgroundRunner preparation;
};

struct Popup {
    // `builtAhead`: as the program does a moment after its start, the view is built before the
    // first showing; `buildingAhead` is how long that held the main thread.
    Popup(Platform& p, int count, bool builtAhead = true) : store(corpus::HistoryCorpus().entries(count)) {
        p.defaults.setBool(QStringLiteral("floatingPasteEnabled"), false);
        popup = std::make_unique<HistoryPopupViewModel>(HistoryPopupViewModel::Dependencies{
            p.scheduler,
            p.defaults,
            p.workspace,
            p.pasteboard,
            p.window,
            p.screens,
            p.monitors,
            p.poster,
            p.layout,
            p.alerts,
            nullptr,
            nullptr,
            {},
            {},
            [this, &p](HistoryPopupViewModel& owner) {
                content = std::make_unique<HistoryPopupContent>(
                    *p.window.quickWindow(),
                    HistoryPopupViewState::Dependencies{owner, *owner.clipboardViewModel(), p.scheduler,
                                                        p.defaults, p.screens, p.alerts});
            },
            QCoreApplication::applicationPid()});
        history = std::make_unique<ClipboardViewModel>(ClipboardViewModel::Dependencies{
            store, [] { return HistoryLimits{}; }, p.pasteboard, p.scheduler, p.defaults, p.workspace, paths,
            paths.applicationSupportDirectory() + QStringLiteral("/files"), p.runner, popup.get(), nullptr,
            &p.preparation});
        popup->setClipboardViewModel(history.get());
        if (builtAhead) {
            QElapsedTimer timer;
            timer.start();
            popup->preparePanel();
            buildingAhead = timer.nsecsElapsed() / 1e6;
        }
    }
    // The view first: it reads the controller and the history until it goes.
    ~Popup() {
        content.reset();
        history.reset();
        popup.reset();
    }
    bench::FixedStore store;
    TemporaryStoragePaths paths;
    std::unique_ptr<HistoryPopupContent> content;
    std::unique_ptr<HistoryPopupViewModel> popup;
    std::unique_ptr<ClipboardViewModel> history;
    double buildingAhead = 0;
};

// Milliseconds from `show` until the window has swapped a frame; `call` gets the time spent in
// `show` itself.
double timeShow(Platform& p, Popup& popup, double* call = nullptr) {
    bool swapped = false;
    QElapsedTimer timer;
    QMetaObject::Connection connection;
    timer.start();
    popup.popup->show(HistoryPopupPresentationMode::standard, *popup.history);
    if (call)
        *call = timer.nsecsElapsed() / 1e6;
    connection =
        QObject::connect(p.window.quickWindow(), &QQuickWindow::frameSwapped, [&] { swapped = true; });
    waitFor([&] { return swapped; }, 5000);
    const double ms = timer.nsecsElapsed() / 1e6;
    QObject::disconnect(connection);
    popup.popup->dismiss();
    spin(50);
    return ms;
}

// Typing a word of three letters and taking it back, a keystroke at a time.
QStringList searchKeystrokes(const QString& word = QStringLiteral("ent")) {
    return {word.left(1), word.left(2), word, word.left(2), word.left(1), QString()};
}

// Words for rounds of typing: each round searches what the others did not (a search typed again
// finds its earlier result).
const QStringList& roundWords() {
    static const QStringList words{QStringLiteral("ent"), QStringLiteral("the"), QStringLiteral("con"),
                                   QStringLiteral("pro"), QStringLiteral("ing"), QStringLiteral("res"),
                                   QStringLiteral("com"), QStringLiteral("and"), QStringLiteral("per"),
                                   QStringLiteral("ati")};
    return words;
}

// Milliseconds from one search keystroke to the frame that shows the new list; `call` gets the
// part spent in the change of the search text itself (filter, groups and rows).
// `callCpu` gets the main thread's processor time in it, which other programs on a shared machine
// change less than the wall time, and `frameCpu` the main thread's processor time until the frame
// (with Qt's software renderer, which draws on the main thread, all of the keystroke's work but
// the search threads').
double timeKeystroke(Platform& p, Popup& popup, const QString& query, double* call = nullptr,
                     double* callCpu = nullptr, double* frameCpu = nullptr) {
    bool swapped = false;
    const auto connection =
        QObject::connect(p.window.quickWindow(), &QQuickWindow::frameSwapped, [&] { swapped = true; });
    QElapsedTimer timer;
    const qint64 cpuStart = threadCpuNanoseconds();
    timer.start();
    popup.content->viewState().setQuery(query);
    if (call)
        *call = timer.nsecsElapsed() / 1e6;
    if (callCpu)
        *callCpu = (threadCpuNanoseconds() - cpuStart) / 1e6;
    sleepUntil([&] { return swapped; }, 5000);
    const double ms = timer.nsecsElapsed() / 1e6;
    if (frameCpu)
        *frameCpu = (threadCpuNanoseconds() - cpuStart) / 1e6;
    QObject::disconnect(connection);
    return ms;
}

QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

// Frame times in milliseconds: from the change to the swapped frame that shows it; the part until
// that frame was handed to the render thread (the main thread's work: events, layout, delegates,
// sync, and waiting for the render thread to take it); and the change itself (rows built or reused
// as the list moves).
struct Frames {
    QList<double> total;
    QList<double> mainThread;
    QList<double> change;
    // The main thread's processor time for the change, however loaded the machine is.
    QList<double> changeCpu;
    // The render thread's processor time from the sync to the swap: with LP_NUM_THREADS=0 Mesa's
    // software renderer rasterizes on that thread, so this is the frame's drawing work, however
    // loaded the machine is.
    QList<double> renderCpu;
    void append(const Frames& other) {
        total += other.total;
        mainThread += other.mainThread;
        change += other.change;
        changeCpu += other.changeCpu;
        renderCpu += other.renderCpu;
    }
};

// `frames` frames, each after `change`. A frame already on its way when the change was made (rows
// built ahead, pictures arriving) does not count: only a swap after a sync that followed the change.
Frames timeFrames(Platform& p, int frames, const std::function<void()>& change) {
    QQuickWindow* window = p.window.quickWindow();
    QElapsedTimer timer;
    std::atomic<bool> changed{false};
    std::atomic<qint64> synced{-1};
    std::atomic<bool> swapped{false};
    std::atomic<qint64> renderStart{0};
    std::atomic<qint64> renderCpu{0};
    // Both come on the render thread; the sync while the main thread waits for it.
    const auto syncConnection = QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window,
        [&] {
            if (changed && synced < 0) {
                synced = timer.nsecsElapsed();
                renderStart = threadCpuNanoseconds();
            }
        },
        Qt::DirectConnection);
    const auto swapConnection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            if (synced >= 0 && !swapped) {
                renderCpu = threadCpuNanoseconds() - renderStart;
                swapped = true;
            }
        },
        Qt::DirectConnection);
    Frames result;
    for (int i = 0; i < frames; ++i) {
        changed = false;
        synced = -1;
        swapped = false;
        timer.start();
        const qint64 cpuBefore = threadCpuNanoseconds();
        change();
        result.change.append(timer.nsecsElapsed() / 1e6);
        result.changeCpu.append((threadCpuNanoseconds() - cpuBefore) / 1e6);
        changed = true;
        window->update();
        if (!waitFor([&] { return swapped.load(); }, 5000))
            std::fprintf(stderr, "frame %d never came\n", i);
        result.total.append(timer.nsecsElapsed() / 1e6);
        result.mainThread.append(synced.load() / 1e6);
        result.renderCpu.append(renderCpu.load() / 1e6);
    }
    QObject::disconnect(syncConnection);
    QObject::disconnect(swapConnection);
    return result;
}

void printFrames(const char* title, const Frames& frames) {
    auto longest = [](const QList<double>& values) {
        return *std::max_element(values.begin(), values.end());
    };
    std::printf("%10s %-24s median %6.2f, longest %6.2f | main thread median %6.2f, longest %6.2f | "
                "moving the list median %5.2f, longest %5.2f (processor median %5.2f, longest %5.2f) | "
                "render thread processor median %5.2f, longest %5.2f\n",
                "", title, median(frames.total), longest(frames.total), median(frames.mainThread),
                longest(frames.mainThread), median(frames.change), longest(frames.change),
                median(frames.changeCpu), longest(frames.changeCpu), median(frames.renderCpu),
                longest(frames.renderCpu));
}

// Scrolls the list from the top a page per frame, three times `frames` frames; in between, as the
// floor of this machine's rendering, frames that move the list by a pixel, up and down, which
// builds no row, and frames that change nothing at all.
void benchScroll(Platform& p, Popup& popup, int frames) {
    QQuickItem* list = findItem(popup.content->rootItem(), QStringLiteral("historyList"));
    if (!list || !list->isVisible()) {
        std::printf("%10s scroll: no list\n", "");
        return;
    }
    Frames scroll;
    Frames nudged;
    Frames unchanged;
    // As far as a user can scroll: to the end of the rows there are, which the list builds on as
    // the view reads the last of them.
    // Frames that could not move a whole page because the list ended there: a list that builds
    // its rows too late shows up here rather than as fast frames.
    int shortMoves = 0;
    const auto scrollBy = [list, &shortMoves](double distance) {
        const double top = list->property("originY").toDouble();
        const double end = top + list->property("contentHeight").toDouble() - list->height();
        const double from = list->property("contentY").toDouble();
        const double to = std::clamp(from + distance, top, std::max(top, end));
        if (std::abs(distance) > 1 && std::abs(to - from) < std::abs(distance) - 0.5)
            ++shortMoves;
        list->setProperty("contentY", to);
    };
    // The first pass also builds the first cards of each kind; the later ones reuse them. Of each
    // pass: its longest frame, which frame that was and how much of it moved the list, and how
    // many frames took longer than one of a 60 Hz screen.
    struct Pass {
        double longest = 0;
        qsizetype frame = 0;
        double change = 0;
        qsizetype over = 0;
    };
    QList<Pass> passes;
    for (int round = 0; round < 3; ++round) {
        list->setProperty("contentY", 0);
        spin(100);
        const Frames paged = timeFrames(p, frames, [list, &scrollBy] { scrollBy(list->height()); });
        Pass pass;
        pass.frame = std::max_element(paged.total.begin(), paged.total.end()) - paged.total.begin();
        pass.longest = paged.total[pass.frame];
        pass.change = paged.change[pass.frame];
        pass.over = std::count_if(paged.total.begin(), paged.total.end(), [](double ms) { return ms > 16; });
        passes.append(pass);
        scroll.append(paged);
        double nudge = -1;
        nudged.append(timeFrames(p, frames, [&scrollBy, &nudge] {
            scrollBy(nudge);
            nudge = -nudge;
        }));
        unchanged.append(timeFrames(p, frames, [] {}));
    }
    QQuickWindow* window = p.window.quickWindow();
    std::printf("%10s frames (ms) of a %dx%d window, %lld each, the list %d rows long in the end, %d of the "
                "pages cut short by its end:\n",
                "", window->width(), window->height(), qlonglong(scroll.total.size()),
                list->property("count").toInt(), shortMoves);
    printFrames("a page per frame", scroll);
    QStringList longest;
    QStringList over;
    for (const Pass& pass : passes) {
        longest.append(QStringLiteral("%1 ms (frame %2, %3 moving the list)")
                           .arg(pass.longest, 0, 'f', 2)
                           .arg(pass.frame)
                           .arg(pass.change, 0, 'f', 2));
        over.append(QString::number(pass.over));
    }
    std::printf("%10s %-24s longest of each pass: %s\n", "", "",
                qPrintable(longest.join(QStringLiteral(", "))));
    std::printf("%10s %-24s frames over 16 ms in each pass: %s\n", "", "",
                qPrintable(over.join(QStringLiteral(", "))));
    printFrames("moved by a pixel (floor)", nudged);
    printFrames("nothing changed", unchanged);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "popup_bench needs an X11 display (run it with scripts/with-display)\n");
        return 2;
    }
    // Drawn as the program draws on this display.
    const bool software = zelko::prefersSoftwareQuickRendering(
        zelko::X11DirectRendering::query(), [](const char* name) { return qEnvironmentVariable(name); });
    if (software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    std::printf("drawn by %s\n", software ? "Qt's software renderer (no hardware drawing on this display)"
                                          : "the graphics API Qt chooses");
    QList<int> counts;
    bool scrollOnly = false;
    bool keystrokesOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--scroll-only") == 0)
            scrollOnly = true;
        else if (qstrcmp(argv[i], "--keystrokes-only") == 0)
            keystrokesOnly = true;
        else
            counts.append(QString::fromLocal8Bit(argv[i]).toInt());
    }
    if (counts.isEmpty())
        counts = {0, 10000, 50000};

    Platform platform;
    // A copy into the history as the program starts, before it built the view ahead, shows Floating
    // Paste, whose first showing builds the popup: the copy's call on the main thread, and until the frame.
    // Before any other showing, which leaves this program the active one (then Floating Paste stays away).
    for (int count : (scrollOnly || keystrokesOnly) ? QList<int>() : counts) {
        Popup floating(platform, count, false);
        platform.defaults.setBool(QStringLiteral("floatingPasteEnabled"), true);
        bool swapped = false;
        QElapsedTimer timer;
        timer.start();
        floating.history->insertCapturedText(QStringLiteral("a new copy"), std::nullopt, std::nullopt);
        const double call = timer.nsecsElapsed() / 1e6;
        const auto connection = QObject::connect(platform.window.quickWindow(), &QQuickWindow::frameSwapped,
                                                 [&] { swapped = true; });
        waitFor([&] { return swapped; }, 5000);
        std::printf("%10d copy showing Floating Paste: %.2f ms in the copy, %.2f ms to its frame%s\n", count,
                    call, timer.nsecsElapsed() / 1e6, floating.popup->isVisible() ? "" : " (not shown)");
        QObject::disconnect(connection);
        floating.popup->dismiss();
        platform.defaults.setBool(QStringLiteral("floatingPasteEnabled"), false);
        spin(50);
    }
    // The machine is often shared: the fastest later showing is the least disturbed one.
    if (!scrollOnly && !keystrokesOnly)
        std::printf("show -> first frame (ms)\n%10s %12s %14s %12s %16s %14s %12s\n", "entries", "first show",
                    "later (median)", "later (min)", "in show (median)", "longest hold", "built ahead");
    for (int count : counts) {
        Popup popup(platform, count);
        if (scrollOnly) {
            timeShow(platform, popup);
            popup.popup->show(HistoryPopupPresentationMode::standard, *popup.history);
            spin(300);
            std::printf("%10d\n", count);
            benchScroll(platform, popup, 60);
            popup.popup->dismiss();
            spin(50);
            continue;
        }
        if (keystrokesOnly) {
            timeShow(platform, popup);
            popup.popup->show(HistoryPopupPresentationMode::standard, *popup.history);
            spin(300);
            QList<double> keystrokes;
            QList<double> calls;
            QList<double> callCpus;
            QList<double> frameCpus;
            // Typing a letter and taking one back apart.
            QList<double> typed;
            QList<double> takenBack;
            for (const QString& word : roundWords()) {
                const QStringList queries = searchKeystrokes(word);
                for (qsizetype i = 0; i < queries.size(); ++i) {
                    double call = 0;
                    double callCpu = 0;
                    double frameCpu = 0;
                    const double ms = timeKeystroke(platform, popup, queries[i], &call, &callCpu, &frameCpu);
                    keystrokes.append(ms);
                    calls.append(call);
                    callCpus.append(callCpu);
                    frameCpus.append(frameCpu);
                    (i < queries.size() / 2 ? typed : takenBack).append(ms);
                }
            }
            std::printf("%10d keystroke -> frame median %.2f ms, max %.2f ms; in the change median %.2f ms; "
                        "processor median %.2f ms; typing median %.2f ms, taking back median %.2f ms; main "
                        "thread processor until the frame median %.2f ms, longest %.2f ms\n",
                        count, median(keystrokes), *std::max_element(keystrokes.begin(), keystrokes.end()),
                        median(calls), median(callCpus), median(typed), median(takenBack), median(frameCpus),
                        *std::max_element(frameCpus.begin(), frameCpus.end()));
            popup.popup->dismiss();
            spin(50);
            continue;
        }
        // The first showing comes some time after the start, as it mostly does; the longest the
        // main thread was held meanwhile by anything the start left to it.
        double longestHold = 0;
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 200) {
            QElapsedTimer hold;
            hold.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            longestHold = std::max(longestHold, hold.nsecsElapsed() / 1e6);
        }
        // A fresh window per size, so each first showing builds the view.
        const double first = timeShow(platform, popup);
        QList<double> later;
        QList<double> calls;
        for (int i = 0; i < 15; ++i) {
            double call = 0;
            later.append(timeShow(platform, popup, &call));
            calls.append(call);
        }
        std::printf("%10d %12.2f %14.2f %12.2f %16.2f %14.2f %12.2f\n", count, first, median(later),
                    *std::min_element(later.begin(), later.end()), median(calls), longestHold,
                    popup.buildingAhead);
        popup.popup->show(HistoryPopupPresentationMode::standard, *popup.history);
        spin(100);
        QList<double> keystrokes;
        QList<double> keystrokeCalls;
        for (const QString& query : searchKeystrokes()) {
            double call = 0;
            keystrokes.append(timeKeystroke(platform, popup, query, &call));
            keystrokeCalls.append(call);
        }
        std::printf("%10s keystroke -> frame median %.2f ms, max %.2f ms; in the change median %.2f ms\n", "",
                    median(keystrokes), *std::max_element(keystrokes.begin(), keystrokes.end()),
                    median(keystrokeCalls));
        // The list builds no cards ahead while a search is typed, and again once typing rests: the
        // scroll comes after that.
        spin(int(HistoryPopupViewState::typingRest * 1000) + 200);
        benchScroll(platform, popup, 60);
        popup.popup->dismiss();
        spin(50);
        std::fflush(stdout);
    }

    if (scrollOnly || keystrokesOnly)
        return 0;

    // Choosing an entry until Ctrl+V is posted into another program's field.
    QProcess field;
    field.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tests/zelko-test-text-field"),
                {});
    if (!field.waitForStarted(5000) || !waitFor(
                                           [&] {
                                               const auto front = platform.workspace.frontmostApplication();
                                               return front && front->processIdentifier == field.processId();
                                           },
                                           10000)) {
        std::fprintf(stderr, "the text field did not start\n");
        return 1;
    }
    Popup popup(platform, 1000);
    QList<double> totals;
    for (int i = 0; i < 10; ++i) {
        popup.popup->show(HistoryPopupPresentationMode::standard, *popup.history);
        waitFor([&] { return platform.window.isKey(); }, 5000);
        spin(100);
        platform.poster.postedAt = -1;
        platform.poster.clock.start();
        popup.popup->pasteEntry(popup.history->entries().at(i), *popup.history, PasteMode::standard);
        waitFor([&] { return platform.poster.postedAt >= 0; }, 5000);
        totals.append(platform.poster.postedAt / 1e6);
        spin(200);
    }
    const double fixed = HistoryPopupViewModel::textPasteDelay * 1000;
    std::printf(
        "\nchoose entry -> Ctrl+V posted (ms): median %.2f, min %.2f, max %.2f; without the fixed %.0f ms "
        "delay: %.2f\n",
        median(totals), *std::min_element(totals.begin(), totals.end()),
        *std::max_element(totals.begin(), totals.end()), fixed, std::max(0.0, median(totals) - fixed));
    field.kill();
    field.waitForFinished(2000);
    return 0;
}
