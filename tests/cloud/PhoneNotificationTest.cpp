/*
 * Checks how an item's text turns into a presentation (kind, preview and action) and how that
 * presentation is sealed for one user and key epoch. The first tests need no key and call the
 * presentation type directly. The later ones seal a payload, parse the returned JSON envelope and
 * open its sealed part again with the same key and associated data. The last test takes key and
 * epoch from the active context, which outlives a single call, so it clears that context before
 * and after use.
 */
#include "CloudTestSupport.h"

#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoCloudCryptoError.h"
#include "cloud/ZelkoLiveActivityPayloadCodec.h"
#include "cloud/ZelkoLiveActivityPresentation.h"
#include "foundation/Crypto.h"
#include "foundation/Json.h"

#include <QJsonDocument>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::cloudtest;
using P = ZelkoLiveActivityPresentation;

namespace {

P make(const QString& content, std::optional<QString> kind = std::nullopt) {
    return P::make(uuid(1), content, kind);
}

} // namespace

TEST(PhoneNotificationTest, LongItemsAreTextWithoutAction) {
    const P presentation = make(QString(3000, QLatin1Char('a')));
    EXPECT_EQ(presentation.itemKind, "text");
    EXPECT_FALSE(presentation.actionValue);
    EXPECT_EQ(*presentation.previewText, QString(159, QLatin1Char('a')) + QChar(0x2026));
    EXPECT_EQ(presentation.itemID, "00000000-0000-4000-8000-000000000001");

    // 2048 characters are not long, 2049 are; a long item with a recognised declared kind keeps it.
    const QString geo = QStringLiteral("geo:");
    // The prefix has 4 characters, so 2044 fillers give exactly 2048 and the prefix still counts;
    // 2045 give 2049 and the item falls to text.
    EXPECT_EQ(make(geo + QString(2048 - geo.size(), QLatin1Char('a'))).itemKind, "location");
    EXPECT_EQ(make(geo + QString(2049 - geo.size(), QLatin1Char('a'))).itemKind, "text");
    EXPECT_EQ(make("https://example.com").itemKind, "text"); // links are known only by their declared kind
    EXPECT_EQ(make(QString(3000, QLatin1Char('a')), "url").itemKind, "link");
    EXPECT_FALSE(make(QString(3000, QLatin1Char('a')), "url").actionValue);
    // The declared kind "number" is not a recognised one, so the item is treated as undeclared and
    // its length makes it text.
    EXPECT_EQ(make(QString(3000, QLatin1Char('a')), "number").itemKind, "text");
}

