#pragma once

#include <QString>
#include <QUuid>
#include <optional>

namespace zelko {

// Parses exactly 36 characters of 8-4-4-4-12 hexadecimal digits, either case; nothing else.
std::optional<QUuid> parseUuid(const QString& text);
// The same, from Latin-1 characters.
std::optional<QUuid> parseUuid(QLatin1StringView text);
// The 36-character forms, without braces.
QString uuidUpperString(const QUuid& uuid);
QString uuidLowerString(const QUuid& uuid);

} // namespace zelko
