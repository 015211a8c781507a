/*
 * Checks the search for the key that types a given character, and the reverse, on fixed tables
 * that need no display. Tables for other layouts are made by changing a few keys of the US one.
 */
#include "platform/KeyboardLayout.h"
#include "platform/memory/TableKeyboardLayout.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

// The table maps a key code to the text that key types without modifiers; an empty expected value
// means that no key types the character.
struct LookupCase {
    const char* name;
    QMap<quint32, QString> table;
    QString character;
    std::optional<quint32> expected;
};

TEST(KeyboardLayoutTest, LookupTable) {
    const auto us = TableKeyboardLayout::usQwerty().levelZero;
    // The copy shares its data with the US table until the first write, so the changes below don't
    // reach it.
    QMap<quint32, QString> german = us;
    german[29] = QStringLiteral("z");
    german[52] = QStringLiteral("y");
    QMap<quint32, QString> french = us;
    french[24] = QStringLiteral("a");
    french[25] = QStringLiteral("z");
    french[38] = QStringLiteral("q");
    french[52] = QStringLiteral("w");
    french[10] = QStringLiteral("&");
    // Keys 55 and 94 both type "v" here, and the lookup must return 55.
    QMap<quint32, QString> twoKeys = us;
    twoKeys[94] = QStringLiteral("v");
    // The table holds "e" followed by a combining accent, while the search uses the single
    // character U+00E9. They match only if the comparison treats canonically equivalent text as
    // equal.
    QMap<quint32, QString> decomposed;
    decomposed[34] = QStringLiteral("e\u0301"); // é written decomposed
    decomposed[35] = QString();                 // a dead key types nothing

    const QList<LookupCase> cases{
        {"us v", us, QStringLiteral("v"), 55},
        {"us z", us, QStringLiteral("z"), 52},
        {"upper case finds the same key", us, QStringLiteral("V"), 55},
        {"de swaps z and y", german, QStringLiteral("z"), 29},
        {"de y", german, QStringLiteral("y"), 52},
        {"fr z", french, QStringLiteral("z"), 25},
        {"fr digit 1 is not typed at level 0", french, QStringLiteral("1"), std::nullopt},
        {"the lowest key wins", twoKeys, QStringLiteral("v"), 55},
        {"canonical equivalence", decomposed, QStringLiteral("\u00e9"), 34},
        {"upper case canonical", decomposed, QStringLiteral("\u00c9"), 34},
        {"no key types it", us, QStringLiteral("\u00df"), std::nullopt},
        {"empty text", us, QString(), std::nullopt},
        {"empty layout", {}, QStringLiteral("v"), std::nullopt},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The free function and the class must give the same answer for the same table.
        EXPECT_EQ(keyCodeForCharacterInLayout(c.table, c.character), c.expected);
        EXPECT_EQ(TableKeyboardLayout(c.table).keyCodeForCharacter(c.character), c.expected);
    }
}

TEST(KeyboardLayoutTest, CharacterForKeyCode) {
    const auto us = TableKeyboardLayout::usQwerty();
    EXPECT_EQ(us.characterForKeyCode(KeyCodes::fallbackV), QStringLiteral("v"));
    EXPECT_EQ(us.characterForKeyCode(KeyCodes::fallbackZ), QStringLiteral("z"));
    EXPECT_EQ(us.characterForKeyCode(KeyCodes::digit1), QStringLiteral("1"));
    EXPECT_EQ(us.characterForKeyCode(50), QString()); // Shift
}

} // namespace
} // namespace zelko
