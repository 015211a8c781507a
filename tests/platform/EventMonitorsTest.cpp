/*
 * Tests how input events reach registered monitors. Local monitors are called in the order they
 * were added and can consume an event by returning true, which sendLocal passes on; global
 * monitors just watch. Tests register handlers that record their calls, send events by hand and
 * compare what was recorded.
 */
#include "platform/memory/MemoryEventMonitors.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

// The type is left at its default, which the tests rely on being keyDown.
InputEvent keyDown(quint32 keyCode) {
    InputEvent event;
    event.keyCode = keyCode;
    return event;
}

TEST(EventMonitorsTest, LocalMonitorsRunInOrderUntilOneConsumes) {
    MemoryEventMonitors monitors;
    QStringList seen;
    monitors.addLocalMonitor(InputEvent::Type::keyDown, [&](const InputEvent&) {
        seen << QStringLiteral("first");
        return false;
    });
    monitors.addLocalMonitor(InputEvent::Type::keyDown, [&](const InputEvent& event) {
        seen << QStringLiteral("second");
        return event.keyCode == 9;
    });
    monitors.addLocalMonitor(InputEvent::Type::keyDown, [&](const InputEvent&) {
        seen << QStringLiteral("third");
        return false;
    });
    // Key 9 is consumed by the second monitor, so the third must not see it; key 24 is consumed by
    // none and reaches all three.
    EXPECT_TRUE(monitors.sendLocal(keyDown(9)));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    seen.clear();
    EXPECT_FALSE(monitors.sendLocal(keyDown(24)));
    EXPECT_EQ(seen.size(), 3);
}

TEST(EventMonitorsTest, MonitorsSeeOnlyTheirTypesAndTheirSide) {
    MemoryEventMonitors monitors;
    int local = 0;
    int global = 0;
    // The comma expression counts the call and then returns false, so the event is not consumed.
    monitors.addLocalMonitor(InputEvent::Type::modifiersChanged,
                             [&](const InputEvent&) { return ++local, false; });
    monitors.addGlobalMonitor(InputEvent::Type::keyDown | InputEvent::Type::leftMouseDown,
                              [&](const InputEvent&) { ++global; });
    InputEvent click;
    click.type = InputEvent::Type::leftMouseDown;
    EXPECT_FALSE(monitors.sendLocal(click));
    monitors.sendGlobal(click);
    monitors.sendGlobal(keyDown(9));
    InputEvent rightClick;
    rightClick.type = InputEvent::Type::rightMouseDown;
    monitors.sendGlobal(rightClick);
    EXPECT_EQ(local, 0);
    // The click and the key match the combined types; the right click does not, which leaves two
    // calls.
    EXPECT_EQ(global, 2);
}

TEST(EventMonitorsTest, AMonitorRemovedByAHandlerSeesNothingMore) {
    // Dismissing the popup from a key handler removes every monitor, the later ones included.
    MemoryEventMonitors monitors;
    // Declared before the first handler, which captures it by reference, and filled in once the
    // second monitor is added. The handler therefore sees the real token when the event arrives.
    EventMonitors::Token second = 0;
    int secondCalls = 0;
    const auto first = monitors.addLocalMonitor(InputEvent::Type::keyDown, [&](const InputEvent&) {
        monitors.removeMonitor(second);
        return false;
    });
    second = monitors.addLocalMonitor(InputEvent::Type::keyDown,
                                      [&](const InputEvent&) { return ++secondCalls, true; });
    // The second monitor would return true, so false also shows that it was skipped within the
    // same dispatch.
    EXPECT_FALSE(monitors.sendLocal(keyDown(9)));
    EXPECT_EQ(secondCalls, 0);
    monitors.removeMonitor(first);
    monitors.removeMonitor(first); // twice is harmless
    EXPECT_EQ(monitors.localMonitorCount(), 0);
}

} // namespace
} // namespace zelko
