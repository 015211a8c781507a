/*
 * Tests the clipboard entry: its defaults, its JSON form, its equality, and the way its text is
 * kept. Most tests start from one of two builders, one giving the smallest JSON that can be read
 * and the other an entry with every optional part filled, and then change a single thing. Reading
 * is strict about required keys and value types, and its errors carry the path of the key at
 * fault. The last tests cover exact text storage and the canonical form, which is made late and
 * can be asked for by several threads at once.
 */
#include "history/ClipboardEntry.h"
#include "foundation/Json.h"
#include "foundation/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace zelko;

namespace {

// Upper case, the form in which ids are written, so written ids can be compared with it directly.
const QString kIdText = QStringLiteral("0F8E2C4A-1B3D-4E5F-8A9B-0C1D2E3F4A5B");

// Uses EXPECT because ASSERT needs a function that returns void. Text that is not an object is
// reported, and the caller then gets an empty object.
QJsonObject parse(const char* json) {
    const auto document = QJsonDocument::fromJson(QByteArray(json));
    EXPECT_TRUE(document.isObject()) << json;
    return document.object();
}

// Holds just the required keys; dropping one makes reading fail. The date's fraction, .25, is
// exact in binary, so tests can compare it for equality.
QJsonObject minimalObject() {
    QJsonObject o;
    o.insert(QStringLiteral("id"), kIdText);
    o.insert(QStringLiteral("content"), QStringLiteral("hello"));
    o.insert(QStringLiteral("date"), 700000000.25);
    o.insert(QStringLiteral("isPinned"), false);
    return o;
}

// Fills every optional part, including the nested ones, because the equality tests reach through
// them without checking. The id is new on each call, so two calls never give equal entries; a test
// that compares must keep one result.
ClipboardEntry fullEntry() {
    ClipboardFileMetadata file;
    file.displayName = QStringLiteral("Report.pdf");
    file.fileExtension = QStringLiteral("pdf");
    file.contentTypeIdentifier = QStringLiteral("application/pdf");
    file.fileSizeBytes = Q_INT64_C(9007199254740993); // beyond a double's exact range
    file.originalPath = QStringLiteral("/home/user/Report.pdf");
    file.mirroredFileName = QStringLiteral("report-1a2b3c.pdf");
    file.contentFingerprint = QStringLiteral("ab").repeated(32);
    file.isReferenceOnly = true;
    // The image and video flags differ, so swapping them while reading or writing would show up in
    // the round trip.
    file.isImage = false;
    file.isVideo = true;

    ClipboardRichTextMetadata rich;
    rich.rtfData = QByteArray("{\\rtf1 hi}");
    // The length is given because the data begins with a zero byte; without it the array would end
    // there and be empty.
    rich.rtfdData = QByteArray("\x00\x01\xff", 3);
    rich.htmlData = QByteArray("<b>hi</b>");

    ClipboardSourceApp app{
        QStringLiteral("Phone Notes"), QStringLiteral("com.example.notes"),
        ClipboardRemoteOrigin{QStringLiteral("Notes"), QStringLiteral("Ana's phone"), QStringLiteral("iOS")}};

    return ClipboardEntry(ClipboardEntry::Fields{.id = QUuid::createUuid(),
                                                 .content = QStringLiteral("Caf\u00e9 \u2603 \"quoted\"\n"),
                                                 .date = Date(700000000.123456),
                                                 .createdAt = Date(600000000.5),
                                                 .updatedAt = Date(700000001.75),
                                                 .deletedAt = Date(700000002),
                                                 .isPinned = true,
                                                 .declaredContentKind = QStringLiteral("files"),
                                                 .fileMetadata = file,
                                                 .richTextMetadata = rich,
                                                 .sourceApp = app,
                                                 .expiresAt = Date(800000000.0625)});
}

} // namespace

TEST(ClipboardEntryInit, AbsentCreatedAndUpdatedTakeTheDate) {
    const ClipboardEntry entry(QUuid::createUuid(), QStringLiteral("x"), Date(10));
    EXPECT_EQ(entry.createdAt(), Date(10));
    EXPECT_EQ(entry.updatedAt(), Date(10));

    // With createdAt given and updatedAt left out, the two part ways: 5 for the first, 10 for the
    // second.
    const ClipboardEntry created(QUuid::createUuid(), QStringLiteral("x"), Date(10), Date(5));
    EXPECT_EQ(created.createdAt(), Date(5));
    EXPECT_EQ(created.updatedAt(), Date(10)); // the date, not createdAt
}

