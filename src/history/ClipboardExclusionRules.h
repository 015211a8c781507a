#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace zelko {

class UserDefaults;

// What the user keeps out of the history: large copies, file extensions and name patterns.
// Stored as JSON data under `clipboardExclusionRules`.
struct ClipboardExclusionRules {
    static constexpr const char* defaultsKey = "clipboardExclusionRules";
    static constexpr qint64 bytesPerMegabyte = 1048576;
    // The largest limit whose byte count fits a signed 64-bit integer; larger limits mean none.
    static constexpr qint64 largestUsableMegabytes = 8796093022207;

    // Megabytes of 1,048,576 bytes; absent, zero or negative means no limit.
    std::optional<qint64> maxItemSizeMegabytes{};
    QStringList excludedFileExtensions{};
    // "*" or "?" make a wildcard pattern matched against the whole name; else a piece of it.
    QStringList excludedNamePatterns{};

    // Nothing excluded.
    static ClipboardExclusionRules empty() { return {}; }

    // The limit in bytes; absent when there is no usable limit (including limits too large to
    // count in bytes).
    std::optional<qint64> sizeLimitBytes() const;
    // Whether a text is too large to capture (its UTF-8 bytes against the limit).
    bool exceedsSizeLimit(const QString& text) const;
    // Whether a file of this name (the last path component) and size is kept out.
    bool excludesFile(const QString& fileName, std::optional<qint64> sizeBytes) const;
    // Whether these rules can exclude nothing at all (lets the file filter skip size lookups).
    bool excludesNothing() const {
        return !maxItemSizeMegabytes && excludedFileExtensions.isEmpty() && excludedNamePatterns.isEmpty();
    }

    // The tokens of a settings field: split at "," and line breaks, trimmed, empties dropped.
    static QStringList tokens(const QString& text);

    // Throws JsonError when the JSON is not the rules' form.
    static ClipboardExclusionRules fromJson(const QByteArray& json);
    QByteArray toJson() const;

    friend bool operator==(const ClipboardExclusionRules&, const ClipboardExclusionRules&) = default;
};

// The stored rules; anything missing or unreadable gives the empty rules and is left as it is.
ClipboardExclusionRules loadExclusionRules(const UserDefaults& defaults);
void saveExclusionRules(UserDefaults& defaults, const ClipboardExclusionRules& rules);
// The file URLs the rules let through, in order. Sizes come from the file system; a size that
// cannot be read (a folder, a missing file) only skips the size test.
QList<QUrl> filterFilesByExclusionRules(const QList<QUrl>& fileURLs, const ClipboardExclusionRules& rules);

} // namespace zelko
