/*
 * Pins the texts and rules behind the sync settings and the status display. A sync mode goes from
 * its stored text to an enum value and back, with a default whenever the stored value can't be
 * read as a mode. A status is a case that may carry a failure message, which counts in
 * comparisons, and each listed case maps to a fixed title and detail. The defaults store is in
 * memory, so each test starts without stored settings.
 */
#include "cloud/ZelkoCloudStatus.h"
#include "cloud/ZelkoCloudSyncMode.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <gtest/gtest.h>

using namespace zelko;
using Case = ZelkoCloudStatus::Case;

// Matching is exact: other capitals, separators, a leading blank and the empty text all give no
// mode, not a nearest guess.
TEST(SyncStatusTest, SyncModeReadsOnlyTheThreeStoredTexts) {
    EXPECT_EQ(cloudSyncMode::fromStoredText("additionsOnly"), ZelkoCloudSyncMode::additionsOnly);
    EXPECT_EQ(cloudSyncMode::fromStoredText("full"), ZelkoCloudSyncMode::full);
    EXPECT_EQ(cloudSyncMode::fromStoredText("receiveOnly"), ZelkoCloudSyncMode::receiveOnly);
    for (const char* text : {"ReceiveOnly", "receive_only", "receive-only", "FULL", "", " full"})
        EXPECT_FALSE(cloudSyncMode::fromStoredText(QString::fromLatin1(text))) << text;
    // The round trip keeps the two conversions in step: a listed mode whose stored text can't be
    // read back fails here.
    for (ZelkoCloudSyncMode mode : cloudSyncMode::allModes())
        EXPECT_EQ(cloudSyncMode::fromStoredText(cloudSyncMode::storedText(mode)), mode);
    // The order of the list is checked too, not just its members.
    EXPECT_EQ(cloudSyncMode::allModes(),
              (QList<ZelkoCloudSyncMode>{ZelkoCloudSyncMode::additionsOnly, ZelkoCloudSyncMode::full,
                                         ZelkoCloudSyncMode::receiveOnly}));
}

TEST(SyncStatusTest, ModeInForceDefaultsToAdditionsOnly) {
    MemoryUserDefaults defaults;
    EXPECT_EQ(cloudSyncMode::current(defaults), ZelkoCloudSyncMode::additionsOnly);
    // A number under the key has the wrong type for a mode text, so it is treated like a missing
    // setting.
    defaults.plant("zelkoCloudSyncMode", DefaultsValue(qint64(2)));
    EXPECT_EQ(cloudSyncMode::current(defaults), ZelkoCloudSyncMode::additionsOnly);
    // A text of the right type that names no mode, here because of its capital F, also falls back
    // to additionsOnly.
    defaults.setString("zelkoCloudSyncMode", "Full");
    EXPECT_EQ(cloudSyncMode::current(defaults), ZelkoCloudSyncMode::additionsOnly);
    defaults.setString("zelkoCloudSyncMode", "receiveOnly");
    EXPECT_EQ(cloudSyncMode::current(defaults), ZelkoCloudSyncMode::receiveOnly);
}

TEST(SyncStatusTest, FailedComparesItsMessage) {
    EXPECT_EQ(ZelkoCloudStatus::failed("timeout"), ZelkoCloudStatus::failed("timeout"));
    EXPECT_NE(ZelkoCloudStatus::failed("timeout"), ZelkoCloudStatus::failed("offline"));
    EXPECT_NE(ZelkoCloudStatus::failed("timeout"), ZelkoCloudStatus(Case::ready));
    EXPECT_EQ(ZelkoCloudStatus(Case::ready), ZelkoCloudStatus(Case::ready));
    EXPECT_NE(ZelkoCloudStatus(Case::ready), ZelkoCloudStatus(Case::syncing));
    // The first text has é as one code point, the second as e plus a combining accent. They are
    // canonically equivalent in Unicode and must compare equal, which a plain QString comparison
    // would not give.
    EXPECT_EQ(ZelkoCloudStatus::failed(QString::fromUtf8("caf\u00e9")),
              ZelkoCloudStatus::failed(QString::fromUtf8("cafe\u0301")));
}

TEST(SyncStatusTest, EveryCaseHasItsTitleAndDetail) {
    const struct {
        ZelkoCloudStatus status;
        const char* title;
        const char* detail;
    } cases[] = {
        {ZelkoCloudStatus::failed(""), "Sync issue",
         "Zelko Cloud couldn't finish syncing. Please try again."},
        {Case::disabled, "Off",
         "This computer does not participate in Zelko Cloud. Local history continues to work normally."},
        {Case::accountRequired, "Zelko Account required",
         "Sign in with Apple before enabling sync between computers."},
        {Case::iCloudRequired, "Cloud database required",
         "Set up the connection to the cloud database to use Zelko Cloud."},
        {Case::checking, "Checking Zelko Cloud", "Zelko is checking this computer's Cloud membership."},
        {Case::ready, "Ready", "This computer participates in Zelko Cloud."},
        {Case::syncing, "Syncing", "Zelko is sending and receiving clipboard updates."},
        {Case::temporarilyUnavailable, "Zelko Cloud unavailable",
         "Zelko will retry when the connection is restored."},
        {Case::deviceInactive, "This computer is not connected",
         "Enable Zelko Cloud on this computer to join again."},
        {Case::rateLimited, "Zelko Cloud is slowing down",
         "Zelko Cloud will retry automatically after a short delay."},
        {Case::encryptionKeyUnavailable, "Recovery Key required",
         "Enter your Recovery Key to unlock end-to-end encryption on this computer."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.status.title(), QString::fromUtf8(c.title));
        EXPECT_EQ(c.status.detail(), QString::fromUtf8(c.detail));
    }
    // The message does not alter the title and stays readable in its original form.
    EXPECT_EQ(ZelkoCloudStatus::failed("disk full").title(), "Sync issue");
    EXPECT_EQ(ZelkoCloudStatus::failed("disk full").failureMessage(), "disk full");
}
