#pragma once

// The paste features on the memory platform: the popup, the history, the paste key
// interception and the strokes, all on the manual clock.
#include "capture/ClipboardViewModelTestSupport.h"
#include "paste/MarkedKeyStrokes.h"
#include "paste/MultiPasteCoordinator.h"
#include "paste/PopupTriggerSuppression.h"
#include "paste/SmartPasteCoordinator.h"
#include "platform/OwnEventLedger.h"
#include "platform/memory/MemoryAccessibilityProbe.h"
#include "platform/memory/MemoryEventMonitors.h"
#include "platform/memory/MemoryPasteKeyInterceptor.h"
#include "platform/memory/MemoryPopupWindowHost.h"
#include "platform/memory/MemoryScreenList.h"
#include "platform/memory/MemorySyntheticKeyPoster.h"
#include "platform/memory/MemoryWindowList.h"
#include "platform/memory/TableKeyboardLayout.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/PopupAlertPresenter.h"

#include <gtest/gtest.h>

namespace zelko::testing {

class RecordingPopupAlerts final : public PopupAlertPresenter {
public:
    void showWarning(const QString& title, const QString& message) override { shown.append(title + message); }
    QStringList shown;
};

inline constexpr qint64 pasteTestOwnPid = 777;
inline const RunningApplication pasteTestEditor{4242, QStringLiteral("org.gnome.TextEditor"),
                                                QStringLiteral("Text Editor")};

// X key codes of the US layout that the tests press.
namespace TestKeys {
inline constexpr quint32 v = 55;
inline constexpr quint32 z = 52;
} // namespace TestKeys

inline PasteKeyInterceptor::KeyPress ctrlV(Qt::KeyboardModifiers extra = {}, bool own = false) {
    return {TestKeys::v, Qt::ControlModifier | extra, own};
}

inline InputEvent keyDownEvent(quint32 keyCode, Qt::KeyboardModifiers modifiers = {}) {
    InputEvent event;
    event.type = InputEvent::Type::keyDown;
    event.keyCode = keyCode;
    event.modifiers = modifiers;
    return event;
}

class PasteFixture : public ::testing::Test {
protected:
    void SetUp() override {
        screens.screenList = {
            ScreenDescription{QStringLiteral("main"), {0, 0, 1440, 900}, {0, 0, 1440, 875}, 60, true}};
        screens.pointer = {1400, 860};
        workspace.frontmost = pasteTestEditor;
        defaults.setBool(QStringLiteral("floatingPasteEnabled"), false);
        popup = std::make_unique<HistoryPopupViewModel>(HistoryPopupViewModel::Dependencies{
            scheduler,
            defaults,
            workspace,
            pasteboard,
            window,
            screens,
            monitors,
            poster,
            layout,
            alerts,
            &multiPaste,
            nullptr,
            {},
            [this](double seconds) { suppression.suppressPopupTriggers(seconds); },
            {},
            pasteTestOwnPid});
        history = std::make_unique<ClipboardViewModel>(ClipboardViewModel::Dependencies{
            store, [] { return HistoryLimits{}; }, pasteboard, scheduler, defaults, workspace, paths,
            temp.path() + QStringLiteral("/data/files"), runner, popup.get()});
        popup->setClipboardViewModel(history.get());
    }

    void TearDown() override {
        smartPaste.reset();
        history.reset();
        popup.reset();
    }

    SmartPasteCoordinator& makeSmartPaste() {
        smartPaste = std::make_unique<SmartPasteCoordinator>(SmartPasteCoordinator::Dependencies{
            *popup, *history, scheduler, defaults, workspace, windows, monitors, interceptor, accessibility,
            suppression, strokes, screens, pasteTestOwnPid});
        return *smartPaste;
    }

    // Another application copies `text`; the watcher picks it up.
    void copy(const QString& text) {
        pasteboard.simulateTextCopy(text);
        scheduler.advance(0.3);
    }

    QList<MemorySyntheticKeyPoster::Stroke> strokesPosted() const { return poster.strokes; }

    QTemporaryDir temp;
    FolderStoragePaths paths{temp.path()};
    ManualScheduler scheduler;
    RecordingHistoryStore store{scheduler.clock()};
    MemoryUserDefaults defaults;
    MemoryPasteboard pasteboard;
    MemoryWorkspace workspace;
    MemoryWindowList windows;
    ManualBackgroundRunner runner;
    MemoryPopupWindowHost window;
    MemoryScreenList screens;
    TableKeyboardLayout layout = TableKeyboardLayout::usQwerty();
    OwnEventLedger ledger{scheduler.clock()};
    MemoryEventMonitors monitors;
    MemorySyntheticKeyPoster poster{&ledger};
    RecordingPopupAlerts alerts;
    MemoryPasteKeyInterceptor interceptor;
    MemoryAccessibilityProbe accessibility;
    PopupTriggerSuppression suppression{scheduler.clock()};
    MarkedKeyStrokes strokes{poster, layout};
    MultiPasteCoordinator multiPaste{MultiPasteCoordinator::Dependencies{
        scheduler, defaults, workspace, interceptor, layout, accessibility, suppression, strokes,
        [this] { ++accessibilityRequests; }}};
    int accessibilityRequests = 0;
    std::unique_ptr<HistoryPopupViewModel> popup;
    std::unique_ptr<ClipboardViewModel> history;
    std::unique_ptr<SmartPasteCoordinator> smartPaste;
};

} // namespace zelko::testing
