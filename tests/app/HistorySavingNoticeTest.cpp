#include "app/HistorySavingNotice.h"
#include "app/AppServices.h"
#include "app/MenuBarViewModel.h"
#include "capture/ClipboardViewModel.h"
#include "foundation/Scheduler.h"
#include "history/HistoryStore.h"
#include "platform/memory/MemoryKeychain.h"
#include "platform/memory/MemoryPlatformServices.h"
#include "popup/PopupBannerList.h"

#include <QFile>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zelko {
namespace {

// Copies while the history key cannot be read: what the popup and the tray window say, what the
// keyring is asked, and what happens once it answers.
class HistorySavingNoticeTest : public ::testing::Test {
protected:
    // Starts the program; with `locked`, the keyring is locked from before the start.
    void launch(bool locked = false) {
        PlatformServices platform = makeMemoryPlatformServices();
        keychain = dynamic_cast<MemoryKeychain*>(platform.keychain.get());
        if (locked)
            lockKeyring();
        services = std::make_unique<AppServices>(std::move(platform));
        tray = std::make_unique<MenuBarViewModel>(
            MenuBarViewModel::Dependencies{scheduler(), services->pasteStack(), services->unseenCloudItems(),
                                           [] {}, [] {}, [] {}, [] {}, &services->historySavingNotice()});
        services->startServices();
    }

    ManualScheduler& scheduler() { return dynamic_cast<ManualScheduler&>(services->scheduler()); }
    PopupBannerList& banners() { return services->popupBanners(); }
    bool bannerShown() { return banners().isShown(HistorySavingNotice::bannerId); }
    QString bannerTitle() {
        for (const QVariant& banner : banners().banners()) {
            const QVariantMap fields = banner.toMap();
            if (fields.value(QStringLiteral("id")) == HistorySavingNotice::bannerId)
                return fields.value(QStringLiteral("title")).toString();
        }
        return {};
    }
    void lockKeyring(KeychainStatus status = keychain_status::interactionNotAllowed) {
        for (auto operation : {MemoryKeychain::Operation::Copy, MemoryKeychain::Operation::Add,
                               MemoryKeychain::Operation::Update})
            keychain->scriptAll(operation, status);
    }
    void copy(const QString& text) {
        services->clipboardViewModel().insertCapturedText(text, std::nullopt, std::nullopt);
        scheduler().advance(ClipboardViewModel::saveDelay);
    }
    QStringList savedTexts() {
        services->historyStore().waitForPendingWrites();
        HistoryStore reader(services->userDefaults(), services->secureItems(), scheduler().clock());
        QStringList texts;
        for (const ClipboardEntry& entry : reader.loadEntries())
            texts.append(entry.content());
        return texts;
    }

    MemoryKeychain* keychain = nullptr;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<MenuBarViewModel> tray;
};

TEST_F(HistorySavingNoticeTest, ALockedKeyringIsToldAskedToUnlockAndTheCopiesSavedOnceItIs) {
    launch();
    copy(QStringLiteral("before"));
    lockKeyring();
    EXPECT_EQ(keychain->unlockRequestCount(), 0) << "the key was read at start: nothing to unlock";
    EXPECT_FALSE(bannerShown());

    copy(QStringLiteral("while locked"));
    ASSERT_TRUE(bannerShown());
    const QString locked = QStringLiteral("Copies are not being saved: the keyring is locked");
    EXPECT_EQ(bannerTitle(), locked);
    EXPECT_EQ(tray->savingNotice(), locked);
    EXPECT_EQ(tray->savingNoticeAction(), QStringLiteral("Unlock"));

    // The user asks from the popup, then from the tray; the prompt is dismissed, still locked.
    banners().runAction(HistorySavingNotice::bannerId);
    EXPECT_EQ(keychain->unlockRequestCount(), 1);
    keychain->answerUnlockRequest();
    EXPECT_TRUE(bannerShown());
    tray->runSavingNoticeAction();
    EXPECT_EQ(keychain->unlockRequestCount(), 2);

    // Unlocked at the prompt: the answer saves at once, and both notices go.
    keychain->clearScripts();
    keychain->answerUnlockRequest();
    EXPECT_FALSE(bannerShown());
    EXPECT_EQ(tray->savingNotice(), QString());
    EXPECT_EQ(savedTexts(), (QStringList{QStringLiteral("while locked"), QStringLiteral("before")}));
}

// Locked before the program starts: it asks once by itself, and not again until the user does.
TEST_F(HistorySavingNoticeTest, AKeyringLockedAtStartIsAskedOnceWithoutTheUser) {
    launch(true);
    EXPECT_TRUE(bannerShown());
    EXPECT_EQ(keychain->unlockRequestCount(), 1);
    copy(QStringLiteral("while locked"));
    scheduler().advance(HistoryStore::keyRetrySeconds * 4);
    EXPECT_EQ(keychain->unlockRequestCount(), 1);
    keychain->clearScripts();
    keychain->answerUnlockRequest();
    EXPECT_FALSE(bannerShown());
    EXPECT_EQ(savedTexts(), QStringList{QStringLiteral("while locked")});
}

TEST_F(HistorySavingNoticeTest, AKeyringThatDoesNotAnswerIsToldSoWithTryAgain) {
    launch();
    lockKeyring(keychain_status::notAvailable);
    copy(QStringLiteral("while away"));
    EXPECT_EQ(bannerTitle(), QStringLiteral("Copies are not being saved: the keyring does not answer"));
    EXPECT_EQ(tray->savingNoticeAction(), QStringLiteral("Try Again"));
    keychain->clearScripts();
    banners().runAction(HistorySavingNotice::bannerId);
    keychain->answerUnlockRequest();
    EXPECT_FALSE(bannerShown());
}

// Quitting with copies that could not be saved says so on the standard error, where whoever
// started the program looks.
TEST_F(HistorySavingNoticeTest, QuittingWithUnsavedCopiesSaysSoOnStandardError) {
    launch();
    lockKeyring();
    copy(QStringLiteral("lost"));
    QTemporaryFile captured;
    ASSERT_TRUE(captured.open());
    fflush(stderr);
    const int savedStderr = dup(STDERR_FILENO);
    dup2(captured.handle(), STDERR_FILENO);
    services->quit(nullptr);
    fflush(stderr);
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    QFile written(captured.fileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("copies of this session are not saved"));
}

} // namespace
} // namespace zelko
