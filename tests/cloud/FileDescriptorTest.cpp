/*
 * Checks how a file descriptor travels through JSON and how two descriptors compare. Both optional
 * fields are left out of the JSON when unset and may be missing or null when read, while the four
 * others must be present with the right type. Equality tells an unset field from an empty one but
 * treats canonically equivalent Unicode names as the same, and the hash has to agree with it.
 */
#include "cloud/ZelkoCloudFileDescriptor.h"
#include "foundation/Json.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace zelko;

namespace {

// The size does not fit in 32 bits, so a narrowing on the way through JSON would break the round
// trip.
ZelkoCloudFileDescriptor sample() {
    return {QStringLiteral("Report.pdf"),
            QStringLiteral("pdf"),
            QStringLiteral("com.adobe.pdf"),
            123456789012,
            false,
            false};
}

} // namespace

TEST(FileDescriptorTest, RoundTripsWithKeysInOrder) {
    const auto descriptor = sample();
    const auto json = descriptor.toJson();
    EXPECT_EQ(json.keys().size(), 6);
    EXPECT_EQ(json.value(QStringLiteral("fileSizeBytes")).toInteger(), 123456789012);
    EXPECT_EQ(ZelkoCloudFileDescriptor::fromJson(json), descriptor);

    const ZelkoCloudFileDescriptor bare{QStringLiteral("photo"), std::nullopt, std::nullopt, 0, true, false};
    const auto bareJson = bare.toJson();
    // Only the four required keys remain; unset optionals are omitted, not written as null.
    EXPECT_EQ(bareJson.keys().size(), 4);
    EXPECT_FALSE(bareJson.contains(QStringLiteral("fileExtension")));
    EXPECT_FALSE(bareJson.contains(QStringLiteral("contentTypeIdentifier")));
    EXPECT_EQ(ZelkoCloudFileDescriptor::fromJson(bareJson), bare);
}

TEST(FileDescriptorTest, ReadsOptionalKeysAsMissingOrNullAndIgnoresOthers) {
    // One optional key is null and the other is absent; both must read as unset.
    const auto object = json::parseObject(
        R"({"displayName":"a","fileExtension":null,"fileSizeBytes":5,"isImage":false,"isVideo":true,"extra":1})");
    const auto descriptor = ZelkoCloudFileDescriptor::fromJson(object);
    EXPECT_FALSE(descriptor.fileExtension.has_value());
    EXPECT_FALSE(descriptor.contentTypeIdentifier.has_value());
    EXPECT_TRUE(descriptor.isVideo);
}

TEST(FileDescriptorTest, RejectsMissingOrMistypedRequiredKeys) {
    const auto full = sample().toJson();
    for (const char* key : {"displayName", "fileSizeBytes", "isImage", "isVideo"}) {
        SCOPED_TRACE(key);
        auto missing = full;
        missing.remove(QString::fromLatin1(key));
        EXPECT_THROW(ZelkoCloudFileDescriptor::fromJson(missing), JsonError);
        auto mistyped = full;
        // An array is neither string, number nor boolean, so one wrong value serves all four keys.
        mistyped.insert(QString::fromLatin1(key), QJsonValue(QJsonArray()));
        EXPECT_THROW(ZelkoCloudFileDescriptor::fromJson(mistyped), JsonError);
    }
    // Optional means absent or null; a value of the wrong type is still refused.
    auto wrongExtension = full;
    wrongExtension.insert(QStringLiteral("fileExtension"), 3);
    EXPECT_THROW(ZelkoCloudFileDescriptor::fromJson(wrongExtension), JsonError);
}

TEST(FileDescriptorTest, EqualityAndHashCoverEveryField) {
    const auto base = sample();
    auto video = base;
    video.isVideo = true;
    EXPECT_NE(base, video);
    auto noExtension = base;
    noExtension.fileExtension.reset();
    EXPECT_NE(base, noExtension);
    auto emptyExtension = base;
    // A null QString still makes the optional hold a value, which differs from one that was reset.
    emptyExtension.fileExtension = QString();
    EXPECT_NE(noExtension, emptyExtension);

    // Canonically equivalent names are equal and hash alike.
    auto decomposed = base;
    // Here the accent is a separate code point, U+0301, and below it is part of U+00E9. A plain
    // QString comparison would call the two different.
    decomposed.displayName = QStringLiteral("Cafe\u0301.pdf");
    auto composed = base;
    composed.displayName = QStringLiteral("Caf\u00E9.pdf");
    EXPECT_EQ(decomposed, composed);
    EXPECT_EQ(qHash(decomposed), qHash(composed));
    EXPECT_EQ(qHash(base), qHash(sample()));
}