TEST(ClipboardEntryInit, TombstoneAndFileTests) {
    ClipboardEntry entry(QUuid::createUuid(), QStringLiteral("x"), Date(10));
    EXPECT_FALSE(entry.isDeleted());
    EXPECT_FALSE(entry.isFileEntry());
    entry.setDeletedAt(Date(1e12)); // in the future still counts
    EXPECT_TRUE(entry.isDeleted());

    auto fields = entry.fields();
    // Metadata with nothing filled in still makes a file entry: its presence decides, not its
    // content.
    fields.fileMetadata = ClipboardFileMetadata{};
    EXPECT_TRUE(ClipboardEntry(fields).isFileEntry());
}

TEST(ClipboardEntryRichText, EmptinessCountsPresenceNotBytes) {
    ClipboardRichTextMetadata rich;
    EXPECT_TRUE(rich.isEmpty());
    // Assigning an empty array still sets the optional, so the metadata no longer counts as empty
    // although it holds no bytes.
    rich.htmlData = QByteArray();
    EXPECT_FALSE(rich.isEmpty());
}

TEST(ClipboardEntryJson, MinimalEntryReadsWithDefaults) {
    const auto entry = ClipboardEntry::fromJson(minimalObject());
    EXPECT_EQ(entry.id(), QUuid::fromString(kIdText));
    EXPECT_EQ(entry.content(), QStringLiteral("hello"));
    EXPECT_EQ(entry.date(), Date(700000000.25));
    // The JSON has neither createdAt nor updatedAt; both take the value of date as the entry is
    // read.
    EXPECT_EQ(entry.createdAt(), entry.date());
    EXPECT_EQ(entry.updatedAt(), entry.date());
    EXPECT_FALSE(entry.deletedAt());
    EXPECT_FALSE(entry.isPinned());
    EXPECT_FALSE(entry.declaredContentKind());
    EXPECT_FALSE(entry.fileMetadata());
    EXPECT_FALSE(entry.richTextMetadata());
    EXPECT_FALSE(entry.sourceApp());
    EXPECT_FALSE(entry.expiresAt());

    const QJsonObject written = entry.toJson();
    QStringList keys = written.keys();
    keys.sort();
    // Absent optionals are left out, not written as null. createdAt and updatedAt do appear
    // although the input lacked them, since reading has given them values.
    EXPECT_EQ(keys, (QStringList{"content", "createdAt", "date", "id", "isPinned", "updatedAt"}));
    EXPECT_EQ(written.value("id").toString(), kIdText); // upper case
    EXPECT_TRUE(written.value("date").isDouble());
    EXPECT_EQ(written.value("createdAt").toDouble(), 700000000.25);
}

TEST(ClipboardEntryJson, UpdatedAtFallsBackToDateNotCreatedAt) {
    auto o = minimalObject();
    // Only createdAt is added, so a fallback to the wrong field would show as 5 instead of
    // 700000000.25.
    o.insert("createdAt", 5.0);
    const auto entry = ClipboardEntry::fromJson(o);
    EXPECT_EQ(entry.createdAt(), Date(5));
    EXPECT_EQ(entry.updatedAt(), Date(700000000.25));
}

TEST(ClipboardEntryJson, NullOptionalsReadAsAbsent) {
    auto o = minimalObject();
    // These are the optional keys only. Null for a required key is an error, as the NullIsPinned
    // case below shows.
    for (const char* key : {"createdAt", "updatedAt", "deletedAt", "declaredContentKind", "fileMetadata",
                            "richTextMetadata", "sourceApp", "expiresAt"})
        o.insert(key, QJsonValue::Null);
    EXPECT_EQ(ClipboardEntry::fromJson(o), ClipboardEntry::fromJson(minimalObject()));
}

TEST(ClipboardEntryJson, LowerCaseIdReadsAndWritesUpper) {
    auto o = minimalObject();
    // Reading accepts either case, but writing uses one, so an id's text may change on its first
    // save while its value does not.
    o.insert("id", kIdText.toLower());
    const auto entry = ClipboardEntry::fromJson(o);
    EXPECT_EQ(entry.toJson().value("id").toString(), kIdText);
}

