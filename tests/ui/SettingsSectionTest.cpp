/*
 * Pins the order of the settings sections, the key, title and symbol behind them, and the catalog
 * that answers by string key. A new section has to enter the expected sidebar list and the counts
 * below.
 */
#include "ui/SettingsSection.h"
#include "ui/ZelkoSymbolItem.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(SettingsSectionTest, SidebarListsEverySectionButTheAccountInOrder) {
    using S = SettingsSection;
    EXPECT_EQ(sidebarSections(),
              (QList<S>{S::General, S::Customization, S::MultiSelect, S::FieldSense, S::SmartPaste,
                        S::FloatingPaste, S::ZelkoCloud, S::FlushData, S::About}));
    // The account holds index 6, which in the sidebar list belongs to ZelkoCloud, so an index into
    // one list does not fit the other.
    EXPECT_EQ(allSettingsSections().size(), 10);
    EXPECT_EQ(allSettingsSections().at(6), S::ZelkoAccount);
}

TEST(SettingsSectionTest, EverySectionHasTitleSymbolAndKey) {
    QStringList keys;
    for (SettingsSection section : allSettingsSections()) {
        const QString key = settingsSectionKey(section);
        SCOPED_TRACE(key.toStdString());
        EXPECT_FALSE(settingsSectionTitle(section).isEmpty());
        EXPECT_TRUE(ZelkoSymbolItem::isKnownSymbol(settingsSectionSystemImage(section)));
        EXPECT_EQ(settingsSectionFromKey(key), section);
        keys.append(key);
    }
    // Two sections sharing a key would leave fewer than 10.
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 10);
    EXPECT_EQ(settingsSectionTitle(SettingsSection::ZelkoAccount), "Zelko Account");
    EXPECT_EQ(settingsSectionSystemImage(SettingsSection::FlushData), "externaldrive.badge.timemachine");
    EXPECT_EQ(settingsSectionFromKey("nonsense"), std::nullopt);
}

TEST(SettingsSectionTest, CatalogForViews) {
    SettingsSectionCatalog catalog;
    EXPECT_EQ(catalog.sidebarKeys().size(), 9);
    EXPECT_FALSE(catalog.sidebarKeys().contains("zelkoAccount"));
    EXPECT_EQ(catalog.systemImage("zelkoCloud"), "cloud");
    // An unknown key gives an empty title, not an error.
    EXPECT_EQ(catalog.title("unknown"), "");
}

} // namespace
} // namespace zelko
