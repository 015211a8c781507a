/*
 * Builds the Cloud encryption error from its case alone. The constructor looks the text up once
 * and hands it to the base class, so a later change of interface language does not alter an error
 * already thrown.
 */
#include "cloud/ZelkoCloudCryptoError.h"

#include "foundation/AppLocaleState.h"

namespace zelko {

ZelkoCloudCryptoError::ZelkoCloudCryptoError(Kind kind) : ZelkoError(messageFor(kind)), m_kind(kind) {}

QString ZelkoCloudCryptoError::messageFor(Kind kind) {
    // There is no default label, so compilers can warn when a new Kind has no text. The return
    // after the switch covers values outside the enum.
    switch (kind) {
    case Kind::keyUnavailable:
        return appLocalizedString(
            QStringLiteral("The Zelko Cloud encryption key isn't available on this device."));
    case Kind::failedToSealPayload:
        return appLocalizedString(QStringLiteral("Zelko couldn't encrypt an item for Zelko Cloud."));
    case Kind::randomGenerationFailed:
        return appLocalizedString(QStringLiteral("Zelko couldn't generate secure random data."));
    case Kind::invalidEnvelope:
        return appLocalizedString(
            QStringLiteral("The Zelko Cloud encryption data is in a form this version can't read."));
    case Kind::invalidRecoveryKey:
        return appLocalizedString(
            QStringLiteral("This Recovery Key doesn't match your Zelko Cloud account."));
    case Kind::epochMismatch:
        return appLocalizedString(
            QStringLiteral("This Zelko Cloud item was encrypted with a different encryption key."));
    }
    return appLocalizedString(
        QStringLiteral("The Zelko Cloud encryption key isn't available on this device."));
}

} // namespace zelko
