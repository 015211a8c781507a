#pragma once

#include "foundation/ZelkoError.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUuid>
#include <optional>

namespace zelko {

struct ZelkoCloudPayload;

class ZelkoLiveActivityPayloadError : public ZelkoError {
public:
    enum class Kind { invalidEnvelope };
    explicit ZelkoLiveActivityPayloadError(Kind kind);
    Kind kind() const noexcept { return m_kind; }

private:
    Kind m_kind;
};

// Sealing of the phone presentation under a key derived from the sync key. The labels are shared
// with the phone apps: changing any of them breaks every phone.
namespace ZelkoLiveActivityPayloadCodec {

inline constexpr char presentationSalt[] = "zelko.live-activity.presentation.salt.v1";   // 40 characters
inline constexpr char presentationKeyInfo[] = "zelko.live-activity.presentation.key.v1"; // 39 characters
inline constexpr char presentationLabel[] = "zelko.live-activity.presentation";          // 32 characters

// What the server receives: the sealed presentation and what names it.
struct Envelope {
    qint64 formatVersion = 1;
    qint64 encryptionEpoch = 0;
    QString itemID;             // lower-case UUID
    QString sealedPresentation; // Base64 of nonce, ciphertext and tag

    QJsonObject toJson() const;
    static Envelope fromJson(const QJsonObject& object); // throws JsonError
    bool operator==(const Envelope&) const = default;
};

QByteArray presentationKey(const QByteArray& syncKey);
QByteArray associatedData(const QString& userID, qint64 epoch, const QUuid& itemID);
// Seals the presentation of `payload` with the given sync key and returns the envelope's JSON
// text. A fixed nonce is for tests only.
QString seal(const ZelkoCloudPayload& payload, const QString& userID, qint64 epoch, const QByteArray& syncKey,
             const std::optional<QByteArray>& nonce = std::nullopt);

} // namespace ZelkoLiveActivityPayloadCodec

namespace ZelkoCloudCrypto {
// The sealed phone presentation of an item, with the active sync key of `userID`. Throws
// ZelkoCloudCryptoError(keyUnavailable) without one; cipher errors pass through.
QString sealLiveActivityPresentation(const ZelkoCloudPayload& payload, const QString& userID);
} // namespace ZelkoCloudCrypto

} // namespace zelko
