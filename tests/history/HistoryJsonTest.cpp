#include "common/HistoryCorpus.h"
#include "foundation/Json.h"
#include "history/ClipboardEntry.h"
#include "history/ClipboardEntryFastReader.h"
#include "history/HistoryStoreFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace zelko;

namespace {

QByteArray documentBytes(const QList<ClipboardEntry>& entries) {
    QJsonArray array;
    for (const ClipboardEntry& entry : entries)
        array.append(entry.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Texts whose escapes and encodings differ most between writers.
QStringList awkwardTexts() {
    QString controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);
    QStringList texts{controls + QStringLiteral("\x7f\"\\/"),
                      QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDC00), // lone surrogates
                      QStringLiteral("end ") + QChar(0xD83D),
                      QStringLiteral("\u2028\u2029\u00a0\ufeff\uffff"),
                      QStringLiteral("\U0001F600\U0010FFFF"),
                      QStringLiteral("caf\u00e9 cafe\u0301 \u043d\u043e\u043c\u0435\u0440 \u4f1a\u8bae"),
                      QString()};
    // Runs of plain ASCII of every length before units that need care or lie at the edge of
    // plain ASCII, so that each falls in every place of the writer's blocks.
    for (const QString& odd :
         {QStringLiteral("\""), QStringLiteral("\\"), QStringLiteral("\n"), QStringLiteral("\x1f"),
          QStringLiteral("\x7f"), QStringLiteral("\u00e9"), QString(QChar(0xDC00))}) {
        QString text;
        for (int run = 0; run <= 17; ++run)
            text += QString(run, QLatin1Char(char('a' + run))) + odd;
        texts.append(text);
    }
    return texts;
}

} // namespace

// The history file is written value by value; its bytes are those of the QJsonDocument of the
// entries' JSON objects, for every kind of entry, text and number.
TEST(HistoryJsonWriter, WritesTheBytesOfTheJsonDocument) {
    QList<ClipboardEntry> entries = zelko::testing::entriesOfEveryKind();
    entries += corpus::HistoryCorpus(5).entries(400);
    const double dates[] = {0.0,
                            -0.0,
                            0.1,
                            -5.0,
                            820000000.0,
                            820000000.123456,
                            9007199254740992.0,
                            9007199254740994.0,
                            -9007199254740994.0,
                            1e16,
                            1e21,
                            1.5e-7,
                            5e-324,
                            1.7976931348623157e308};
    const QStringList texts = awkwardTexts();
    for (qsizetype i = 0; i < qsizetype(std::size(dates)); ++i) {
        ClipboardEntry::Fields fields = entries[i % entries.size()].fields();
        fields.id = QUuid::createUuid();
        fields.content = texts[i % texts.size()];
        fields.date = Date(dates[i]);
        fields.createdAt = Date(-dates[i]);
        fields.expiresAt = Date(dates[std::size(dates) - 1 - i]);
        fields.declaredContentKind = texts[(i + 1) % texts.size()];
        fields.sourceApp =
            ClipboardSourceApp{texts[(i + 2) % texts.size()], texts[(i + 3) % texts.size()],
                               ClipboardRemoteOrigin{std::nullopt, texts[(i + 4) % texts.size()],
                                                     texts[(i + 5) % texts.size()]}};
        fields.fileMetadata = ClipboardFileMetadata{texts[i % texts.size()],
                                                    std::nullopt,
                                                    QStringLiteral("public.data"),
                                                    i % 2 ? std::numeric_limits<qint64>::max()
                                                          : std::numeric_limits<qint64>::min(),
                                                    QStringLiteral("/tmp/x"),
                                                    std::nullopt,
                                                    std::nullopt,
                                                    i % 2 == 0,
                                                    i % 3 == 0,
                                                    false};
        entries.append(ClipboardEntry(std::move(fields)));
    }

    const QByteArray written = ClipboardEntry::listToJson(entries);
    EXPECT_EQ(written, documentBytes(entries));
    EXPECT_EQ(ClipboardEntry::listToJson({}), QByteArray("[]"));
    // Two writes of one list are the same bytes.
    EXPECT_EQ(ClipboardEntry::listToJson(entries), written);

    // Written in pieces, the same bytes again; a piece that cannot be written ends the writing.
    for (const qsizetype piece : {qsizetype(1), qsizetype(1000), qsizetype(1) << 24}) {
        QByteArray joined;
        EXPECT_TRUE(ClipboardEntry::writeListJson(entries, piece, [&](QByteArrayView bytes) {
            joined += bytes;
            return true;
        }));
        EXPECT_EQ(joined, written) << piece;
    }
    int pieces = 0;
    EXPECT_FALSE(ClipboardEntry::writeListJson(entries, 1000, [&](QByteArrayView) {
        ++pieces;
        return false;
    }));
    EXPECT_EQ(pieces, 1);
}

