#pragma once

#include "history/ClipboardEntry.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace zelko {

class UserDefaults;

// Which entry Smart Paste pasted last in one application, and how often each entry was pasted
// there. Entries are known by their usage key (`smartPasteFingerprint`).
struct SmartPasteAppProfile {
    std::optional<QString> lastUsedFingerprint;
    QMap<QString, qint64> usageCounts;

    // Throws JsonError naming the key.
    static SmartPasteAppProfile fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    friend bool operator==(const SmartPasteAppProfile&, const SmartPasteAppProfile&) = default;
};

// The per-application statistic of Smart Paste pastes, kept as JSON text in the settings.
// It has no cap: profiles and counts only grow.
struct SmartPasteUsageStore {
    static inline const QString defaultsKey = QStringLiteral("smartPasteUsageStore");

    // Keyed by application identifier, trimmed.
    QMap<QString, SmartPasteAppProfile> appProfiles;

    static SmartPasteUsageStore fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    // The stored statistic; empty when absent, not text or unreadable (the stored value is left
    // for the next save to overwrite).
    static SmartPasteUsageStore loadSmartPasteUsage(const UserDefaults& defaults);
    void saveSmartPasteUsage(UserDefaults& defaults) const;
    // Counts a paste of `entries` (only the first counts) into the application, and saves.
    // Nothing happens for no entries or an application identifier that is empty once trimmed.
    void recordSmartPasteUsage(const QList<ClipboardEntry>& entries,
                               const std::optional<QString>& bundleIdentifier, UserDefaults& defaults);

    // The usage key: FNV-1a 64 of "file-content:<fingerprint>", "file:<original path>" or
    // "text:<content>".
    static QString smartPasteFingerprint(const ClipboardEntry& entry);

    friend bool operator==(const SmartPasteUsageStore&, const SmartPasteUsageStore&) = default;
};

} // namespace zelko
