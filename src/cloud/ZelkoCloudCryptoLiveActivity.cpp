/*
 * Seals a presentation payload from one copy of the user's active context, so the epoch and key
 * given to the codec belong together.
 */
#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoLiveActivityPayloadCodec.h"

namespace zelko::ZelkoCloudCrypto {

QString sealLiveActivityPresentation(const ZelkoCloudPayload& payload, const QString& userID) {
    const ActiveContext context = activeContext(userID); // throws keyUnavailable
    return ZelkoLiveActivityPayloadCodec::seal(payload, userID, context.epoch, context.key);
}

} // namespace zelko::ZelkoCloudCrypto