TEST(ClipboardEntryJson, UnknownKeysAreIgnored) {
    auto o = minimalObject();
    o.insert("futureField", QJsonArray{1, 2});
    EXPECT_EQ(ClipboardEntry::fromJson(o), ClipboardEntry::fromJson(minimalObject()));
}

TEST(ClipboardEntryJson, FullEntryRoundTrips) {
    const auto entry = fullEntry();
    // Goes through real bytes and not just the JSON object, so a loss of precision when numbers
    // are turned into text and back would be caught.
    const QByteArray bytes = QJsonDocument(entry.toJson()).toJson(QJsonDocument::Compact);
    const auto read = ClipboardEntry::fromJson(QJsonDocument::fromJson(bytes).object());
    EXPECT_EQ(read, entry);
    // This is 2^53 + 1. Passed through a double it would come back as 9007199254740992, so the
    // size has to stay an integer the whole way.
    EXPECT_EQ(read.fileMetadata()->fileSizeBytes, Q_INT64_C(9007199254740993));
    EXPECT_EQ(read.richTextMetadata()->rtfdData, QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(read.date().secondsSinceReferenceDate(), 700000000.123456);
}

TEST(ClipboardEntryJson, WrittenFormUsesNumbersAndBase64) {
    const QJsonObject o = fullEntry().toJson();
    const QJsonObject rich = o.value("richTextMetadata").toObject();
    // The bytes 00 01 FF split into the six-bit values 0, 0, 7 and 63, which give "AAH/". The
    // slash here and the plus below show the standard Base64 alphabet, not the URL-safe one.
    EXPECT_EQ(rich.value("rtfdData").toString(), QStringLiteral("AAH/"));
    EXPECT_EQ(rich.value("htmlData").toString(), QStringLiteral("PGI+aGk8L2I+"));
    // Dates are written as plain numbers of seconds, not as formatted text.
    EXPECT_TRUE(o.value("deletedAt").isDouble());
    EXPECT_TRUE(o.value("expiresAt").isDouble());
    const QJsonObject file = o.value("fileMetadata").toObject();
    EXPECT_EQ(file.value("isVideo"), QJsonValue(true));
    const QJsonObject origin = o.value("sourceApp").toObject().value("remoteOrigin").toObject();
    EXPECT_EQ(origin.value("deviceName").toString(), QStringLiteral("Ana's phone"));
}

TEST(ClipboardEntryJson, ListRoundTripsAndOneBadEntryFailsAll) {
    const QList<ClipboardEntry> entries{fullEntry(), ClipboardEntry::fromJson(minimalObject())};
    EXPECT_EQ(ClipboardEntry::listFromJson(ClipboardEntry::listToJson(entries)), entries);
    EXPECT_TRUE(ClipboardEntry::listFromJson("[]").isEmpty());

    // The second object has only an id. The valid first entry does not save the list: reading
    // throws and returns nothing, so a caller never gets a shortened list by mistake.
    QJsonArray array{fullEntry().toJson(), QJsonObject{{"id", kIdText}}};
    EXPECT_THROW(ClipboardEntry::listFromJson(QJsonDocument(array).toJson()), JsonError);
    // Unlike the decoding of app rules, which gives an empty list, bad input here throws. An empty
    // array is the valid way to say there are no entries.
    EXPECT_THROW(ClipboardEntry::listFromJson("not json"), JsonError);
    EXPECT_THROW(ClipboardEntry::listFromJson("{}"), JsonError);
    EXPECT_THROW(ClipboardEntry::listFromJson("[1]"), JsonError);
}

// One malformed input with the key path expected in the error. The name also becomes part of the
// test's name.
struct BadEntryCase {
    const char* name;
    const char* json;
    const char* key; // the key the error names
};

class ClipboardEntryBadJson : public ::testing::TestWithParam<BadEntryCase> {};

TEST_P(ClipboardEntryBadJson, FailsNamingTheKey) {
    const auto& c = GetParam();
    // A try block takes the place of EXPECT_THROW because the error's key is checked as well. FAIL
    // returns from the test, so a successful read can't go on to the catch.
    try {
        ClipboardEntry::fromJson(parse(c.json));
        FAIL() << "read succeeded";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.key(), QString::fromLatin1(c.key));
    }
}

