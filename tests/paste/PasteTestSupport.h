/*
 * Builds the popup, the history and the paste coordinators over in-memory platform parts. A test
 * presses keys on the interceptor, moves the manual clock and then reads the pasteboard, the
 * posted strokes or the coordinators. The coordinators share one interceptor, one scheduler and
 * one suppression, so what one does is visible to the other. The Smart Paste coordinator exists
 * only after a test has asked for it.
 */
#pragma once

// The paste features on the memory platform: the popup, the history, the paste key
// interception and the strokes, all on the manual clock.
#include "paste/MarkedKeyStrokes.h"
#include "paste/MultiPasteCoordinator.h"
#include "paste/PopupTriggerSuppression.h"
#include "paste/SmartPasteCoordinator.h"
#include "platform/memory/MemoryAccessibilityProbe.h"
#include "platform/memory/MemoryPasteKeyInterceptor.h"
#include "platform/memory/MemoryWindowList.h"
#include "popup/PopupTestHarness.h"

#include <gtest/gtest.h>

namespace zelko::testing {

inline constexpr qint64 pasteTestOwnPid = popupTestOwnPid;
inline const RunningApplication& pasteTestEditor = popupTestEditor;

// X key codes of the US layout that the tests press.
namespace TestKeys {
inline constexpr quint32 v = 55;
inline constexpr quint32 z = 52;
} // namespace TestKeys

// Extra modifiers are added to Ctrl, and own marks the press as posted by the program itself.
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

class PasteFixture : public ::testing::Test, protected PopupTestHarness {
protected:
    void SetUp() override {
        buildPopup({&multiPaste, nullptr, {}, [this](double seconds) {
                        suppression.suppressPopupTriggers(seconds);
                    }});
        screens.pointer = {1400, 860};
    }

    // Smart Paste refers to the popup and the history, so it must go before them.
    void TearDown() override {
        smartPaste.reset();
        tearDownPopup();
    }

    // Call it after SetUp, since popup and history are dereferenced. A second call replaces the
    // earlier coordinator and ends references to it.
    SmartPasteCoordinator& makeSmartPaste() {
        smartPaste = std::make_unique<SmartPasteCoordinator>(SmartPasteCoordinator::Dependencies{
            *popup, *history, scheduler, defaults, workspace, windows, monitors, interceptor, accessibility,
            suppression, strokes, screens, pasteTestOwnPid});
        return *smartPaste;
    }

    QList<MemorySyntheticKeyPoster::Stroke> strokesPosted() const { return poster.strokes; }

    MemoryWindowList windows;
    MemoryPasteKeyInterceptor interceptor;
    MemoryAccessibilityProbe accessibility;
    PopupTriggerSuppression suppression{scheduler.clock()};
    MarkedKeyStrokes strokes{poster, layout};
    // Declared below the parts it refers to, so it is destroyed before them.
    MultiPasteCoordinator multiPaste{MultiPasteCoordinator::Dependencies{
        scheduler, defaults, workspace, interceptor, layout, accessibility, suppression, strokes,
        [this] { ++accessibilityRequests; }}};
    int accessibilityRequests = 0;
    std::unique_ptr<SmartPasteCoordinator> smartPaste;
};

} // namespace zelko::testing
