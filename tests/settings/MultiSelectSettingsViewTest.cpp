/*
 * Checks a pane of two switches that keeps its state in a key store. A missing key is shown as its
 * default, off for one and on for the other, and opening the pane writes nothing. A toggle writes
 * the opposite of what is shown, and the getters follow the store.
 */
#include "settings/MultiSelectSettingsView.h"

#include "platform/memory/MemoryUserDefaults.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

const QString firstItemKey = QStringLiteral("pasteStackPastesFirstItemAutomatically");
const QString historyKey = QStringLiteral("multiSelectAddsPastedItemsToHistory");

TEST(MultiSelectSettingsView, AFreshInstallationShowsFirstItemOffAndHistoryOnAndStoresNothing) {
    MemoryUserDefaults defaults;
    MultiSelectSettingsView pane(defaults);
    pane.handleAppear();
    EXPECT_TRUE(pane.appeared());
    EXPECT_FALSE(pane.pasteStackPastesFirstItemAutomatically());
    EXPECT_TRUE(pane.multiSelectAddsPastedItemsToHistory());
    EXPECT_TRUE(defaults.keys().isEmpty());
}

TEST(MultiSelectSettingsView, AClickOnARowFlipsItsSettingOnceAndWritesTheKey) {
    struct Case {
        QString key;
        bool (MultiSelectSettingsView::*read)() const;
        bool initial;
    };
    const Case cases[] = {
        {firstItemKey, &MultiSelectSettingsView::pasteStackPastesFirstItemAutomatically, false},
        {historyKey, &MultiSelectSettingsView::multiSelectAddsPastedItemsToHistory, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        MemoryUserDefaults defaults;
        MultiSelectSettingsView pane(defaults);
        int changes = 0;
        QObject::connect(&pane, &MultiSelectSettingsView::settingsChanged, [&] { ++changes; });
        pane.toggleSetting(c.key);
        // No value is stored yet, so the first toggle starts from the default: history is shown as
        // true and false is written.
        EXPECT_EQ(defaults.boolValue(c.key), !c.initial);
        EXPECT_EQ((pane.*c.read)(), !c.initial);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(defaults.keys(), QStringList{c.key}) << "the other row is untouched";
        pane.toggleSetting(c.key);
        // The second toggle writes the first value back and does not remove the key.
        EXPECT_EQ(defaults.boolValue(c.key), c.initial);
    }
}

TEST(MultiSelectSettingsView, AValueWrittenElsewhereIsShownAndAnUnknownKeyChangesNothing) {
    MemoryUserDefaults defaults;
    MultiSelectSettingsView pane(defaults);
    // Written past the pane after it was built, so a value cached in the constructor would fail.
    defaults.setBool(firstItemKey, true);
    EXPECT_TRUE(pane.pasteStackPastesFirstItemAutomatically());
    pane.toggleSetting(QStringLiteral("smartPasteEnabled"));
    EXPECT_EQ(defaults.keys(), QStringList{firstItemKey});
}

} // namespace
} // namespace zelko
