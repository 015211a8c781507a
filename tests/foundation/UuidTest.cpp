#include "foundation/Uuid.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(Uuid, ParsesOnlyTheStrict36CharacterForm) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"123e4567-e89b-12d3-a456-426614174000", true},    {"123E4567-E89B-12D3-A456-426614174000", true},
        {"{123e4567-e89b-12d3-a456-426614174000}", false}, {"123e4567e89b12d3a456426614174000", false},
        {"123e4567-e89b-12d3-a456-42661417400", false},    {"123e4567-e89b-12d3-a456-42661417400g", false},
        {"123e4567+e89b-12d3-a456-426614174000", false},   {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseUuid(QString::fromLatin1(c.text)).has_value(), c.valid) << c.text;
}

TEST(Uuid, WritesBothCases) {
    const auto uuid = *parseUuid(QStringLiteral("123e4567-E89B-12d3-a456-426614174000"));
    EXPECT_EQ(uuidLowerString(uuid), QStringLiteral("123e4567-e89b-12d3-a456-426614174000"));
    EXPECT_EQ(uuidUpperString(uuid), QStringLiteral("123E4567-E89B-12D3-A456-426614174000"));
}

} // namespace
} // namespace zelko
