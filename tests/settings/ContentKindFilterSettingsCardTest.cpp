/*
 * Checks how the settings card for content kinds turns three stored comma-separated strings
 * (order, visible kinds, favourites) into lists and writes them back. Tests put raw strings into
 * an in-memory defaults store, call the card, then compare both its answers and the strings left
 * behind. Card and test share that one store, so a string changed behind a live card has to show
 * in its next answer. While a drag runs, the card's order moves away from the stored one, and only
 * the drop brings the two together again.
 */
#include "settings/ContentKindFilterSettingsCard.h"

#include "SettingsTestSupport.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using K = ClipboardContentKind;

QString joined(const QList<K>& kinds) {
    return content_kind::joinedRawValues(kinds);
}

class CategoryCardTest : public SettingsLocaleTest {
protected:
    MemoryUserDefaults defaults;
    const QString orderKey = QString::fromLatin1(content_kind::filterOrderKey);
    const QString visibleKey = QString::fromLatin1(content_kind::filterVisibleKindsKey);
    const QString favoritesKey = QString::fromLatin1(content_kind::favoritesKey);
    std::optional<QString> stored(const QString& key) const { return defaults.stringValue(key); }
};

TEST_F(CategoryCardTest, LoadsTheOrderAsParsedWithoutWritingAnything) {
    struct Case {
        const char* stored;
        const char* order;
    };
    // Unknown and repeated names are dropped, then the missing kinds follow in default order:
    // "code,foo,code,files" gives code, files, then url, number, text. Names are not trimmed, so
    // in "text, number" the second one counts as unknown and number returns to its default place
    // after code.
    const Case cases[] = {
        {"", "url,code,number,text,files"},
        {"text,url", "text,url,code,number,files"},
        {"code,foo,code,files", "code,files,url,number,text"},
        {"text, number", "text,url,code,number,files"},
        {"text,number", "text,number,url,code,files"},
    };
    for (const auto& c : cases) {
        defaults.setString(orderKey, QString::fromUtf8(c.stored));
        ContentKindFilterSettingsCard card(defaults);
        EXPECT_EQ(joined(card.order()), QString::fromUtf8(c.order)) << c.stored;
        EXPECT_EQ(card.visibleKinds().size(), 5);
        EXPECT_EQ(stored(orderKey), QString::fromUtf8(c.stored));
        EXPECT_FALSE(defaults.contains(visibleKey));
    }
}

TEST_F(CategoryCardTest, VisibilityNeverHidesTheLastKindAndWritesInOrder) {
    ContentKindFilterSettingsCard card(defaults);
    // One switch writes both keys: the visible list without code, and the full order even though
    // no kind was moved.
    card.setFilterVisible(QStringLiteral("code"), false);
    EXPECT_EQ(stored(visibleKey), QStringLiteral("url,number,text,files"));
    EXPECT_EQ(stored(orderKey), QStringLiteral("url,code,number,text,files"));

    defaults.setString(visibleKey, QStringLiteral("bogus,nothing"));
    EXPECT_EQ(card.visibleKinds().size(), 5); // unrecognised: all visible

    defaults.setString(visibleKey, QStringLiteral("text"));
    // Text is the only visible kind, so hiding it is refused, while url can still be switched on.
    // The setter enforces this itself, whether or not the caller asked canToggleVisibility first.
    EXPECT_FALSE(card.canToggleVisibility(QStringLiteral("text")));
    EXPECT_TRUE(card.canToggleVisibility(QStringLiteral("url")));
    card.setFilterVisible(QStringLiteral("text"), false);
    EXPECT_EQ(stored(visibleKey), QStringLiteral("text"));
    EXPECT_TRUE(card.isFilterVisible(QStringLiteral("text")));
}

