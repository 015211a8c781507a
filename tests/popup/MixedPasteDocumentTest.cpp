// What a paste of texts and files puts on the X11 clipboard: HTML and the plain text that the
// clipboard watcher reads back.
#include "popup/MixedPasteDocument.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

// A text, a file and a text, with characters that need care in both forms: markup and a comma in
// the first text, a space in the file name.
MixedPastePayload objectsPayload() {
    MixedPastePayload payload;
    payload.representation = MixedPastePayload::Representation::PasteboardObjects{
        {QStringLiteral("a <b>, c"), QUrl::fromLocalFile(QStringLiteral("/home/u/x y.txt")),
         QStringLiteral("d")}};
    // Holds the texts without the path, so it differs from the plain text the tests expect and
    // cannot be mistaken for it.
    payload.textForCaptureSuppression = QStringLiteral("a <b>, c, d");
    return payload;
}

// Text is escaped for HTML. The link carries the percent-encoded URL and shows only the file name,
// while the plain text has the full local path with its space as it is.
TEST(MixedPasteDocumentTest, ObjectsBecomeOneDocumentWithFileLinksAndThePathsInThePlainText) {
    const auto document =
        MixedPasteDocument::from(objectsPayload(), PasteMode::standard, QStringLiteral(", "));
    EXPECT_EQ(document.plainText, QStringLiteral("a <b>, c, /home/u/x y.txt, d"));
    // An assertion rather than an expectation, because the optional is dereferenced next.
    ASSERT_TRUE(document.html);
    const QString html = QString::fromUtf8(*document.html);
    EXPECT_TRUE(
        html.contains(QStringLiteral("a &lt;b&gt;, c, <a href=\"file:///home/u/x%20y.txt\">x y.txt</a>, d")))
        << html.toStdString();
}

// The same objects are joined with the separator passed in, here a line break, and the path still
// appears in full.
TEST(MixedPasteDocumentTest, PlainTextModeWritesNoDocument) {
    const auto document =
        MixedPasteDocument::from(objectsPayload(), PasteMode::plainText, QStringLiteral("\n"));
    EXPECT_FALSE(document.html);
    EXPECT_EQ(document.plainText, QStringLiteral("a <b>, c\n/home/u/x y.txt\nd"));
}

// "No separator" runs texts together, never a path into its neighbours.
TEST(MixedPasteDocumentTest, WithoutASeparatorAPathStandsOnALineOfItsOwn) {
    MixedPastePayload payload;
    payload.representation = MixedPastePayload::Representation::PasteboardObjects{
        {QStringLiteral("ab"), QUrl::fromLocalFile(QStringLiteral("/s/a.txt")),
         QUrl::fromLocalFile(QStringLiteral("/s/b.png")), QStringLiteral("c")}};
    // With an empty separator, line breaks appear on both sides of a path and between two paths:
    // ab, /s/a.txt, /s/b.png and c take four lines.
    const auto document = MixedPasteDocument::from(payload, PasteMode::standard, QString());
    EXPECT_EQ(document.plainText, QStringLiteral("ab\n/s/a.txt\n/s/b.png\nc"));
    ASSERT_TRUE(document.html);
    EXPECT_TRUE(QString::fromUtf8(*document.html).contains(QStringLiteral("a.txt</a>\n<a href")));
}

// Ready-made HTML passes through byte for byte, and its own fallback text becomes the plain text.
// Plain text mode drops the HTML here as well.
TEST(MixedPasteDocumentTest, ARichPayloadKeepsItsDocumentAndFallback) {
    MixedPastePayload payload;
    payload.representation = MixedPastePayload::Representation::RichText{
        QByteArrayLiteral("<img src=\"data:\">"), QStringLiteral("t\nimg.png")};
    const auto document = MixedPasteDocument::from(payload, PasteMode::standard, QStringLiteral("\n"));
    // Comparing the optional with a value also fails when it is empty, so no separate check is
    // needed.
    EXPECT_EQ(document.html, QByteArrayLiteral("<img src=\"data:\">"));
    EXPECT_EQ(document.plainText, QStringLiteral("t\nimg.png"));
    EXPECT_FALSE(MixedPasteDocument::from(payload, PasteMode::plainText, QStringLiteral("\n")).html);
}

} // namespace
} // namespace zelko