// Entries read from one file keep one copy of each source app, and every entry still has its
// own app to the last character: apps that are only canonically equal, or that differ in their
// remote origin, stay apart.
TEST(HistoryJsonReader, KeepsEachAppOnceWithItsExactCharacters) {
    const ClipboardSourceApp editor{QStringLiteral("Editor"), QStringLiteral("org.example.editor"),
                                    std::nullopt};
    const ClipboardSourceApp apps[] = {
        editor,
        {QStringLiteral("Caf\u00e9"), std::nullopt, std::nullopt},
        {QStringLiteral("Cafe\u0301"), std::nullopt, std::nullopt},
        {QStringLiteral("Editor"), std::nullopt, std::nullopt},
        {QStringLiteral("Editor"), QStringLiteral("org.example.editor"),
         ClipboardRemoteOrigin{std::nullopt, QStringLiteral("Phone"), QStringLiteral("iOS")}},
        {QStringLiteral("Editor"), QStringLiteral("org.example.editor"),
         ClipboardRemoteOrigin{std::nullopt, QStringLiteral("Tablet"), QStringLiteral("iOS")}},
    };
    QList<ClipboardEntry> entries;
    for (int i = 0; i < 60; ++i) {
        ClipboardEntry::Fields fields;
        fields.id = QUuid::createUuid();
        fields.content = QString::number(i);
        fields.date = Date(820000000.0 - i);
        if (i % 7 != 6)
            fields.sourceApp = apps[std::size_t(i) % std::size(apps)];
        entries.append(ClipboardEntry(std::move(fields)));
    }
    const QByteArray written = ClipboardEntry::listToJson(entries);
    const auto read = readEntryListFast(written);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), entries.size());
    EXPECT_EQ(ClipboardEntry::listToJson(*read), written);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& app = (*read)[i].sourceApp();
        ASSERT_EQ(app.has_value(), entries[i].sourceApp().has_value());
        if (!app)
            continue;
        EXPECT_EQ(app->name, entries[i].sourceApp()->name);
        EXPECT_EQ(app->bundleIdentifier, entries[i].sourceApp()->bundleIdentifier);
        EXPECT_EQ(app->remoteOrigin.has_value(), entries[i].sourceApp()->remoteOrigin.has_value());
        if (app->remoteOrigin) {
            EXPECT_EQ(app->remoteOrigin->deviceName, entries[i].sourceApp()->remoteOrigin->deviceName);
        }
    }
    // One copy: the first entry with the editor's app lends it to the later ones.
    EXPECT_EQ(&*(*read)[0].sourceApp(), &*(*read)[12].sourceApp());
}

TEST(HistoryJsonWriter, NumbersAndNestingAsTheDocumentWritesThem) {
    const double numbers[] = {0.5,
                              -0.0,
                              3.0,
                              1e300,
                              2e-308,
                              std::nan(""),
                              INFINITY,
                              -INFINITY,
                              12345678.9,
                              1.5,
                              -2.25,
                              1.0000000000000002,
                              0.9999999999999999,
                              123456789.98765432,
                              4503599627370495.5,
                              -820000000.000001,
                              9007199254740994.0,
                              -1e16};
    json::CompactWriter writer;
    writer.beginArray();
    QJsonArray array;
    for (const double number : numbers) {
        writer.value(number);
        array.append(number);
    }
    writer.beginObject();
    writer.key(QLatin1StringView("a"));
    writer.beginArray();
    writer.endArray();
    writer.key(QLatin1StringView("b"));
    writer.value(true);
    writer.endObject();
    array.append(QJsonObject{{QStringLiteral("a"), QJsonArray()}, {QStringLiteral("b"), true}});
    writer.endArray();
    EXPECT_EQ(writer.take(), QJsonDocument(array).toJson(QJsonDocument::Compact));
}

