// The composition root hands out one popup that shows the shared history and is the history's
// Floating Paste.
#include "app/AppServices.h"
#include "capture/ClipboardViewModel.h"
#include "foundation/Scheduler.h"
#include "platform/Workspace.h"
#include "platform/memory/MemoryPasteboard.h"
#include "platform/memory/MemoryPlatformServices.h"
#include "platform/memory/MemoryPopupWindowHost.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "popup/HistoryPopupViewModel.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(PopupComposition, TheSharedPopupShowsTheSharedHistoryAndItsNewCopies) {
    AppServices services(makeMemoryPlatformServices());
    HistoryPopupViewModel& popup = services.popupViewModel();
    // Compares addresses: the popup must use the very same history object, not an equal one.
    EXPECT_EQ(popup.clipboardViewModel(), &services.clipboardViewModel());
    popup.toggle();
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.presentationMode(), HistoryPopupPresentationMode::standard);
    popup.toggle();
    EXPECT_FALSE(popup.isVisible());

    // The in-memory services are reached through reference casts, which throw if the services were
    // built with another kind.
    auto& pasteboard = dynamic_cast<MemoryPasteboard&>(services.pasteboard());
    pasteboard.simulateTextCopy(QStringLiteral("new copy"));
    // The clock moves only when told to, so the scheduled work that notices the copy and opens the
    // popup gets its turn here.
    dynamic_cast<ManualScheduler&>(services.scheduler()).advance(0.3);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.presentationMode(), HistoryPopupPresentationMode::floatingPaste);
    // Shut down while the popup and the services it refers to still exist.
    services.shutdown();
}

} // namespace
} // namespace zelko
