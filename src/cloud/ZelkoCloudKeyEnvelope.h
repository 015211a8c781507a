#pragma once

#include <QJsonObject>
#include <QString>

namespace zelko {

// The sync key of one epoch wrapped with the Recovery Key, as the sync server keeps it. Byte
// fields are standard Base64 text; their values are checked only when the envelope is opened.
struct ZelkoCloudKeyEnvelope {
    qint64 formatVersion = 1;
    QString kdf;
    QString cipher;
    qint64 encryptionEpoch = 0;
    QString salt;
    QString nonce;
    QString wrappedSyncKey;
    QString authTag;

    // All eight keys are required; throws JsonError naming the first bad key.
    static ZelkoCloudKeyEnvelope fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    bool operator==(const ZelkoCloudKeyEnvelope& other) const;
};

} // namespace zelko
