#pragma once

#include "foundation/ZelkoError.h"

namespace zelko {

// The failure of every Cloud encryption operation. The message is user-facing and never holds
// key material, Recovery Keys or user identifiers.
class ZelkoCloudCryptoError : public ZelkoError {
public:
    enum class Kind {
        keyUnavailable,
        failedToSealPayload,
        randomGenerationFailed,
        invalidEnvelope,
        invalidRecoveryKey,
        epochMismatch,
    };

    explicit ZelkoCloudCryptoError(Kind kind);
    Kind kind() const noexcept { return m_kind; }
    bool operator==(const ZelkoCloudCryptoError& other) const noexcept { return m_kind == other.m_kind; }

    // The text shown for a case, in the interface language at the time of the call.
    static QString messageFor(Kind kind);

private:
    Kind m_kind;
};

} // namespace zelko