// An entry's inner JSON without braces, joined to its neighbours as adjacent string literals. It
// omits isPinned, so each case can leave the key out or give it a bad value without a duplicate.
#define ENTRY_BASE R"("id":"0F8E2C4A-1B3D-4E5F-8A9B-0C1D2E3F4A5B","content":"x","date":1)"
// The same idea for file metadata: the three flags are missing and each case adds the ones it
// wants.
#define FILE_BASE R"("displayName":"a","originalPath":"/a")"

// Each case has one fault, so the key in the error can't depend on the order in which fields are
// read. Nested faults are named by the full path: leaving out deviceName gives
// "sourceApp.remoteOrigin.deviceName". Values are not converted, so 1 is no boolean, "1" is no
// date and 1.5 is no file size. An id in braces is refused although the UUID inside is well
// formed. The function at the end supplies the test names, which GoogleTest needs to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardEntryBadJson,
    ::testing::Values(
        BadEntryCase{"NoIsPinned", "{" ENTRY_BASE "}", "isPinned"},
        BadEntryCase{"NullIsPinned", "{" ENTRY_BASE R"(,"isPinned":null})", "isPinned"},
        BadEntryCase{"NoId", R"({"content":"x","date":1,"isPinned":false})", "id"},
        BadEntryCase{
            "BadId",
            R"({"id":"{0F8E2C4A-1B3D-4E5F-8A9B-0C1D2E3F4A5B}","content":"x","date":1,"isPinned":false})",
            "id"},
        BadEntryCase{"NoContent",
                     R"({"id":"0F8E2C4A-1B3D-4E5F-8A9B-0C1D2E3F4A5B","date":1,"isPinned":false})", "content"},
        BadEntryCase{
            "DateAsText",
            R"({"id":"0F8E2C4A-1B3D-4E5F-8A9B-0C1D2E3F4A5B","content":"x","date":"1","isPinned":false})",
            "date"},
        BadEntryCase{"PinAsNumber", "{" ENTRY_BASE R"(,"isPinned":1})", "isPinned"},
        BadEntryCase{"KindAsNumber", "{" ENTRY_BASE R"(,"isPinned":true,"declaredContentKind":3})",
                     "declaredContentKind"},
        BadEntryCase{"FileWithoutIsImage",
                     "{" ENTRY_BASE R"(,"isPinned":true,"fileMetadata":{)" FILE_BASE
                     R"(,"isReferenceOnly":true,"isVideo":false}})",
                     "fileMetadata.isImage"},
        BadEntryCase{"FileWithoutIsVideo",
                     "{" ENTRY_BASE R"(,"isPinned":true,"fileMetadata":{)" FILE_BASE
                     R"(,"isReferenceOnly":true,"isImage":false}})",
                     "fileMetadata.isVideo"},
        BadEntryCase{"FileWithoutIsReferenceOnly",
                     "{" ENTRY_BASE R"(,"isPinned":true,"fileMetadata":{)" FILE_BASE
                     R"(,"isImage":true,"isVideo":false}})",
                     "fileMetadata.isReferenceOnly"},
        BadEntryCase{"FractionalSize",
                     "{" ENTRY_BASE R"(,"isPinned":true,"fileMetadata":{)" FILE_BASE
                     R"(,"fileSizeBytes":1.5,"isReferenceOnly":true,"isImage":true,"isVideo":false}})",
                     "fileMetadata.fileSizeBytes"},
        BadEntryCase{"OriginWithoutDevice",
                     "{" ENTRY_BASE
                     R"(,"isPinned":true,"sourceApp":{"name":"A","remoteOrigin":{"appName":"B"}}})",
                     "sourceApp.remoteOrigin.deviceName"},
        BadEntryCase{"BadBase64", "{" ENTRY_BASE R"(,"isPinned":true,"richTextMetadata":{"htmlData":"@@@"}})",
                     "richTextMetadata.htmlData"},
        BadEntryCase{"SourceAppNotObject", "{" ENTRY_BASE R"(,"isPinned":true,"sourceApp":"A"})",
                     "sourceApp"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClipboardEntryEquality, ComparesEveryField) {
    const auto base = fullEntry();
    // Applies one change to a fresh copy of the fields and builds a new entry from it, so changes
    // do not add up and base stays as it was.
    auto differs = [&](auto change) {
        auto fields = base.fields();
        change(fields);
        return ClipboardEntry(fields) != base;
    };
    EXPECT_EQ(ClipboardEntry(base.fields()), base);
    EXPECT_TRUE(differs([](auto& f) { f.id = QUuid::createUuid(); }));
    EXPECT_TRUE(differs([](auto& f) { f.content += QLatin1Char('!'); }));
    // Doubles near 700000000 lie about 0.00000012 apart, so this step does change the value, and
    // equality must notice it: dates are compared without a tolerance.
    EXPECT_TRUE(differs([](auto& f) { f.date = f.date + 1e-6; }));
    EXPECT_TRUE(differs([](auto& f) { f.createdAt = Date(1); }));
    EXPECT_TRUE(differs([](auto& f) { f.updatedAt = Date(1); }));
    EXPECT_TRUE(differs([](auto& f) { f.deletedAt.reset(); }));
    EXPECT_TRUE(differs([](auto& f) { f.isPinned = false; }));
    EXPECT_TRUE(differs([](auto& f) { f.declaredContentKind.reset(); }));
    EXPECT_TRUE(differs([](auto& f) { f.fileMetadata->isImage = true; }));
    EXPECT_TRUE(differs([](auto& f) { f.fileMetadata->fileSizeBytes = 1; }));
    EXPECT_TRUE(differs([](auto& f) { f.richTextMetadata->rtfdData->append('x'); }));
    EXPECT_TRUE(differs([](auto& f) { f.sourceApp->remoteOrigin->platform.reset(); }));
    EXPECT_TRUE(differs([](auto& f) { f.expiresAt.reset(); }));

    ClipboardEntry changed = base;
    // The change is made to a copy. If the copy shared its state with base, both would change and
    // still compare equal.
    changed.setIsPinned(false);
    EXPECT_NE(changed, base);
}

TEST(ClipboardEntryEquality, TextsCompareByCanonicalEquivalence) {
    auto fields = fullEntry().fields();
    fields.content = QStringLiteral("Caf\u00e9");
    fields.sourceApp->name = QStringLiteral("R\u00e9sum\u00e9");
    const ClipboardEntry precomposed(fields);
    // Here the last letter is an "e" followed by a combining accent, five code units against four
    // above. Equality treats the two as the same text, so an equality check on entries can't show
    // that the exact code units were kept.
    fields.content = QStringLiteral("Cafe\u0301");
    fields.sourceApp->name = QStringLiteral("Re\u0301sume\u0301");
    EXPECT_EQ(ClipboardEntry(fields), precomposed);
}

// Texts are kept in Latin-1 when they fit and in UTF-16 otherwise; whichever way, they read
// back to the last code unit, compare the same, and are written as the same JSON.
TEST(ClipboardEntryText, EveryTextReadsBackAsGivenInWhicheverFormItIsKept) {
    // All 32 control characters, beginning with zero, which would cut the text short if a zero
    // were taken as its end, and which JSON has to escape.
    QString controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);
    // The texts lie on both sides of the storage boundary: U+00FF is the last character that fits
    // Latin-1 and U+0100 the first that does not. The last text ends in half a surrogate pair,
    // which is not valid UTF-16 but must still come back unchanged.
    const QStringList texts{QString(),
                            QStringLiteral(""),
                            QStringLiteral("plain words"),
                            controls + QStringLiteral("\x7f\u0080\u00a0\u00ff"),
                            QStringLiteral("Stra\u00dfe \u00b5 caf\u00e9 \u00c9T\u00c9"),
                            QStringLiteral("Cafe\u0301"), // decomposed: its canonical form differs
                            QStringLiteral("\u043d\u043e\u043c\u0435\u0440 \u0100"),
                            QStringLiteral("\U0001F600 and ") + QChar(0xD800)};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        ClipboardEntry::Fields fields;
        fields.id = QUuid::createUuid();
        fields.content = text;
        fields.date = Date(1000.0);
        const ClipboardEntry entry(fields);
        // Compared as strings, code unit by code unit, because equality between entries would
        // accept another spelling of the same text.
        EXPECT_EQ(entry.content(), text);
        EXPECT_EQ(entry.content().size(), text.size());
        EXPECT_EQ(entry.fields().content, text);
        EXPECT_EQ(entry.canonicalContent(), text::canonical(text));
        EXPECT_TRUE(QAnyStringView::equal(entry.contentView(), text));
        EXPECT_TRUE(QAnyStringView::equal(entry.canonicalContentView(), text::canonical(text)));
        EXPECT_EQ(entry.toJson().value(QStringLiteral("content")).toString(), text);
        // The list writer must give the same bytes as Qt's compact JSON, including escapes and key
        // order, whichever form the text is kept in.
        EXPECT_EQ(ClipboardEntry::listToJson({entry}),
                  QJsonDocument(QJsonArray{entry.toJson()}).toJson(QJsonDocument::Compact));
        EXPECT_EQ(ClipboardEntry::fromJson(entry.toJson()), entry);

        // Built from the Latin-1 bytes of a text that has them: the same entry.
        if (QtPrivate::isLatin1(text)) {
            // The fields still hold the text, so both sources describe the same content and the
            // entry must not depend on which one it was built from.
            const ClipboardEntry fromBytes(fields, text.toLatin1());
            EXPECT_EQ(fromBytes, entry);
            EXPECT_EQ(fromBytes.content(), text);
            EXPECT_EQ(ClipboardEntry::listToJson({fromBytes}), ClipboardEntry::listToJson({entry}));
        }
    }
}

