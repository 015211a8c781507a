/*
 * Fixes the exact hex text of the hash functions for known inputs, so a change of algorithm, text
 * encoding or formatting fails here.
 */
#include "foundation/Hashing.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(Hashing, Fnv1a64) {
    struct Case {
        QString text;
        const char* hash;
    };
    const Case cases[] = {
        {QStringLiteral("text:abc"), "a3a39fd61b0ccbe4"},
        // The offset basis itself.
        {QString(), "cbf29ce484222325"},
        {QStringLiteral("a"), "af63dc4c8601ec8c"},
        // Written without leading zeros.
        {QStringLiteral("text:100"), "340aed52f08fddf"},
    };
    // The last expected hash has 15 digits where the others have 16, so the text has no fixed
    // width to rely on.
    for (const auto& c : cases)
        EXPECT_EQ(fnv1a64HexString(c.text), QString::fromLatin1(c.hash)) << c.text.toStdString();
}

TEST(Hashing, Sha256Hex) {
    EXPECT_EQ(sha256HexString(QByteArray("abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(sha256HexString(QByteArray()),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    // Text is hashed as UTF-8, exactly as given (no normalisation).
    EXPECT_EQ(sha256HexOfText(QString::fromUtf8("caf\xc3\xa9")),
              QStringLiteral("850f7dc43910ff890f8879c0ed26fe697c93a067ad93a7d50f466a7028a9bf4e"));
    // Both strings show as the same word, but one ends in the bytes C3 A9 and the other in 65 CC
    // 81, so their hashes must differ.
    EXPECT_NE(sha256HexOfText(QString::fromUtf8("caf\xc3\xa9")),
              sha256HexOfText(QString::fromUtf8("cafe\xcc\x81")));
}

} // namespace
} // namespace zelko
