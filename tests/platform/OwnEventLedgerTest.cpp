#include "platform/OwnEventLedger.h"
#include "foundation/Scheduler.h"
#include "platform/memory/MemorySyntheticKeyPoster.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

class OwnEventLedgerTest : public ::testing::Test {
protected:
    ManualScheduler clock;
    OwnEventLedger ledger{clock};
    OwnEventLedger::Reader reader = ledger.addReader();
};

TEST_F(OwnEventLedgerTest, APostedKeyIsOwnOnceAndOnlyFromTheXTestDevice) {
    ledger.record(55, Qt::ControlModifier);
    // A physical Ctrl+V of the user at the same moment is not ours.
    EXPECT_FALSE(ledger.takeIfOwn(reader, 55, Qt::ControlModifier, false));
    EXPECT_TRUE(ledger.takeIfOwn(reader, 55, Qt::ControlModifier, true));
    // The entry is taken: another XTest Ctrl+V (another program's) is not ours.
    EXPECT_FALSE(ledger.takeIfOwn(reader, 55, Qt::ControlModifier, true));
}

TEST_F(OwnEventLedgerTest, KeyAndModifiersMustMatch) {
    ledger.record(55, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(ledger.takeIfOwn(reader, 55, Qt::ControlModifier, true));
    EXPECT_FALSE(ledger.takeIfOwn(reader, 54, Qt::ControlModifier | Qt::ShiftModifier, true));
    // Keypad state is no modifier of the stroke.
    EXPECT_TRUE(
        ledger.takeIfOwn(reader, 55, Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier, true));
}

TEST_F(OwnEventLedgerTest, AnEntryLastsHalfASecond) {
    ledger.record(55, Qt::ControlModifier);
    clock.advance(0.5);
    EXPECT_EQ(ledger.pendingCount(), 1);
    clock.advance(0.001);
    EXPECT_EQ(ledger.pendingCount(), 0);
    EXPECT_FALSE(ledger.takeIfOwn(reader, 55, Qt::ControlModifier, true));
}

TEST_F(OwnEventLedgerTest, EachReaderTakesEachEntryOnce) {
    // The global monitor and the paste key interception both see the one posted Ctrl+V.
    const auto other = ledger.addReader();
    ledger.record(55, Qt::ControlModifier);
    ledger.record(55, Qt::ControlModifier);
    EXPECT_TRUE(ledger.takeIfOwn(reader, 55, Qt::ControlModifier, true));
    EXPECT_TRUE(ledger.takeIfOwn(other, 55, Qt::ControlModifier, true));
    EXPECT_TRUE(ledger.takeIfOwn(reader, 55, Qt::ControlModifier, true));
    EXPECT_TRUE(ledger.takeIfOwn(other, 55, Qt::ControlModifier, true));
    EXPECT_FALSE(ledger.takeIfOwn(reader, 55, Qt::ControlModifier, true));
    EXPECT_FALSE(ledger.takeIfOwn(other, 55, Qt::ControlModifier, true));
}

TEST_F(OwnEventLedgerTest, TheMemoryPosterRecordsOnlyWhatItPosted) {
    MemorySyntheticKeyPoster poster(&ledger);
    poster.fails = true;
    EXPECT_FALSE(poster.postPaste(55));
    EXPECT_EQ(ledger.pendingCount(), 0);
    poster.fails = false;
    EXPECT_TRUE(poster.postPaste(55));
    EXPECT_TRUE(ledger.takeIfOwn(reader, 55, Qt::ControlModifier, true));
}

} // namespace
} // namespace zelko
