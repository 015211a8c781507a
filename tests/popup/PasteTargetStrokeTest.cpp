/*
 * Checks on a manual clock when a paste stroke is posted, relative to handing the keyboard to the
 * target application. A fake workspace sleeps on the same scheduler as the code under test, so
 * advancing that one clock drives both the activation and the delay after it. The stroke itself is
 * a callback that counts posts. A shared token stands for the owner's life, and dropping it midway
 * must keep the stroke from being posted.
 */
#include "popup/PasteTargetStroke.h"

#include "foundation/Scheduler.h"

#include <QCoroTask>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// A desktop whose window manager takes `activationTime` to hand the keyboard over.
class SlowWorkspace final : public Workspace {
public:
    explicit SlowWorkspace(Scheduler& scheduler) : m_scheduler(scheduler) {}
    std::optional<RunningApplication> frontmostApplication() const override { return std::nullopt; }
    bool isZelkoActive() const override { return false; }
    // The answer, yes or no, comes only after the sleep, so a refused activation takes as long as
    // a successful one.
    QCoro::Task<bool> activate(RunningApplication) override {
        co_await m_scheduler.sleep(activationTime);
        co_return activates;
    }
    QCoro::Task<bool> openLink(QUrl) override { co_return false; }
    QCoro::Task<bool> openFile(QString) override { co_return false; }
    QCoro::Task<bool> revealInFileManager(QString) override { co_return false; }

    double activationTime = 0.2;
    bool activates = true;

private:
    Scheduler& m_scheduler;
};

struct StrokeCase {
    const char* name;
    bool hasTarget;
    bool activates;
    // When the stroke is posted, counted from the call.
    double postedAfter;
};

class PasteTargetStrokeTest : public ::testing::Test {
protected:
    // Declared before the workspace, which keeps a reference to it.
    ManualScheduler scheduler;
    SlowWorkspace workspace{scheduler};
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    int posts = 0;
};

class PasteTargetStrokeDelayTest : public PasteTargetStrokeTest,
                                   public ::testing::WithParamInterface<StrokeCase> {};

// The delay lets the target settle once it has the keyboard, so it runs from the activation's end.
TEST_P(PasteTargetStrokeDelayTest, TheDelayRunsFromTheEndOfTheActivation) {
    const StrokeCase& c = GetParam();
    workspace.activates = c.activates;
    const auto target = c.hasTarget ? std::optional<RunningApplication>(RunningApplication{
                                          7, QStringLiteral("org.gnome.TextEditor"),
                                          QStringLiteral("Text Editor"), std::nullopt, std::nullopt})
                                    : std::nullopt;
    postToTargetAfterActivation(
        workspace, scheduler, target, 0.05, [this] { ++posts; }, alive);
    // Looks one millisecond before and one after the due time: for 0.25 nothing at 0.249, one post
    // at 0.251.
    scheduler.advance(c.postedAfter - 0.001);
    EXPECT_EQ(posts, 0);
    scheduler.advance(0.002);
    EXPECT_EQ(posts, 1);
}

// With a target, 0.2 of activation plus 0.05 of delay makes 0.25, even if the activation fails.
// Without one there is nothing to wait for and only the 0.05 remains. Cases are named by index
// because googletest does not accept spaces in test names.
INSTANTIATE_TEST_SUITE_P(Targets, PasteTargetStrokeDelayTest,
                         ::testing::Values(StrokeCase{"activated", true, true, 0.25},
                                           StrokeCase{"not activated in time", true, false, 0.25},
                                           StrokeCase{"no target", false, true, 0.05}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(PasteTargetStrokeTest, AnOwnerGoneDuringTheActivationPostsNothing) {
    postToTargetAfterActivation(
        workspace, scheduler, RunningApplication{}, 0.05, [this] { ++posts; }, alive);
    // Halfway through the activation of 0.2, so the owner goes while the coroutine is suspended.
    // The last advance runs far past the 0.25 at which the stroke would have been due.
    scheduler.advance(0.1);
    alive.reset();
    scheduler.advance(1);
    EXPECT_EQ(posts, 0);
}

} // namespace
} // namespace zelko
