#include "cloud/ZelkoCloudCrypto.h"

#include "cloud/ZelkoCloudPayload.h"
#include "foundation/Crypto.h"

namespace zelko::ZelkoCloudCrypto {

ZelkoCloudEncryptedPayload sealPayload(const ZelkoCloudPayload& payload, const QString& userID) {
    // The key is checked before anything is encoded; the copy taken here is used throughout.
    const auto context = activeContext(userID);
    const QByteArray json = payload.encodedJson();
    const auto box =
        crypto::aesGcmSeal(context.key, json, itemAssociatedData(userID, context.epoch, payload.id));
    return ZelkoCloudEncryptedPayload{1, context.epoch, box.ciphertext, box.nonce, box.tag};
}

ZelkoCloudPayload openLegacyPendingEntry(const QByteArray& sealed) {
    return ZelkoCloudPayload::fromEncodedJson(openLegacyPendingEntryJson(sealed));
}

} // namespace zelko::ZelkoCloudCrypto
