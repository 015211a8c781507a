/*
 * Checks the text form of a recovery key in both directions. Formatting writes bytes as groups of
 * four characters, five bits to a character; decoding accepts the same key as people may type it,
 * with other separators, case or look-alike letters, and refuses the rest with invalidRecoveryKey.
 */
#include "cloud/ZelkoCloudCrypto.h"

#include <gtest/gtest.h>

using namespace zelko;
namespace cc = zelko::ZelkoCloudCrypto;

namespace {

// These 20 bytes are 160 bits, thus 32 characters. The first bytes, 0x40 0x41 0x42, start with the
// bit groups 01000 00001 00000 10100, the values 8, 1, 0 and 20, which are written 810M.
const QByteArray rawKey = QByteArray::fromHex("404142434445464748494a4b4c4d4e4f50515253");
const QString canonical = QStringLiteral("810M-4GT4-8N34-EJ29-995M-RKAE-9X85-2MJK");

// True only for an invalidRecoveryKey error. A key that decodes, or a crypto error of another
// kind, gives false.
bool rejects(const QString& text) {
    try {
        cc::decodeRecoveryKey(text);
    } catch (const ZelkoCloudCryptoError& error) {
        return error.kind() == ZelkoCloudCryptoError::Kind::invalidRecoveryKey;
    }
    return false;
}

} // namespace

TEST(RecoveryKeyTest, FormatsInGroupsOfFour) {
    EXPECT_EQ(cc::formatRecoveryKey(rawKey), canonical);
    EXPECT_EQ(cc::formatRecoveryKey(QByteArray(20, '\0')),
              QStringLiteral("0000-0000-0000-0000-0000-0000-0000-0000"));
    EXPECT_EQ(cc::formatRecoveryKey(QByteArray(20, '\xff')),
              QStringLiteral("ZZZZ-ZZZZ-ZZZZ-ZZZZ-ZZZZ-ZZZZ-ZZZZ-ZZZZ"));
    // Eight bits need two characters: 11111 is Z, and the remaining 111 is filled with zeros on
    // the right to 11100, value 28, which is W.
    EXPECT_EQ(cc::formatRecoveryKey(QByteArray(1, '\xff')), QStringLiteral("ZW"));
    EXPECT_EQ(cc::formatRecoveryKey(QByteArray()), QString());
    EXPECT_EQ(cc::formatRecoveryKey(rawKey).size(), 39);
}

TEST(RecoveryKeyTest, GeneratedKeysRoundTrip) {
    for (int i = 0; i < 20; ++i) {
        const auto bytes = cc::randomBytes(20);
        ASSERT_EQ(bytes.size(), 20);
        const auto text = cc::formatRecoveryKey(bytes);
        EXPECT_EQ(text.size(), 39);
        EXPECT_EQ(cc::decodeRecoveryKey(text), bytes);
    }
    EXPECT_NE(cc::randomBytes(32), cc::randomBytes(32));
    EXPECT_TRUE(cc::randomBytes(0).isEmpty());
}

TEST(RecoveryKeyTest, ReadsTypedText) {
    const struct {
        const char* name;
        QString typed;
    } cases[] = {
        {"canonical", canonical},
        {"lower case", canonical.toLower()},
        {"spaces", QStringLiteral("810M 4GT4 8N34 EJ29 995M RKAE 9X85 2MJK")},
        {"no separators", QStringLiteral("810M4GT48N34EJ29995MRKAE9X852MJK")},
        {"en dashes",
         QStringLiteral("810M\u20134GT4\u20138N34\u2013EJ29\u2013995M\u2013RKAE\u20139X85\u20132MJK")},
        {"minus signs and fullwidth hyphens",
         QStringLiteral("810M\u22124GT4\uFF0D8N34\u2212EJ29\uFF0D995M\u2014RKAE\u058A9X85\uFE632MJK")},
        {"lines", QStringLiteral("810M-4GT4-8N34-EJ29\r\n995M-RKAE-9X85-2MJK\n")},
        {"zero-width",
         QStringLiteral("810M\u200B4GT4\u20608N34\uFEFFEJ29\u00AD995M\u00A0RKAE\t9X85\u30002MJK")},
        {"O for zero, I and L for one", QStringLiteral("8IOM-4GT4-8N34-EJ29-995M-RKAE-9X85-2MJK")},
        {"lower-case look-alikes", QStringLiteral("8loM-4gt4-8n34-ej29-995m-rkae-9x85-2mjk")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cc::decodeRecoveryKey(c.typed), rawKey);
    }
}

TEST(RecoveryKeyTest, RejectsMalformedText) {
    const struct {
        const char* name;
        QString typed;
    } cases[] = {
        {"31 characters", QStringLiteral("810M-4GT4-8N34-EJ29-995M-RKAE-9X85-2MJ")},
        {"33 characters", QStringLiteral("810M-4GT4-8N34-EJ29-995M-RKAE-9X85-2MJKA")},
        {"U", QStringLiteral("810M-4GT4-8N34-EJ29-995M-RKAE-9X85-2MJU")},
        {"period", QStringLiteral("810M.4GT4-8N34-EJ29-995M-RKAE-9X85-2MJK")},
        {"underscore", QStringLiteral("810M_4GT4-8N34-EJ29-995M-RKAE-9X85-2MJK")},
        {"accented letter", QStringLiteral("810M-4GT4-8N34-EJ29-995M-RKAE-9X85-2MJ\u00E9")},
        {"empty", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(rejects(c.typed));
    }
}

TEST(RecoveryKeyTest, NormalisationUpperCasesBeforeTheAsciiTest) {
    // Sharp s upper-cases to "SS", which is ASCII, and is then judged by the alphabet and length.
    EXPECT_EQ(cc::normalizeRecoveryKey(QStringLiteral("a\u00DFb")), QStringLiteral("ASSB"));
    // The typed text has 31 characters and reaches 32 when the sharp s becomes SS, so it decodes.
    // In the next check 32 typed characters become 33 and are refused.
    EXPECT_EQ(cc::decodeRecoveryKey(QStringLiteral("810M-4GT4-8N34-EJ29-995M-RKAE-9X85-2M\u00DF")),
              cc::decodeRecoveryKey(QStringLiteral("810M-4GT4-8N34-EJ29-995M-RKAE-9X85-2MSS")));
    EXPECT_TRUE(rejects(QStringLiteral("810M-4GT4-8N34-EJ29-995M-RKAE-9X85-2MJ\u00DF")));
    EXPECT_TRUE(cc::containsNonASCIIScalar(QStringLiteral("a\u00E9")));
    EXPECT_FALSE(cc::containsNonASCIIScalar(QStringLiteral("abc")));
    // Separators and invisible characters go, but the case stays: upper-casing is not part of this
    // step.
    EXPECT_EQ(cc::recoveryKeyScalars(QStringLiteral(" a-\u2013b\u200B")), (QList<char32_t>{U'a', U'b'}));
    EXPECT_EQ(cc::recoveryKeyDigitValue(U'O'), 0);
    EXPECT_EQ(cc::recoveryKeyDigitValue(U'L'), 1);
    EXPECT_EQ(cc::recoveryKeyDigitValue(U'Z'), 31);
    EXPECT_FALSE(cc::recoveryKeyDigitValue(U'U').has_value());
}
