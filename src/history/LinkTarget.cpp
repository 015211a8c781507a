/*
 * Trims an entry's text, tests that it has the form of a link and only then parses it strictly.
 */
#include "history/LinkTarget.h"

#include "foundation/Text.h"
#include "history/ClipboardContentKind.h"

namespace zelko {

std::optional<QUrl> linkTarget(const QString& content) {
    const QString trimmed = text::trimmedWhitespaceAndNewlines(content);
    if (!content_kind::looksLikeURL(trimmed))
        return std::nullopt;
    return QUrl(trimmed, QUrl::StrictMode);
}

} // namespace zelko
