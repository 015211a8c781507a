#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelko {

class ClipboardEntry;
class UserDefaults;

// The category of an entry for filters, icons and sync. The declaration order is the order of
// every list of all kinds. Persisted as its raw value (the case name).
enum class ClipboardContentKind { url, code, number, text, files };

namespace content_kind {

inline constexpr const char* filterOrderKey = "clipboardContentKindFilterOrder";
inline constexpr const char* filterVisibleKindsKey = "clipboardContentKindFilterVisibleKinds";
inline constexpr const char* favoritesKey = "clipboardContentKindFavorites";

const QList<ClipboardContentKind>& allCases();
QString rawValue(ClipboardContentKind kind);
// Exact, case-sensitive.
std::optional<ClipboardContentKind> fromRawValue(const QString& rawValue);
// The localized title ("Links", "Code", ...).
QString title(ClipboardContentKind kind);
QColor accentColor(ClipboardContentKind kind);

// The kind an entry declares ("link"/"url", "code", "number", "file"/"files"/"image", "text",
// any letter case); none for no declaration or an unknown word.
std::optional<ClipboardContentKind> declaredKind(const ClipboardEntry& entry);
// The kind of an entry without a cache: declared, else files, else classified from its text.
ClipboardContentKind kindOf(const ClipboardEntry& entry);
// Classification of a text alone (trimmed first): url, number, code or text.
ClipboardContentKind classifyText(const QString& text);

bool looksLikeURL(const QString& text);
bool looksLikeNumber(const QString& text);
bool looksLikeCode(const QString& text);
// The heuristic score behind looksLikeCode (code from 6 up); for texts that are neither links
// nor numbers. Exposed so the weights can be checked.
int codeScore(const QString& trimmedText);

enum class MissingKinds { left, appended };
// Comma-separated raw values: unknown pieces and repeats dropped, pieces not trimmed; with
// `appended`, every kind not listed is appended in canonical order.
QList<ClipboardContentKind> parseList(const std::optional<QString>& text, MissingKinds missing);
// The visible kinds in the stored order.
QList<ClipboardContentKind> storedFilterKinds(const UserDefaults& defaults);
// What the filter bar shows: the stored filter kinds, favourites first.
QList<ClipboardContentKind> filterKinds(const UserDefaults& defaults);
QList<ClipboardContentKind> favoritesFirst(const QList<ClipboardContentKind>& kinds,
                                           const QString& favorites);
QString joinedRawValues(const QList<ClipboardContentKind>& kinds);

} // namespace content_kind

// The pieces of a text between "," characters, in order, without empty pieces and repeats
// (the first stays); pieces are not trimmed.
QStringList commaSeparatedItems(const QString& text);

} // namespace zelko