TEST_F(CategoryCardTest, FavouritesComeFirstInOrderListOrderAndToggle) {
    ContentKindFilterSettingsCard card(defaults);
    card.toggleFavorite(QStringLiteral("code"));
    card.toggleFavorite(QStringLiteral("url"));
    // Favourites are stored in the order they were toggled, but displayed in the order of the
    // order list, so url comes before code below.
    EXPECT_EQ(stored(favoritesKey), QStringLiteral("code,url"));
    EXPECT_EQ(joined(card.displayOrder()), QStringLiteral("url,code,number,text,files"));
    defaults.setString(orderKey, QStringLiteral("text,code,url"));
    EXPECT_EQ(joined(card.displayOrder()), QStringLiteral("code,url,text,number,files"));
    card.toggleFavorite(QStringLiteral("code"));
    EXPECT_EQ(stored(favoritesKey), QStringLiteral("url"));
    // A single toggle has to remove both copies of url and the empty pieces with them.
    defaults.setString(favoritesKey, QStringLiteral("url,url,,"));
    card.toggleFavorite(QStringLiteral("url"));
    // An empty optional never equals a QString, so the key must still be present after the last
    // favourite has gone.
    EXPECT_EQ(stored(favoritesKey), QString());
}

TEST_F(CategoryCardTest, ResetPutsBackOrderAndVisibilityButKeepsFavourites) {
    defaults.setString(orderKey, QStringLiteral("files,text"));
    defaults.setString(visibleKey, QStringLiteral("files"));
    defaults.setString(favoritesKey, QStringLiteral("number"));
    ContentKindFilterSettingsCard card(defaults);
    card.resetFilters();
    // Reset writes the complete default lists instead of removing the keys.
    EXPECT_EQ(stored(orderKey), QStringLiteral("url,code,number,text,files"));
    EXPECT_EQ(stored(visibleKey), QStringLiteral("url,code,number,text,files"));
    EXPECT_EQ(stored(favoritesKey), QStringLiteral("number"));
}

TEST_F(CategoryCardTest, ADraggedKindTakesTheTargetsPlace) {
    const QList<K> order{K::url, K::code, K::number, K::text, K::files};
    // The dragged kind ends at the index the target had before the move. Going down, url moves
    // from 0 to 2 and lands after number; going up, files moves from 4 to 1 and lands before code.
    EXPECT_EQ(joined(movingContentKind(order, K::url, K::number)),
              QStringLiteral("code,number,url,text,files"));
    EXPECT_EQ(joined(movingContentKind(order, K::files, K::code)),
              QStringLiteral("url,files,code,number,text"));
    EXPECT_EQ(movingContentKind(order, K::text, K::text), order);
}

TEST_F(CategoryCardTest, ADropStoresTheLiveOrderAndADragWithoutDropGoesBack) {
    ContentKindFilterSettingsCard card(defaults);
    card.beginDrag(QStringLiteral("url"));
    // Each row entered moves the kind within the live order, so the steps add up: code,url,number
    // after the first and code,number,url after the second.
    card.dragEntered(QStringLiteral("code"));
    card.dragEntered(QStringLiteral("number"));
    EXPECT_EQ(joined(card.order()), QStringLiteral("code,number,url,text,files"));
    EXPECT_FALSE(defaults.contains(orderKey)); // nothing written while passing over rows
    card.drop();
    EXPECT_EQ(stored(orderKey), QStringLiteral("code,number,url,text,files"));
    EXPECT_EQ(card.draggedKind(), std::nullopt);

    card.beginDrag(QStringLiteral("files"));
    card.dragEntered(QStringLiteral("code"));
    EXPECT_EQ(joined(card.order()), QStringLiteral("files,code,number,url,text"));
    card.endDragWithoutDrop();
    EXPECT_EQ(joined(card.order()), QStringLiteral("code,number,url,text,files"));
    EXPECT_EQ(card.draggedKind(), std::nullopt);
    // A later visibility switch writes only the order the user dropped.
    card.setFilterVisible(QStringLiteral("text"), false);
    EXPECT_EQ(stored(orderKey), QStringLiteral("code,number,url,text,files"));
}

} // namespace
} // namespace zelko