namespace {

// The entries as the JSON-object reader reads them; none where it refuses the input.
std::optional<QList<ClipboardEntry>> readThroughObjects(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<ClipboardEntry> entries;
    try {
        for (const QJsonValue& value : document.array()) {
            if (!value.isObject())
                return std::nullopt;
            entries.append(ClipboardEntry::fromJson(value.toObject()));
        }
    } catch (const JsonError&) {
        return std::nullopt;
    }
    return entries;
}

// Fields compared exactly (texts too), which entry equality does by canonical equivalence.
void expectSameEntries(const QList<ClipboardEntry>& a, const QList<ClipboardEntry>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i], b[i]);
        EXPECT_EQ(a[i].content(), b[i].content());
        EXPECT_EQ(a[i].date().secondsSinceReferenceDate(), b[i].date().secondsSinceReferenceDate());
    }
}

} // namespace

// The history file is read straight into entries; what that reader accepts it reads as the
// JSON-object reader does, and it leaves everything unusual to that reader.
TEST(HistoryJsonReader, ReadsAsTheObjectReaderDoes) {
    QList<ClipboardEntry> entries = zelko::testing::entriesOfEveryKind();
    entries += corpus::HistoryCorpus(6).entries(300);
    const QByteArray written = ClipboardEntry::listToJson(entries);
    const auto fast = readEntryListFast(written);
    ASSERT_TRUE(fast);
    expectSameEntries(*fast, *readThroughObjects(written));

    const QByteArray entry =
        R"({"id":"6B1F0C1E-2B6A-4E43-9D4B-2F7D1A0C9E11","date":1,"isPinned":false,"content":)";
    const QList<QByteArray> inputs{
        "",
        " ",
        "[]",
        " [ ] ",
        "{}",
        "[1]",
        "[" + entry + "\"a\"}]",
        "[" + entry + "\"a\",\"content\":\"b\"}]",                     // a key twice
        "[" + entry + "null}]",                                        // a required key null
        "[" + entry + "\"a\",\"createdAt\":null,\"sourceApp\":null}]", // optional nulls
        "[" + entry + "\"\\ud800\"}]",                                 // a lone surrogate
        "[" + entry + "\"\\ud83d\\ude00 \\u00e9\\n\"}]",               // escapes
        "[" + entry + "\"\xff\"}]",                                    // not UTF-8
        "[" + entry + "\"a\",\"c\\u006fntent\":\"b\"}]",               // an escaped key
        "[" + entry + "\"a\",\"extra\":[[[{\"x\":01}]]]}]",            // a bad unknown value
        "[" + entry + "\"a\",\"extra\":{\"deep\":[1,2,{\"x\":null}]}}]",
        "[" + entry + "\"a\"}] x",
        "[" + entry + "\"a\"}] ]",
        "[" + entry + "\"a\"} " + entry + "\"b\"}]", // no comma between entries
        "[" + entry + "\"a\"},]",                    // a comma before the end
        "[" + entry + "\"a\",}]",
        "[" + entry + "\"a\" \"isPinned\":true}]",
        "[" + entry + "\"a\"}",               // not closed
        "[" + entry + "\"a\\q\"}]",           // an unknown escape
        "[" + entry + "\"a\\u00e\"}]",        // a short one
        "[" + entry + "\"\\udc00\"}]",        // a lone low surrogate
        "[" + entry + "\"\\ud83d\\u0041\"}]", // a high one before no low one
        "[" + entry + "\"\\u00e9\\u00ff\\u0100 \\\" \\\\ \\/ \\b\\f\\r\\t\"}]",
        "[" + entry + "\"caf\xc3\xa9 \\u00ff\\n\\u0000\xc2\xa0\"}]", // Latin-1 beyond ASCII, raw and escaped
        "[" + entry + "\"\\\"a\\\"\"}," + entry + "\"b\\q\"}]",      // a bad escape after a good text
        "[" + entry + "\"a\",\"isPinned\":true}]",
        "[" + entry + "\"a\x01b\tc\"}]", // control characters as they are
        "[" + entry + "\"a\",\"date\":1,\"isPinned\":nul}]",
        "\xEF\xBB\xBF[" + entry + "\"a\"}]",
        "[" + entry + "\"a\",\"updatedAt\":1e3,\"deletedAt\":-0,\"expiresAt\":18446744073709551615}]",
        "[" + entry + "\"a\",\"updatedAt\":1e400}]",
        "[" + entry + "\"a\",\"updatedAt\":\"1\"}]",
        "[" + entry +
            R"("a","fileMetadata":{"displayName":"d","originalPath":"/p","isReferenceOnly":true,"isImage":false,"isVideo":false,"fileSizeBytes":1e3}}])",
        "[" + entry +
            R"("a","fileMetadata":{"displayName":"d","originalPath":"/p","isReferenceOnly":true,"isImage":false,"isVideo":false,"fileSizeBytes":1.5}}])",
        "[" + entry +
            R"("a","fileMetadata":{"displayName":"d","originalPath":"/p","isReferenceOnly":true,"isImage":false,"isVideo":false,"fileSizeBytes":9223372036854775807}}])",
        "[" + entry +
            R"("a","fileMetadata":{"displayName":"d","originalPath":"/p","isReferenceOnly":true,"isImage":false}}])",
        "[" + entry + R"("a","richTextMetadata":{"htmlData":"QUJD","rtfData":"QUJ"}}])",
        "[" + entry + R"("a","sourceApp":{"name":"n","remoteOrigin":{"deviceName":"d","platform":null}}}])",
        "[" + entry + R"("a","sourceApp":{"remoteOrigin":{"deviceName":"d"}}}])",
        R"([{"id":"not a uuid","date":1,"isPinned":false,"content":"a"}])",
        QByteArray(600, '[') + QByteArray(600, ']'),
        // What lies between two entries, within texts and deeper down.
        "[" + entry + "\"},{\\\"x\"}," + entry + "\"b\"}]",
        "[" + entry + "\"a\",\"extra\":[{\"x\":1},{\"y\":2}]}," + entry + "\"b\"}]",
        "[" + entry + "\"a\",\"sourceApp\":[{\"name\":\"n\"},{\"name\":\"m\"}]}]",
        "[" + entry + "\"a\"},{\"x\":1}]",
        "[" + entry + "\"a\"}," + entry + "\"b\"},{}]",
        "[" + entry + "\"a\"}," + entry + "\"b\"}]]",
        "[" + entry + "\"a\"}," + entry + "\"b\"" + "}],{\"" + entry + "\"c\"}]",
        " [" + entry + "\"a\"} , " + entry + "\"b\"},\n" + entry + "\"c\"} ] ",
    };
    for (const QByteArray& input : inputs) {
        SCOPED_TRACE(input.left(200).toStdString());
        const auto byObjects = readThroughObjects(input);
        const auto straight = readEntryListFast(input);
        if (!byObjects)
            EXPECT_FALSE(straight);
        else if (straight)
            expectSameEntries(*straight, *byObjects);
        // Either way the list reader gives what the object reader gives.
        if (byObjects)
            expectSameEntries(ClipboardEntry::listFromJson(input), *byObjects);
        else
            EXPECT_THROW(ClipboardEntry::listFromJson(input), JsonError);

        // Read where it lies, the same; bytes it gives up on are left for the other reader as
        // they were.
        const auto ownCopy = [&input] {
            QByteArray own;
            own.reserve(input.size() + ClipboardEntry::jsonReadPadding);
            own.append(input);
            return own;
        };
        QByteArray own = ownCopy();
        const auto inPlace = readEntryListFastInPlace(own);
        EXPECT_EQ(inPlace.has_value(), straight.has_value());
        if (inPlace && byObjects)
            expectSameEntries(*inPlace, *byObjects);
        if (!inPlace) {
            EXPECT_EQ(own, input);
        }
        if (byObjects)
            expectSameEntries(ClipboardEntry::listFromJson(ownCopy()), *byObjects);
        else
            EXPECT_THROW(ClipboardEntry::listFromJson(ownCopy()), JsonError);

        // Read in pieces down to one entry each, the same; given up, the bytes are as they were.
        for (const qsizetype piece : {1, 2, 70}) {
            SCOPED_TRACE(piece);
            QByteArray pieces = ownCopy();
            const auto inPieces = readEntryListFastInPlace(pieces, piece);
            EXPECT_EQ(inPieces.has_value(), straight.has_value());
            if (inPieces && byObjects)
                expectSameEntries(*inPieces, *byObjects);
            if (!inPieces) {
                EXPECT_EQ(pieces, input);
            }
        }
    }
}

