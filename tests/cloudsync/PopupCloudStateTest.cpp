/*
 * Checks the state object through which the popup sees the sync: what it reports, when it signals,
 * and which requests it passes on to the coordinator. Each test attaches it to a real coordinator
 * over the fake provider, then compares signal counts or provider calls before and after an
 * action.
 */
#include "cloudsync/CoordinatorTestSupport.h"

#include "cloudsync/ZelkoCloudPopupState.h"
#include "common/SignalCounter.h"

#include <QFile>

using namespace zelko;
using namespace zelko::test;
using Case = ZelkoCloudStatus::Case;
using Op = FakeSyncProvider::Op;

namespace {

class PopupCloudStateTest : public CoordinatorFixture {
protected:
    // The state is attached after make(), since it needs a living coordinator; pass false for a
    // computer that does not take part in the sync.
    ZelkoCloudPopupState& makeState(bool participating = true) {
        make(participating);
        state = std::make_unique<ZelkoCloudPopupState>();
        state->attach(*coordinator, *viewModel);
        return *state;
    }
    // As a member of the derived class it is destroyed before the fixture's coordinator, which it
    // is attached to.
    std::unique_ptr<ZelkoCloudPopupState> state;
};

TEST_F(PopupCloudStateTest, FollowsTheCoordinatorAndSignalsOnlyWhatThePopupShows) {
    makeState();
    SignalCounter stateChanges(state.get(), &PopupCloudState::stateChanged);
    settle();
    EXPECT_TRUE(state->isParticipating());
    EXPECT_FALSE(state->isSynchronizing());
    EXPECT_EQ(state->status(), ZelkoCloudStatus(Case::ready));
    EXPECT_GT(stateChanges.count(), 0);

    // A download with many progress reports: the rows hear of its start and its end only.
    const ClipboardEntry entry = remoteFile(50 * 1048576);
    viewModel->setEntries({entry});
    settle();
    const int stateBefore = stateChanges.count();
    SignalCounter downloads(state.get(), &PopupCloudState::downloadsChanged);
    provider.downloadProgress = {0.1, 0.2, 0.3, 0.4};
    provider.hold(Op::downloadFile);
    state->downloadFile(entry.id());
    settle();
    EXPECT_TRUE(state->isDownloading(entry.id()));
    // One signal for the start. The four progress values add none, and the end brings the count to
    // two, while stateChanged stays where it was.
    EXPECT_EQ(downloads.count(), 1);
    provider.release(Op::downloadFile);
    settle();
    EXPECT_FALSE(state->isDownloading(entry.id()));
    EXPECT_EQ(downloads.count(), 2);
    EXPECT_EQ(stateChanges.count(), stateBefore);
}

TEST_F(PopupCloudStateTest, FilesAreFetchedForEntriesOfTheHistoryOnly) {
    // Downloads work without taking part in the sync; only the history decides which files may be
    // asked for.
    makeState(false);
    const ClipboardEntry entry = remoteFile(4, QStringLiteral("notes.txt"));
    viewModel->setEntries({entry});

    // Unknown entries: nothing is asked of the back end.
    state->downloadFile(QUuid::createUuid());
    EXPECT_EQ(finish(state->resolveFileURL(QUuid::createUuid())), std::nullopt);
    EXPECT_EQ(provider.count(Op::downloadFile), 0);

    // A failed download shows its error on the row.
    provider.failNext(Op::downloadFile);
    state->downloadFile(entry.id());
    settle();
    EXPECT_FALSE(state->downloadError(entry.id()).isEmpty());

    // The planned failure was used up above, so this second attempt succeeds and also clears the
    // error on the row.
    const auto url = finish(state->resolveFileURL(entry.id()));
    ASSERT_TRUE(url);
    ASSERT_TRUE(url->isLocalFile());
    QFile file(url->toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), provider.downloadBytes);
    EXPECT_TRUE(state->downloadError(entry.id()).isEmpty());
}

TEST_F(PopupCloudStateTest, TheFetchOnShowGoesThroughTheCoordinatorsGate) {
    // Before the coordinator exists the popup sees Cloud off and asks for nothing.
    ZelkoCloudPopupState early;
    early.fetchRemoteChanges();
    early.downloadFile(QUuid::createUuid());
    EXPECT_FALSE(early.isParticipating());
    EXPECT_EQ(finish(early.resolveFileURL(QUuid::createUuid())), std::nullopt);

    makeState(false);
    settle();
    static_cast<PopupCloudRefresher&>(*state).fetchRemoteChanges();
    settle();
    EXPECT_EQ(provider.count(Op::fetchChanges), 0);

    // The state goes before the coordinator it is attached to; makeState() then builds both anew.
    state.reset();
    coordinator.reset();
    makeState();
    settle();
    // Starting up may already have fetched, so the test counts one more from here and not from
    // zero.
    const int fetches = provider.count(Op::fetchChanges);
    state->fetchRemoteChanges();
    settle();
    EXPECT_EQ(provider.count(Op::fetchChanges), fetches + 1);
}

} // namespace
