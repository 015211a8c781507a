/*
 * Checks how key combinations are parsed from text and turned back into text, key caps and a
 * display form. Parsing accepts several spellings, while writing gives a single one.
 */
#include "platform/KeyCombination.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(KeyCombination, ReadsAndWritesTheLinuxForm) {
    struct Case {
        const char* text;
        const char* written; // nullptr: not readable
    };
    // Case and order of the modifiers don't matter on input, and Control, Meta and Mod1 become
    // Ctrl, Super and Alt. A repeated modifier, an unknown one or a missing key makes the text
    // unreadable.
    const Case cases[] = {
        {"Super+Shift+V", "Super+Shift+V"},
        {"shift+super+v", "Super+Shift+V"},
        {"Control+Alt+F12", "Ctrl+Alt+F12"},
        {"Meta+Mod1+space", "Super+Alt+space"},
        {"V", "V"},
        {"Shift+Shift+V", nullptr},
        {"Hyper+V", nullptr},
        {"Ctrl+", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto parsed = KeyCombination::fromText(QLatin1String(c.text));
        if (!c.written) {
            EXPECT_FALSE(parsed) << c.text;
            continue;
        }
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->toText(), QLatin1String(c.written));
    }
}

TEST(KeyCombination, CapsNameTheKeysAsPrinted) {
    const auto combination = KeyCombination::fromText(QStringLiteral("Super+Shift+V"));
    EXPECT_EQ(combination->capLabels(),
              (QStringList{QStringLiteral("Super"), QStringLiteral("Shift"), QStringLiteral("V")}));
    // The display form capitalises the key name, whereas toText() keeps "space" in lower case.
    EXPECT_EQ(KeyCombination::fromText(QStringLiteral("Ctrl+space"))->displayText(),
              QStringLiteral("Ctrl+Space"));
}

} // namespace
} // namespace zelko
