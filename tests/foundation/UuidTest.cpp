/*
 * Checks that a UUID is read only from the hyphenated 36-character form, in either letter case,
 * and that it can be written back in both.
 */
#include "foundation/Uuid.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(Uuid, ParsesOnlyTheStrict36CharacterForm) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Some bad rows still have 36 characters, such as the one ending in "40-0", so a length check
    // alone would not reject them.
    const Case cases[] = {
        {"123e4567-e89b-12d3-a456-426614174000", true},    {"123E4567-E89B-12D3-A456-426614174000", true},
        {"{123e4567-e89b-12d3-a456-426614174000}", false}, {"123e4567e89b12d3a456426614174000", false},
        {"123e4567-e89b-12d3-a456-42661417400", false},    {"123e4567-e89b-12d3-a456-42661417400g", false},
        {"123e4567+e89b-12d3-a456-426614174000", false},   {"", false},
        {"123e4567-e89b-12d3-a456-4266141740-0", false},   {"123e4567-e89b-12d3-a456-42661417400\xff", false},
    };
    for (const auto& c : cases) {
        const auto fromText = parseUuid(QString::fromLatin1(c.text));
        const auto fromLatin1 = parseUuid(QLatin1StringView(c.text));
        EXPECT_EQ(fromText.has_value(), c.valid) << c.text;
        // Comparing the optionals also covers the bad rows, where both overloads must come back
        // empty.
        EXPECT_EQ(fromLatin1, fromText) << c.text;
        if (c.valid) {
            EXPECT_EQ(*fromText, QUuid::fromString(QLatin1StringView(c.text))) << c.text;
        }
    }
    // A full-width digit is a digit to Unicode, not to the form.
    EXPECT_FALSE(parseUuid(QStringLiteral("123e4567-e89b-12d3-a456-42661417400\uff10")));
}

TEST(Uuid, WritesBothCases) {
    // The input mixes cases, E89B beside 12d3, so neither writer can pass by echoing it.
    const auto uuid = *parseUuid(QStringLiteral("123e4567-E89B-12d3-a456-426614174000"));
    EXPECT_EQ(uuidLowerString(uuid), QStringLiteral("123e4567-e89b-12d3-a456-426614174000"));
    EXPECT_EQ(uuidUpperString(uuid), QStringLiteral("123E4567-E89B-12D3-A456-426614174000"));
}

} // namespace
} // namespace zelko
