// Measures the paste key interception under a real X server (run it with scripts/with-display):
// the time from a grabbed Ctrl+V press to its decision (let through or keep), with a
// 10,000-entry history, for a running Paste Stack (each press writes the next entry to the
// clipboard, moves it up and saves) and for Smart Paste holding the paste. The presses come
// from XTEST on a connection of the bench's own, so the program does not take them for its own.
// Usage: paste_bench [PRESSES]
#include "BenchSupport.h"
#include "capture/BackgroundRunner.h"
#include "capture/ClipboardViewModel.h"
#include "common/HistoryCorpus.h"
#include "history/HistoryStoring.h"
#include "paste/MarkedKeyStrokes.h"
#include "paste/MultiPasteCoordinator.h"
#include "paste/PopupTriggerSuppression.h"
#include "paste/SmartPasteCoordinator.h"
#include "platform/OwnEventLedger.h"
#include "platform/linux/QtClipboardPasteboard.h"
#include "platform/linux/X11AccessibilityProbe.h"
#include "platform/linux/X11KeyboardLayout.h"
#include "platform/linux/X11PasteKeyInterceptor.h"
#include "platform/linux/X11WindowList.h"
#include "platform/linux/X11Workspace.h"
#include "platform/memory/MemoryEventMonitors.h"
#include "platform/memory/MemoryPopupWindowHost.h"
#include "platform/memory/MemoryScreenList.h"
#include "platform/memory/MemorySyntheticKeyPoster.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "platform/memory/TemporaryStoragePaths.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/PopupAlertPresenter.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace zelko;

