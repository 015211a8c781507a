/*
 * Turns a clipboard payload into the encrypted JSON text meant for a phone. The payload is reduced
 * to a presentation, written as compact JSON and sealed with AES-GCM under a key derived from the
 * sync key. The user, epoch and item are bound in as associated data, and the result is wrapped in
 * an envelope.
 */
#include "cloud/ZelkoLiveActivityPayloadCodec.h"

#include "cloud/ZelkoCloudPayload.h"
#include "cloud/ZelkoLiveActivityPresentation.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Crypto.h"
#include "foundation/Json.h"
#include "foundation/Uuid.h"

#include <QJsonDocument>

namespace zelko {

ZelkoLiveActivityPayloadError::ZelkoLiveActivityPayloadError(Kind kind)
    : ZelkoError(appLocalizedString(QStringLiteral("The phone notification could not be prepared."))),
      m_kind(kind) {}

namespace ZelkoLiveActivityPayloadCodec {

QJsonObject Envelope::toJson() const {
    QJsonObject object;
    object.insert(QStringLiteral("formatVersion"), formatVersion);
    object.insert(QStringLiteral("encryptionEpoch"), encryptionEpoch);
    object.insert(QStringLiteral("itemID"), itemID);
    object.insert(QStringLiteral("sealedPresentation"), sealedPresentation);
    return object;
}

Envelope Envelope::fromJson(const QJsonObject& object) {
    Envelope envelope;
    envelope.formatVersion = json::requireInt64(object, QStringLiteral("formatVersion"));
    envelope.encryptionEpoch = json::requireInt64(object, QStringLiteral("encryptionEpoch"));
    envelope.itemID = json::requireString(object, QStringLiteral("itemID"));
    envelope.sealedPresentation = json::requireString(object, QStringLiteral("sealedPresentation"));
    return envelope;
}

// The sync key never encrypts directly; HKDF derives a separate 32-byte key from it. Building the
// QByteArrays from char arrays stops at the terminator, which is therefore not part of salt or
// info.
QByteArray presentationKey(const QByteArray& syncKey) {
    return crypto::hkdfSha256(syncKey, QByteArray(presentationSalt), QByteArray(presentationKeyInfo), 32);
}

// For user "u1" and epoch 3 the text is "zelko.live-activity.presentation|1|u1|3|" followed by the
// lower-case UUID. Opening needs exactly these bytes, so a change in order, separator or letter
// case makes the tag check fail.
QByteArray associatedData(const QString& userID, qint64 epoch, const QUuid& itemID) {
    return (QLatin1String(presentationLabel) + QStringLiteral("|1|") + userID + QLatin1Char('|') +
            QString::number(epoch) + QLatin1Char('|') + uuidLowerString(itemID))
        .toUtf8();
}

QString seal(const ZelkoCloudPayload& payload, const QString& userID, qint64 epoch, const QByteArray& syncKey,
             const std::optional<QByteArray>& nonce) {
    const auto presentation =
        ZelkoLiveActivityPresentation::make(payload.id, payload.content, payload.contentKind);
    const QByteArray plaintext = QJsonDocument(presentation.toJson()).toJson(QJsonDocument::Compact);
    const crypto::SealedBox box = crypto::aesGcmSeal(presentationKey(syncKey), plaintext,
                                                     associatedData(userID, epoch, payload.id), nonce);
    // The combined bytes carry no lengths, so a reader can split them only if nonce and tag have
    // their fixed sizes.
    if (box.nonce.size() != crypto::gcmNonceSize || box.tag.size() != crypto::gcmTagSize)
        throw ZelkoLiveActivityPayloadError(ZelkoLiveActivityPayloadError::Kind::invalidEnvelope);
    // Epoch and item ID repeat what the associated data binds, letting the reader rebuild it; the
    // user ID is not included and must be known there.
    Envelope envelope{1, epoch, uuidLowerString(payload.id), QString::fromLatin1(box.combined().toBase64())};
    return QString::fromUtf8(QJsonDocument(envelope.toJson()).toJson(QJsonDocument::Compact));
}

} // namespace ZelkoLiveActivityPayloadCodec
} // namespace zelko
