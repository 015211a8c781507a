#include "platform/linux/QtClipboardPasteboard.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

// Text that an application offers only as "text/plain;charset=...".
TEST(QtClipboardPasteboardText, DecodesByTheCharsetOfTheType) {
    struct Case {
        const char* type;
        QByteArray bytes;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {"text/plain;charset=utf-8", "caf\xc3\xa9", QStringLiteral("café")},
        {"text/plain; charset=\"UTF-8\"", "caf\xc3\xa9", QStringLiteral("café")},
        {"text/plain", "caf\xc3\xa9", QStringLiteral("café")},
        {"text/plain;charset=ISO-8859-1", "caf\xe9", QStringLiteral("café")},
        {"text/plain;charset=utf-16le", QByteArray("h\0i\0", 4), QStringLiteral("hi")},
        // Not guessed at: bytes that are not in the named set, or a set nobody knows.
        {"text/plain;charset=utf-8", "caf\xe9", std::nullopt},
        {"text/plain;charset=x-no-such-charset", "cafe", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(QtClipboardPasteboard::decodedText(QString::fromLatin1(c.type), c.bytes), c.text);
    }
}

} // namespace
} // namespace zelko
