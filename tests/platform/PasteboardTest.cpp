#include "platform/memory/MemoryPasteboard.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(PasteboardContent, WritesTextsAndFilesInOrder) {
    const QList<PasteboardObject> objects{QStringLiteral("A, B"), QUrl::fromLocalFile("/home/u/c d.png"),
                                          QStringLiteral("D")};
    const auto content = PasteboardContent::forObjects(objects);
    EXPECT_EQ(content.get(PasteboardType::string), QByteArray("A, B\n/home/u/c d.png\nD"));
    EXPECT_EQ(content.get(PasteboardType::fileURL), QByteArray("file:///home/u/c%20d.png\r\n"));
    EXPECT_EQ(content.get(PasteboardType::gnomeCopiedFiles), QByteArray("copy\nfile:///home/u/c%20d.png"));

    const auto textOnly = PasteboardContent::forObjects({QStringLiteral("x")});
    EXPECT_FALSE(textOnly.get(PasteboardType::fileURL).has_value());
}

TEST(PasteboardContent, ParsesUriLists) {
    struct Case {
        QByteArray input;
        int count;
    };
    const Case cases[] = {
        {"file:///a\r\nfile:///b%20c\r\n", 2},
        {"# comment\nfile:///a\n", 1},
        {"", -1},
        {"\n\n", -1},
    };
    for (const auto& c : cases) {
        const auto urls = PasteboardContent::parseFileURLs(c.input);
        if (c.count < 0)
            EXPECT_FALSE(urls.has_value()) << c.input.constData();
        else
            ASSERT_EQ(urls ? urls->size() : -1, c.count) << c.input.constData();
    }
    EXPECT_EQ(PasteboardContent::parseFileURLs("file:///b%20c")->first().toLocalFile(),
              QStringLiteral("/b c"));
}

TEST(PasteboardContent, NormalizesOwnerTypeNames) {
    EXPECT_EQ(PasteboardContent::normalizedType("text/plain;charset=utf-8"), PasteboardType::string);
    EXPECT_EQ(PasteboardContent::normalizedType("UTF8_STRING"), PasteboardType::string);
    EXPECT_EQ(PasteboardContent::normalizedType("application/rtf"), PasteboardType::rtf);
    EXPECT_EQ(PasteboardContent::normalizedType("text/html;charset=utf-8"), PasteboardType::html);
    EXPECT_EQ(PasteboardContent::normalizedType("image/png"), PasteboardType::png);
}

TEST(MemoryPasteboard, CountsEveryChangeAndLogsWrites) {
    MemoryPasteboard pasteboard;
    pasteboard.simulateTextCopy(QStringLiteral("hello"));
    EXPECT_EQ(pasteboard.changeCount(), 1);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("hello"));

    pasteboard.clearContents();
    EXPECT_TRUE(pasteboard.setString(QStringLiteral("mine")));
    EXPECT_EQ(pasteboard.changeCount(), 3);
    ASSERT_EQ(pasteboard.writeLog().size(), 1);

    pasteboard.setFailsWrites(true);
    pasteboard.clearContents();
    EXPECT_FALSE(pasteboard.setString(QStringLiteral("refused")));
    EXPECT_FALSE(pasteboard.string().has_value());
}

TEST(MemoryPasteboard, ReadsOnlyLocalFileURLs) {
    MemoryPasteboard pasteboard;
    pasteboard.simulateFilesCopy(
        {QUrl(QStringLiteral("https://example.com/x")), QUrl::fromLocalFile("/tmp/a")});
    ASSERT_TRUE(pasteboard.fileURLs().has_value());
    EXPECT_EQ(pasteboard.fileURLs()->size(), 1);
    pasteboard.simulateFilesCopy({QUrl(QStringLiteral("https://example.com/x"))});
    EXPECT_FALSE(pasteboard.fileURLs().has_value());
}

} // namespace
} // namespace zelko