// A document read in pieces gives the entries of the whole one, each app still read once.
TEST(HistoryJsonReader, ReadsInPiecesAsAtOnce) {
    QList<ClipboardEntry> entries = zelko::testing::entriesOfEveryKind();
    entries += corpus::HistoryCorpus(9).entries(500);
    // Lone surrogates are left to the other reader.
    QStringList texts = awkwardTexts();
    texts.removeIf([](const QString& text) { return !QStringView(text).isValidUtf16(); });
    for (qsizetype i = 0; i < texts.size(); ++i) {
        ClipboardEntry::Fields fields = entries[i].fields();
        fields.id = QUuid::createUuid();
        // What separates two entries, as texts hold it.
        fields.content = texts[i] + QStringLiteral("\"},{\"") + texts[i];
        entries.append(ClipboardEntry(std::move(fields)));
    }
    const QByteArray written = ClipboardEntry::listToJson(entries);
    const auto whole = readEntryListFast(written, written.size());
    ASSERT_TRUE(whole);
    expectSameEntries(*whole, entries);
    for (const qsizetype piece : {qsizetype(1), qsizetype(50), qsizetype(999), qsizetype(4096),
                                  written.size() - 1, written.size() + 1}) {
        SCOPED_TRACE(piece);
        QByteArray buffer;
        buffer.reserve(written.size() + ClipboardEntry::jsonReadPadding);
        buffer.append(written);
        const auto read = readEntryListFastInPlace(buffer, piece);
        ASSERT_TRUE(read);
        expectSameEntries(*read, *whole);
        EXPECT_EQ(ClipboardEntry::listToJson(*read), written);
        // An app met in an earlier piece is lent to the entries of later ones.
        QHash<QString, const ClipboardSourceApp*> apps;
        for (const ClipboardEntry& entry : *read) {
            if (!entry.sourceApp() || entry.sourceApp()->remoteOrigin)
                continue;
            const auto& bundle = entry.sourceApp()->bundleIdentifier;
            const QString key =
                entry.sourceApp()->name + (bundle ? QStringLiteral("|") + *bundle : QString());
            const ClipboardSourceApp* first = apps.value(key, &*entry.sourceApp());
            apps.insert(key, first);
            EXPECT_EQ(&*entry.sourceApp(), first);
        }
        EXPECT_GT(apps.size(), 1);
    }
}

