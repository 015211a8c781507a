/*
 * Builds the sample history that the history tests save, reload and compare, and gives the fixture
 * raw access to the files on disk. The sample list is the same on each call, so a test can save
 * one copy and compare the reloaded list with a fresh one. Writing puts chosen bytes where a store
 * will look for its history before that store is made. Listing then shows what the store kept,
 * replaced or renamed beside it.
 */
#include "HistoryStoreFixture.h"

#include <QDir>

namespace zelko::testing {

// The order is part of the contract: the independent reader test picks entries by position, for
// example 4 for the image, 7 for the tombstone and 8 for the empty text. Add new kinds at the end,
// or adjust those indexes.
QList<ClipboardEntry> entriesOfEveryKind() {
    const auto uuid = [](const char* text) { return QUuid::fromString(QLatin1String(text)); };
    QList<ClipboardEntry> entries;

    ClipboardEntry::Fields pinned;
    pinned.id = uuid("6B1F0C1E-2B6A-4E43-9D4B-2F7D1A0C9E11");
    pinned.content =
        QStringLiteral("Pinned text with caf\u00e9, \u0441\u043b\u043e\u0432\u043e and \U0001F600");
    // The fractions .125, .5 and .75 are exact in binary, so a test can compare the dates read
    // back with plain equality.
    pinned.date = Date(800000000.125);
    pinned.createdAt = Date(799000000.5);
    pinned.updatedAt = Date(800000001.75);
    pinned.isPinned = true;
    pinned.sourceApp = ClipboardSourceApp{QStringLiteral("Text Editor"),
                                          QStringLiteral("org.gnome.TextEditor"), std::nullopt};
    entries.append(ClipboardEntry(pinned));

    ClipboardEntry::Fields link;
    link.id = uuid("0E2D8C55-7E0B-4C1B-8F47-9A3C6E2B1D22");
    link.content = QStringLiteral("https://example.org/path?q=1");
    link.date = Date(800000100.0);
    link.declaredContentKind = QStringLiteral("url");
    // 3600 seconds after the entry's own date.
    link.expiresAt = Date(800003700.0);
    entries.append(ClipboardEntry(link));

    ClipboardEntry::Fields rich;
    rich.id = uuid("A9E4B1F3-5C2D-4F6A-8B7E-1D0C3B2A4F33");
    rich.content = QStringLiteral("Bold words\r\nsecond line");
    // Unlike the fractions above, .333 has no exact binary form, so this date survives a reload
    // only if the JSON number is written with enough digits.
    rich.date = Date(800000200.333);
    // The HTML bytes hold a NUL and a byte that is not valid UTF-8. The explicit length of 19 (17
    // characters of markup and text plus these two) is needed because QByteArray would otherwise
    // stop at the NUL.
    rich.richTextMetadata =
        ClipboardRichTextMetadata{QByteArray("{\\rtf1\\ansi {\\b Bold} words}"), std::nullopt,
                                  QByteArray("<b>Bold</b> words\x00\xff", 19)};
    rich.sourceApp = ClipboardSourceApp{
        QStringLiteral("Notes"), std::nullopt,
        ClipboardRemoteOrigin{QStringLiteral("Notes"), QStringLiteral("Ana's phone"), QStringLiteral("iOS")}};
    entries.append(ClipboardEntry(rich));

    ClipboardEntry::Fields emptyHtml;
    emptyHtml.id = uuid("3C7A2E91-0B4D-4E8F-A6C5-9D1B7E3F2A44");
    emptyHtml.content = QStringLiteral("let x = 42;");
    emptyHtml.date = Date(800000300.0);
    // The last value is present but has no bytes, which is a different state from the nullopt in
    // the first place.
    emptyHtml.richTextMetadata = ClipboardRichTextMetadata{std::nullopt, QByteArray("rtfd"), QByteArray("")};
    emptyHtml.declaredContentKind = QStringLiteral("code");
    entries.append(ClipboardEntry(emptyHtml));

    ClipboardEntry::Fields image;
    image.id = uuid("F1D2C3B4-A596-4877-8899-AABBCCDDEE55");
    image.content = QStringLiteral("Screenshot.png");
    image.date = Date(800000400.0);
    // The size is 2^53 - 1, the top of the range in which a double still holds each integer
    // exactly, so a size that loses precision in JSON would show up here.
    image.fileMetadata = ClipboardFileMetadata{
        QStringLiteral("Screenshot.png"),
        QStringLiteral("png"),
        QStringLiteral("image/png"),
        qint64(9'007'199'254'740'991),
        QStringLiteral("/home/ana/Pictures/Screenshot.png"),
        QStringLiteral("Screenshot-1a2b3c.png"),
        QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"),
        false,
        true,
        false};
    entries.append(ClipboardEntry(image));

    ClipboardEntry::Fields reference;
    reference.id = uuid("11111111-2222-4333-8444-555555555566");
    reference.content = QStringLiteral("clip.mkv");
    reference.date = Date(800000500.0);
    // As many optional fields as possible are left out here, as the counterpart to the fully
    // filled image above.
    reference.fileMetadata = ClipboardFileMetadata{QStringLiteral("clip.mkv"),
                                                   std::nullopt,
                                                   std::nullopt,
                                                   std::nullopt,
                                                   QStringLiteral("/media/clip.mkv"),
                                                   std::nullopt,
                                                   std::nullopt,
                                                   true,
                                                   false,
                                                   true};
    entries.append(ClipboardEntry(reference));

    ClipboardEntry::Fields number;
    number.id = uuid("22222222-3333-4444-8555-666666666677");
    // The spaces at both ends are part of the content and have to come back untrimmed.
    number.content = QStringLiteral("  1 234,50  ");
    number.date = Date(800000600.0);
    entries.append(ClipboardEntry(number));

    ClipboardEntry::Fields tombstone;
    tombstone.id = uuid("33333333-4444-4555-9666-777777777788");
    tombstone.content = QStringLiteral("deleted text");
    tombstone.date = Date(800000700.0);
    // A deletion counts as an update too, so both dates carry the same moment.
    tombstone.updatedAt = Date(800000800.0);
    tombstone.deletedAt = Date(800000800.0);
    entries.append(ClipboardEntry(tombstone));

    ClipboardEntry::Fields empty;
    empty.id = uuid("44444444-5555-4666-a777-888888888899");
    empty.content = QString();
    // A negative value is a moment before the reference date of 2001, here 12.5 seconds before it.
    empty.date = Date(-12.5);
    entries.append(ClipboardEntry(empty));
    return entries;
}

// Creates the folder first, since no store may have saved yet. The ASSERT leaves just this
// function when it fails, so the calling test carries on. The bytes are flushed when the file
// object goes out of scope, before the caller can open a store.
void HistoryStoreFixture::writeFile(const QByteArray& bytes) const {
    QDir().mkpath(root());
    QFile file(historyPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The pattern ends in a wildcard, so it finds the history file itself and also copies set aside
// under a longer name. The result holds bare names without the folder, and is empty when the
// folder does not exist.
QStringList HistoryStoreFixture::historyFiles() const {
    return QDir(root()).entryList({HistoryStore::historyFileName() + QLatin1Char('*')}, QDir::Files,
                                  QDir::Name);
}

} // namespace zelko::testing