// The canonical form is made on first use, by whichever thread asks first; entries are shared
// with the store's queue. Every thread and every copy sees the one form, whether the copy was
// made before or after it, and a copy that changes keeps the form of its unchanged text.
TEST(ClipboardEntryText, CanonicalFormMadeOnFirstUseIsTheSameForEveryThreadAndCopy) {
    // Each text has at least one character beyond Latin-1, so all of them are kept in UTF-16. They
    // cover combining accents, a surrogate pair and Hangul letters that can combine.
    const QStringList texts{QStringLiteral("Cafe\u0301 re\u0301sume\u0301"),
                            QStringLiteral("\u00e9t\u00e9 \u4e2d\u6587"), QStringLiteral("\U0001F600 plain"),
                            QStringLiteral("a\u0316\u0301 and \u1100\u1161")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString expected = text::canonical(text);
        ClipboardEntry::Fields fields;
        fields.id = QUuid::createUuid();
        fields.content = text;
        fields.date = Date(1000.0);
        const ClipboardEntry entry(fields);
        // This copy has to be made before anything asks for the canonical form, or the case of a
        // copy older than the form would go untested. The setter then makes it differ from the
        // original.
        ClipboardEntry copiedBefore = entry;
        copiedBefore.setIsPinned(true);

        std::vector<std::thread> threads;
        // Sized before the threads start, so the vector never moves its elements while they run.
        // Each thread writes only its own slot and needs no lock for it.
        std::vector<QString> seen(8);
        for (std::size_t i = 0; i < seen.size(); ++i)
            threads.emplace_back([&entry, &seen, i] { seen[i] = entry.canonicalContentView().toString(); });
        // All threads must finish before the results are read, and before entry and seen, which
        // they hold by reference, go out of scope.
        for (std::thread& thread : threads)
            thread.join();
        for (const QString& form : seen)
            EXPECT_EQ(form, expected);

        // Copied once the form exists, then changed in a field other than the text, which must
        // leave both the text and its form as they were.
        ClipboardEntry copiedAfter = entry;
        copiedAfter.setDeletedAt(Date(2000.0));
        // The casts give the pointers one type; without them the list would mix const and
        // non-const pointers and its element type could not be deduced.
        for (const ClipboardEntry* each : {&entry, static_cast<const ClipboardEntry*>(&copiedBefore),
                                           static_cast<const ClipboardEntry*>(&copiedAfter)}) {
            EXPECT_EQ(each->canonicalContent(), expected);
            EXPECT_TRUE(QAnyStringView::equal(each->canonicalContentView(), expected));
            EXPECT_EQ(each->content(), text);
        }
        // The new entry has not been asked for its canonical form, while the old one has. That
        // difference must not affect equality.
        EXPECT_EQ(ClipboardEntry(fields), entry);
    }
}
