#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zelko {

// The HTTP reason phrases that servers put where an error code or message belongs: "Bad
// Request", "Unauthorized", "Forbidden", "Not Found", "Conflict", "Too Many Requests", "Service
// Unavailable", "Internal Server Error". Compared exactly.
const QStringList& genericErrorPhrases();
bool isGenericErrorPhrase(const QString& text);

// A server's `message` as the user may see it: one line of plain text without control or
// format characters, at most `maximumLength` characters (cut with "…"). None when nothing
// readable is left, or when the text is a reason phrase or a bare error code (one word with an
// underscore, such as "invalid_request"): codes never reach the user as they are.
std::optional<QString> displayableServerMessage(const std::optional<QString>& message,
                                                qsizetype maximumLength = 200);

} // namespace zelko
