#pragma once

#include "cloud/ZelkoCloudKeyEnvelope.h"
#include "foundation/Date.h"

#include <QJsonObject>
#include <QString>
#include <QUuid>
#include <optional>

namespace zelko {

// The account's end-to-end encryption state as a back end reports it.
struct ZelkoCloudEncryptionState {
    bool initialized = false;
    std::optional<qint64> activeEpoch;
    std::optional<ZelkoCloudKeyEnvelope> envelope;
    std::optional<bool> proofReady;
    std::optional<bool> canReinitialize;
    std::optional<Date> resetAt;

    // The fixed state that the CloudKit back end reports.
    static ZelkoCloudEncryptionState cloudKitFixedState();

    // The sync server's body; `resetAt` is ISO 8601 text. Throws JsonError.
    static ZelkoCloudEncryptionState fromJson(const QJsonObject& object);

    bool operator==(const ZelkoCloudEncryptionState& other) const = default;
};

// The sync server's compatibility verdict.
struct ZelkoCloudCompatibility {
    QString minimumCloudKitVersion;
    bool legacyBridgeRequired = false;
    qint64 outdatedDeviceCount = 0;

    static ZelkoCloudCompatibility fromJson(const QJsonObject& object); // throws JsonError

    bool operator==(const ZelkoCloudCompatibility& other) const;
};

// A Recovery Key about to be shown to the user; never leaves the process and is never logged.
struct ZelkoCloudRecoveryKeyPresentation {
    QUuid id;
    QString recoveryKey;
    qint64 encryptionEpoch = 0;
    bool requiresSaveConfirmation = false;

    // A presentation with a fresh random identity.
    static ZelkoCloudRecoveryKeyPresentation make(QString recoveryKey, qint64 encryptionEpoch,
                                                  bool requiresSaveConfirmation);

    bool operator==(const ZelkoCloudRecoveryKeyPresentation& other) const;
};

namespace cloudServerDate {
// The sync server's date text: ISO 8601 in UTC, with or without fractional seconds on reading,
// without them on writing. nullopt for anything else.
std::optional<Date> parse(const QString& text);
QString format(Date date);
} // namespace cloudServerDate

} // namespace zelko
