#pragma once

#include <QByteArray>
#include <string_view>

// Fixed texts of the Cloud encryption format. Every device of an account (Macs, Linux, phones,
// tablets) must use these exact bytes, so they are pinned by test vectors: changing any of them
// makes existing Cloud data unreadable.
namespace zelko::cloudcrypto {

// Associated-data labels and HKDF infos.
inline constexpr std::string_view itemLabel = "zelko-cloud-item";                      // items
inline constexpr std::string_view pendingEntryLabel = "zelko-cloud-pending";           // older queue
inline constexpr std::string_view keyWrapInfo = "zelko-cloud-e2ee-key-wrap-v1";        // HKDF info
inline constexpr std::string_view envelopeLabel = "zelko-cloud-key-envelope";          // envelope AD
inline constexpr std::string_view proofVerifierInfo = "zelko-cloud-proof-verifier-v1"; // HKDF info
inline constexpr std::string_view fileChunkLabel = "zelko-cloud-file-chunk1";          // file chunks

static_assert(itemLabel.size() == 16);
static_assert(pendingEntryLabel.size() == 19);
static_assert(keyWrapInfo.size() == 28);
static_assert(envelopeLabel.size() == 24);
static_assert(proofVerifierInfo.size() == 29);
static_assert(fileChunkLabel.size() == 23);

// The format version written as the first field of every associated data.
inline constexpr std::string_view associatedDataVersion = "1";

// Key envelope.
inline constexpr qint64 envelopeFormatVersion = 1;
inline constexpr std::string_view envelopeKdf = "hkdf-sha256";
inline constexpr std::string_view envelopeCipher = "aes-256-gcm";
inline constexpr qsizetype envelopeSaltSize = 32;

// Key sizes.
inline constexpr qsizetype syncKeySize = 32;
inline constexpr qsizetype recoveryKeySize = 20;

// Encrypted file assets.
inline constexpr std::string_view fileMagic = "ZLKOF1";
inline constexpr quint32 fileChunkSize = 1048576;
inline constexpr quint32 fileSealedChunkOverhead = 28; // nonce + tag
static_assert(fileMagic.size() == 6);

// Keychain services of the key store.
inline constexpr std::string_view syncKeyService = "zelko.cloud.e2ee.sync-key.v1";
inline constexpr std::string_view pendingRecoveryKeyService = "zelko.cloud.e2ee.pending-recovery-key.v1";
inline constexpr std::string_view sharedEpochService = "zelko.cloud.e2ee.shared-epoch.v1";

// User-defaults key prefixes of the key store; each is followed by a SHA-256 hex.
inline constexpr std::string_view activeEpochDefaultsPrefix = "zelko.cloud.e2ee.active-epoch.";
inline constexpr std::string_view pendingRecoveryKeyEpochDefaultsPrefix =
    "zelko.cloud.e2ee.pending-recovery-key.active-epoch.";
inline constexpr std::string_view recoveryKeySavedDefaultsPrefix = "zelko.cloud.e2ee.recovery-key-saved.";

inline QByteArray bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zelko::cloudcrypto
