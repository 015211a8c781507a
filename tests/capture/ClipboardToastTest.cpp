/*
 * Shows toasts on a scheduler that is advanced by hand, and checks that a new showing gets its
 * full time and that a toast dismissed or destroyed early leaves no timer pending.
 */
#include "capture/ClipboardToast.h"

#include <gtest/gtest.h>
#include <memory>

namespace zelko::testing {
namespace {

ClipboardToastMessage warning(const QString& text) {
    return {QUuid::createUuid(), text, ClipboardToastMessage::Style::warning};
}

TEST(ClipboardToastTest, AToastLastsTwoPointEightSecondsFromItsOwnShowing) {
    ManualScheduler scheduler;
    ClipboardToast toast(scheduler);
    toast.show(warning(QStringLiteral("first")));
    scheduler.advance(2);
    // The same words again are a new showing with a time of its own.
    const ClipboardToastMessage second = warning(QStringLiteral("first"));
    toast.show(second);
    // This is 4.7 seconds after the first showing but 2.7 after the second, so the first timer
    // must not end the second toast.
    scheduler.advance(2.7);
    EXPECT_EQ(toast.message(), second);
    scheduler.advance(0.1);
    EXPECT_FALSE(toast.message());
    toast.dismiss();
    toast.show(second);
    toast.dismiss();
    EXPECT_FALSE(toast.message());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(ClipboardToastTest, AToastGoneBeforeItsTimeLeavesNoTimerBehind) {
    ManualScheduler scheduler;
    auto toast = std::make_unique<ClipboardToast>(scheduler);
    toast->show(warning(QStringLiteral("closing")));
    toast.reset();
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    // A callback left behind would run now, on a destroyed toast.
    scheduler.advance(ClipboardToast::duration);
}

} // namespace
} // namespace zelko::testing