TEST(PhoneNotificationTest, DeclaredKindsDecideFirst) {
    // In the first six rows the declared kind wins, in either case, even over content that looks
    // like something else: a phone number declared as "files" is a file. The kinds "number" and
    // "text" settle nothing, so the last two rows are judged by their content.
    const struct {
        const char* declared;
        const char* content;
        const char* kind;
    } cases[] = {
        {"files", "+1 (555) 123-4567", "file"},
        {"file", "x", "file"},
        {"url", "hello", "link"},
        {"LINK", "hello", "link"},
        {"image", "x", "image"},
        {"Code", "mailto:a@b.co", "code"},
        {"number", "+1 (555) 123-4567", "phone"},
        {"text", "a@example.com", "email"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(make(c.content, QString::fromLatin1(c.declared)).itemKind, c.kind) << c.declared;
}

TEST(PhoneNotificationTest, DetectionAndActions) {
    // No kind is declared, so the text alone decides. The action of a phone number keeps the plus
    // sign and the digits: +1 (555) 123-4567 becomes tel:+15551234567. Dates are digits and
    // separators too but must not pass for phone numbers, and 91.5 is above the highest latitude,
    // 90, so that pair is no location.
    const struct {
        const char* content;
        const char* kind;
        std::optional<QString> action;
    } cases[] = {
        {"mailto:someone@example.com", "email", QStringLiteral("mailto:someone@example.com")},
        {"someone@example.com", "email", QStringLiteral("mailto:someone@example.com")},
        {"someone@example.c", "text", std::nullopt},
        {"+1 (555) 123-4567", "phone", QStringLiteral("tel:+15551234567")},
        {"tel:+15551234567", "phone", QStringLiteral("tel:+15551234567")},
        {"2024-05-01", "text", std::nullopt},
        {"2024/05/01", "text", std::nullopt},
        {"2024.05.01", "text", std::nullopt},
        {"555-1234@x", "text", std::nullopt},
        {"12345", "text", std::nullopt},
        {"37.7749, -122.4194", "location", std::nullopt},
        {"91.5;10", "text", std::nullopt},
        {"https://maps.apple.com/?ll=1,2", "location", QStringLiteral("https://maps.apple.com/?ll=1,2")},
        {"https://www.google.com/maps/place/x", "location",
         QStringLiteral("https://www.google.com/maps/place/x")},
        {"https://www.google.com/search?q=x", "text", std::nullopt},
        {"data:image/png;base64,AAAA", "image", std::nullopt},
        {"file:///home/user/a.txt", "file", std::nullopt},
        {"just some words", "text", std::nullopt},
    };
    for (const auto& c : cases) {
        const P presentation = make(QString::fromUtf8(c.content));
        EXPECT_EQ(presentation.itemKind, c.kind) << c.content;
        // A location row without an expected action is not compared, because bare coordinates do
        // get one: a maps link, which the next test takes apart.
        if (QString::fromLatin1(c.kind) != "location" || c.action) {
            EXPECT_EQ(presentation.actionValue, c.action) << c.content;
        }
    }
}

TEST(PhoneNotificationTest, GeoTextGetsAMapsLinkWithTheWholeText) {
    for (const QString& text : {QStringLiteral("geo:37.78,-122.42"), QStringLiteral("37.7749, -122.4194"),
                                QStringLiteral("geo:1,2;u=35")}) {
        const P presentation = make(text);
        EXPECT_EQ(presentation.itemKind, "location") << qPrintable(text);
        ASSERT_TRUE(presentation.actionValue) << qPrintable(text);
        const QUrl url(*presentation.actionValue);
        EXPECT_EQ(url.scheme(), "https");
        EXPECT_EQ(url.host(), "maps.apple.com");
        // Full decoding undoes the percent-encoding, so this compares the prefix, the space and
        // ";u=35" as well: the query carries the text itself, not the parsed numbers.
        EXPECT_EQ(QUrlQuery(url).queryItemValue("q", QUrl::FullyDecoded), text);
    }
    // Parsing drops the geo: prefix, accepts a comma or a semicolon between the numbers and
    // ignores spaces around them. A third part or a word gives no result.
    EXPECT_EQ(P::parseCoordinates("geo:37.78,-122.42"), std::make_pair(37.78, -122.42));
    EXPECT_EQ(P::parseCoordinates(" 1 ; 2 "), std::make_pair(1.0, 2.0));
    EXPECT_FALSE(P::parseCoordinates("1,2,3"));
    EXPECT_FALSE(P::parseCoordinates("1,x"));
    // A bare pair must be in range, and 91 is no latitude. With the geo: prefix, in either case,
    // no coordinates are needed.
    EXPECT_FALSE(P::looksLikeLocation("91,10"));
    EXPECT_TRUE(P::looksLikeLocation("GEO:somewhere"));
}

TEST(PhoneNotificationTest, LinksWithoutSchemeGetHttps) {
    EXPECT_EQ(make("example.com/page", "link").actionValue, "https://example.com/page");
    EXPECT_EQ(make("https://example.com", "link").actionValue, "https://example.com");
    EXPECT_EQ(make("FTP://files.example.com", "link").actionValue, "FTP://files.example.com");
    EXPECT_FALSE(make("localhost", "link").actionValue);
    EXPECT_FALSE(make("hello world", "link").actionValue);
}

TEST(PhoneNotificationTest, PreviewCollapsesWhitespace) {
    EXPECT_EQ(P::makePreviewText(" \n a  \n\n b \t"), "a b");
    EXPECT_FALSE(P::makePreviewText(" \r\n \t "));
    EXPECT_FALSE(P::makePreviewText(""));
    // A cut preview may end in a space before the ellipsis.
    const QString words = QString(158, QLatin1Char('x')) + " y z";
    // The text has 162 characters. The first 159 are the 158 x and the space after them, and the
    // ellipsis follows without another trim.
    EXPECT_EQ(*P::makePreviewText(words), QString(158, QLatin1Char('x')) + " " + QChar(0x2026));
    EXPECT_EQ(*P::makePreviewText(QString(159, QLatin1Char('x'))), QString(159, QLatin1Char('x')));
    // Characters are user-perceived: a flag counts once.
    const QString flag = QString::fromUtf8("\U0001F1EB\U0001F1F7");
    EXPECT_EQ(*P::makePreviewText(flag.repeated(200)), flag.repeated(159) + QChar(0x2026));
}

TEST(PhoneNotificationTest, ActionValuesAreLimitedTo512Bytes) {
    // Exactly 512 bytes still fit. A longer value is dropped as a whole, since a shortened address
    // would lead somewhere else.
    EXPECT_EQ(P::limitActionValue(QString(512, QLatin1Char('a'))), QString(512, QLatin1Char('a')));
    EXPECT_FALSE(P::limitActionValue(QString(600, QLatin1Char('a'))));
    EXPECT_FALSE(P::limitActionValue(QString(300, QChar(0x00e9)))); // 600 bytes in UTF-8
    EXPECT_FALSE(make("https://example.com/" + QString(600, QLatin1Char('a'))).actionValue);
}

TEST(PhoneNotificationTest, PresentationJsonLeavesAbsentFieldsOut) {
    const P presentation = make("just words");
    const QJsonObject object = presentation.toJson();
    // Text without an action leaves the key out, and fromJson must read the missing key as an
    // empty optional or the round trip below would differ.
    EXPECT_EQ(object.size(), 3);
    EXPECT_FALSE(object.contains("actionValue"));
    EXPECT_EQ(P::fromJson(object), presentation);
    EXPECT_THROW(P::fromJson(QJsonObject{{"itemID", "x"}}), JsonError);
}

TEST(PhoneNotificationTest, LabelsHaveTheirFixedLengths) {
    EXPECT_EQ(qstrlen(ZelkoLiveActivityPayloadCodec::presentationSalt), 40u);
    EXPECT_EQ(qstrlen(ZelkoLiveActivityPayloadCodec::presentationKeyInfo), 39u);
    EXPECT_EQ(qstrlen(ZelkoLiveActivityPayloadCodec::presentationLabel), 32u);
    EXPECT_EQ(ZelkoLiveActivityPayloadCodec::associatedData("user-1", 3, uuid(10)),
              "zelko.live-activity.presentation|1|user-1|3|00000000-0000-4000-8000-000000000010");
}

TEST(PhoneNotificationTest, SealingIsPinnedByATestVector) {
    const QByteArray syncKey(32, '\x11');
    // The labels are written out here instead of taken from the codec, so a changed constant fails
    // this comparison.
    EXPECT_EQ(ZelkoLiveActivityPayloadCodec::presentationKey(syncKey).toHex(),
              crypto::hkdfSha256(syncKey, "zelko.live-activity.presentation.salt.v1",
                                 "zelko.live-activity.presentation.key.v1", 32)
                  .toHex());
    ZelkoCloudPayload payload = samplePayload(1);
    payload.content = QStringLiteral("someone@example.com");
    const QString text =
        ZelkoLiveActivityPayloadCodec::seal(payload, "user-1", 4, syncKey, QByteArray(12, '\x22'));
    const auto envelope =
        ZelkoLiveActivityPayloadCodec::Envelope::fromJson(QJsonDocument::fromJson(text.toUtf8()).object());
    EXPECT_EQ(envelope.formatVersion, 1);
    EXPECT_EQ(envelope.encryptionEpoch, 4);
    EXPECT_EQ(envelope.itemID, "00000000-0000-4000-8000-000000000001");
    const QByteArray combined = QByteArray::fromBase64(envelope.sealedPresentation.toLatin1());
    // A change of a label, the key derivation or the associated data changes these bytes.
    EXPECT_EQ(crypto::sha256(combined).toHex().left(16), QByteArray("4f960add65fe4970"));
    // The associated data is rebuilt from the values given to seal. GCM authenticates it, so
    // another user, epoch or id would make this throw.
    const QByteArray opened = crypto::aesGcmOpen(
        ZelkoLiveActivityPayloadCodec::presentationKey(syncKey), crypto::SealedBox::fromCombined(combined),
        ZelkoLiveActivityPayloadCodec::associatedData("user-1", 4, payload.id));
    const P presentation = P::fromJson(QJsonDocument::fromJson(opened).object());
    EXPECT_EQ(presentation.itemKind, "email");
    EXPECT_EQ(presentation.actionValue, "mailto:someone@example.com");
}

TEST(PhoneNotificationTest, EverySealUsesAFreshNonce) {
    const QByteArray syncKey(32, '\x33');
    const ZelkoCloudPayload payload = samplePayload(2);
    const auto sealed = [&] {
        const QString text = ZelkoLiveActivityPayloadCodec::seal(payload, "u", 1, syncKey);
        return ZelkoLiveActivityPayloadCodec::Envelope::fromJson(
            QJsonDocument::fromJson(text.toUtf8()).object());
    };
    const auto first = sealed();
    const auto second = sealed();
    // Payload, key, user and epoch are the same for both, so only the nonce can make the results
    // differ. Repeating a nonce under one AES-GCM key would expose relations between the plain
    // texts.
    EXPECT_NE(first.sealedPresentation, second.sealedPresentation);
    // Both open without the nonce being handed over, so it travels inside the sealed box. Opening
    // the first one with epoch 2 instead of 1 must then fail authentication and throw.
    for (const auto& envelope : {first, second}) {
        const QByteArray opened = crypto::aesGcmOpen(
            ZelkoLiveActivityPayloadCodec::presentationKey(syncKey),
            crypto::SealedBox::fromCombined(QByteArray::fromBase64(envelope.sealedPresentation.toLatin1())),
            ZelkoLiveActivityPayloadCodec::associatedData("u", 1, payload.id));
        EXPECT_EQ(P::fromJson(QJsonDocument::fromJson(opened).object()),
                  P::make(payload.id, payload.content, std::nullopt));
    }
    // Another user or epoch does not open it.
    EXPECT_THROW(crypto::aesGcmOpen(ZelkoLiveActivityPayloadCodec::presentationKey(syncKey),
                                    crypto::SealedBox::fromCombined(
                                        QByteArray::fromBase64(first.sealedPresentation.toLatin1())),
                                    ZelkoLiveActivityPayloadCodec::associatedData("u", 2, payload.id)),
                 crypto::CryptoError);
}

TEST(PhoneNotificationTest, SealingNeedsTheActiveKeyOfTheUser) {
    const ZelkoCloudPayload payload = samplePayload(3);
    // A context left from earlier would let the call below succeed, so it is removed first.
    ZelkoCloudCrypto::clearActiveContext("phone-user");
    try {
        ZelkoCloudCrypto::sealLiveActivityPresentation(payload, "phone-user");
        FAIL() << "sealed without a key";
    } catch (const ZelkoCloudCryptoError& error) {
        EXPECT_EQ(error.kind(), ZelkoCloudCryptoError::Kind::keyUnavailable);
    }
    const QByteArray syncKey(32, '\x44');
    ZelkoCloudCrypto::setActiveContext("phone-user", 6, syncKey);
    // Neither key nor epoch is passed: both come from the context set for this user.
    const QString text = ZelkoCloudCrypto::sealLiveActivityPresentation(payload, "phone-user");
    ZelkoCloudCrypto::clearActiveContext("phone-user");
    const auto envelope =
        ZelkoLiveActivityPayloadCodec::Envelope::fromJson(QJsonDocument::fromJson(text.toUtf8()).object());
    EXPECT_EQ(envelope.encryptionEpoch, 6);
    EXPECT_NO_THROW(crypto::aesGcmOpen(
        ZelkoLiveActivityPayloadCodec::presentationKey(syncKey),
        crypto::SealedBox::fromCombined(QByteArray::fromBase64(envelope.sealedPresentation.toLatin1())),
        ZelkoLiveActivityPayloadCodec::associatedData("phone-user", 6, payload.id)));
}