namespace {

// Stands in for the presenter the popup's dependencies require. It drops warnings, so that none
// opens a window or adds a line to the table.
class SilentAlerts final : public PopupAlertPresenter {
public:
    void showWarning(const QString&, const QString&) override {}
};

// Presses Ctrl+V as another client would.
class Presser {
public:
    // A null name makes Xlib use the DISPLAY environment variable. The connection is separate from
    // the one Qt holds.
    Presser() : m_display(XOpenDisplay(nullptr)) {}
    ~Presser() {
        if (m_display)
            XCloseDisplay(m_display);
    }
    // Control goes down before V and up after it, so that V arrives with the modifier held. The
    // last argument of XTestFakeKeyEvent is a delay in milliseconds, and CurrentTime is 0, so the
    // four events follow each other at once. Xlib only buffers them: without the flush they could
    // stay in this process while run waits for a decision.
    void press() {
        const KeyCode control = XKeysymToKeycode(m_display, XK_Control_L);
        const KeyCode v = XKeysymToKeycode(m_display, XK_v);
        XTestFakeKeyEvent(m_display, control, True, CurrentTime);
        XTestFakeKeyEvent(m_display, v, True, CurrentTime);
        XTestFakeKeyEvent(m_display, v, False, CurrentTime);
        XTestFakeKeyEvent(m_display, control, False, CurrentTime);
        XFlush(m_display);
    }

private:
    Display* m_display;
};

// Times are in seconds, as pressDecided gives them; report turns them into milliseconds. `kept`
// counts the presses that were not let through.
struct Figures {
    double median = 0;
    double p99 = 0;
    double max = 0;
    int kept = 0;
};

// Takes the list by value because it sorts it: the caller's list keeps its order and size. Without
// values the times stay 0, since last() needs an element.
Figures figures(QList<double> values, int kept) {
    std::sort(values.begin(), values.end());
    Figures result;
    result.kept = kept;
    if (values.isEmpty())
        return result;
    // For an even count this is the upper of the two middle values: index 100 of 200.
    result.median = values[values.size() / 2];
    // 200 values give index 198, the second largest. With 100 values or fewer the index is the
    // last one, so p99 equals max.
    result.p99 = values[std::min<qsizetype>(values.size() - 1, values.size() * 99 / 100)];
    result.max = values.last();
    return result;
}

// `count` is the number of decisions received, which falls below the presses asked for when some
// got none in time.
void report(const char* scenario, const Figures& f, qsizetype count) {
    std::printf("%-28s %8lld %10.3f %10.3f %10.3f %8d\n", scenario, static_cast<long long>(count),
                f.median * 1000, f.p99 * 1000, f.max * 1000, f.kept);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "paste_bench needs an X11 display (run it with scripts/with-display)\n");
        return 2;
    }
    // An argument that is not a number becomes 0, which makes no press and prints zeros.
    const int presses = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    constexpr int historySize = 10000;

    QtScheduler scheduler;
    MemoryUserDefaults defaults;
    defaults.setBool(QStringLiteral("floatingPasteEnabled"), false);
    QtClipboardPasteboard pasteboard;
    X11WindowList windows;
    X11Workspace workspace(windows);
    X11KeyboardLayout layout;
    X11AccessibilityProbe accessibility;
    OwnEventLedger ledger(scheduler.clock());
    MemorySyntheticKeyPoster poster(&ledger);
    const OwnEventLedger::Reader reader = ledger.addReader();
    // The callback holds the ledger and the reader by reference, so both are declared before the
    // interceptor and outlive it.
    X11PasteKeyInterceptor interceptor(
        [&](quint32 keyCode, Qt::KeyboardModifiers modifiers, bool fromXTestDevice) {
            return ledger.takeIfOwn(reader, keyCode, modifiers, fromXTestDevice);
        });
    if (!interceptor.isConnected() || !accessibility.isTrusted()) {
        std::fprintf(stderr, "paste_bench needs XTEST and XInput 2\n");
        return 2;
    }
    PopupTriggerSuppression suppression(scheduler.clock());
    MarkedKeyStrokes strokes(poster, layout);
    TemporaryStoragePaths paths;
    bench::FixedStore store(corpus::HistoryCorpus().entries(historySize));
    bench::InlineRunner runner;
    MemoryPopupWindowHost window;
    MemoryScreenList screens;
    MemoryEventMonitors monitors;
    SilentAlerts alerts;
    MultiPasteCoordinator multiPaste(MultiPasteCoordinator::Dependencies{
        scheduler, defaults, workspace, interceptor, layout, accessibility, suppression, strokes, {}});
    HistoryPopupViewModel::Dependencies popupDependencies{scheduler, defaults, workspace, pasteboard, window,
                                                          screens,   monitors, poster,    layout,     alerts};
    popupDependencies.multiPaste = &multiPaste;
    HistoryPopupViewModel popup(popupDependencies);
    // The history takes the popup's address here, and the popup gets the history just below,
    // because each refers to the other. Declared later, the history is destroyed first.
    ClipboardViewModel history(ClipboardViewModel::Dependencies{store, [] { return HistoryLimits{}; },
                                                                pasteboard, scheduler, defaults, workspace,
                                                                paths, std::nullopt, runner, &popup});
    popup.setClipboardViewModel(&history);

    QList<double> decisions;
    int kept = 0;
    // The time comes with the signal, so the polling in run is not part of the figure. Without a
    // context object the lambda runs directly where the signal is emitted.
    QObject::connect(&interceptor, &X11PasteKeyInterceptor::pressDecided, [&](double seconds, bool wasKept) {
        decisions.append(seconds);
        kept += wasKept ? 1 : 0;
    });
    // A window of the bench's own is the frontmost application Smart Paste serves.
    QWindow frontmost;
    frontmost.resize(200, 100);
    frontmost.show();
    frontmost.requestActivate();
    // Waits at most 3 s, then goes on even without a frontmost application.
    const QDeadlineTimer shown(3000);
    while (!workspace.frontmostApplication() && !shown.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    Presser presser;
    // Makes the presses one at a time, calling `beforeEach` ahead of each one. A press without a
    // decision within 2 s adds no value. `decisions` keeps its values until the next run clears
    // it, so report must read its size before then.
    const auto run = [&](const std::function<void()>& beforeEach) {
        decisions.clear();
        kept = 0;
        for (int i = 0; i < presses; ++i) {
            beforeEach();
            const qsizetype before = decisions.size();
            presser.press();
            const QDeadlineTimer deadline(2000);
            while (decisions.size() == before && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // Let the deferred work of the step (watcher restart, popup) run before the next.
            const QDeadlineTimer settle(30);
            // Turns the event loop for the full 30 ms even when idle, so 200 presses take at least
            // 6 s.
            while (!settle.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return figures(decisions, kept);
    };

    std::printf("grabbed press -> decision (ms), history of %d entries\n", history.activeEntryCount());
    std::printf("%-28s %8s %10s %10s %10s %8s\n", "scenario", "presses", "median", "p99", "max", "kept");

    // A Paste Stack as long as the presses, from the history itself.
    multiPaste.installPasteStackEventTap();
    // 200 presses get 201 entries, so the stack is longer than the run. Above 9,999 presses, mid
    // stops at the end of the history.
    multiPaste.startPasteStack(history.entries().mid(0, presses + 1), history,
                               workspace.frontmostApplication());
    const Figures stack = run([] {});
    report("Paste Stack step", stack, decisions.size());
    // Both scenarios share the interceptor, so the stack ends before Smart Paste starts and takes
    // no part in its presses.
    multiPaste.cancelPasteStack();

    // Both settings are in place before the coordinator is built and started.
    defaults.setBool(SmartPasteCoordinator::enabledKey, true);
    defaults.setBool(SmartPasteCoordinator::holdOriginalPasteKey, true);
    SmartPasteCoordinator smartPaste(SmartPasteCoordinator::Dependencies{
        popup, history, scheduler, defaults, workspace, windows, monitors, interceptor, accessibility,
        suppression, strokes, screens, QCoreApplication::applicationPid()});
    smartPaste.start();
    // A popup left open by the previous press is closed first, so that each press starts from the
    // same state.
    const Figures holding = run([&] {
        if (popup.isVisible())
            popup.dismiss();
    });
    report("Smart Paste, holding", holding, decisions.size());
    return 0;
}