// Read where they lie, the texts stay in the document's own buffer, one after the other, each
// ended with a zero byte as a QByteArray's data is; the entries keep them after the buffer's
// first holder lets it go.
TEST(HistoryJsonReader, KeepsTheTextsInTheDocumentsBuffer) {
    const QList<ClipboardEntry> entries = corpus::HistoryCorpus(8).entries(400);
    const QByteArray written = ClipboardEntry::listToJson(entries);
    QByteArray buffer;
    buffer.reserve(written.size() + ClipboardEntry::jsonReadPadding);
    buffer.append(written);
    const char* next = std::as_const(buffer).constData();
    const auto read = readEntryListFastInPlace(buffer);
    ASSERT_TRUE(read);
    qsizetype kept = 0;
    for (const ClipboardEntry& entry : *read) {
        const char* bytes = nullptr;
        qsizetype size = 0;
        entry.contentView().visit([&](auto text) {
            if constexpr (std::is_same_v<decltype(text), QLatin1StringView>) {
                bytes = text.data();
                size = text.size();
            }
        });
        if (!bytes)
            continue;
        EXPECT_EQ(bytes, next);
        EXPECT_EQ(bytes[size], '\0');
        next = bytes + size + 1;
        ++kept;
    }
    EXPECT_GT(kept, entries.size() / 2);
    buffer = QByteArray();
    expectSameEntries(*read, entries);
    EXPECT_EQ(ClipboardEntry::listToJson(*read), written);
}
