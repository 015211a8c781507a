/*
 * Builds the sync client's errors and picks the sentence the user sees for each. An error made
 * from a kind alone gets its sentence from describe and carries no text, while the two server
 * functions take theirs from the caller. The shown sentence goes to the base class; kind and text
 * stay here for matching.
 */
#include "cloud/ZelkoCloudV1Error.h"

#include "cloud/ZelkoCloudStatus.h"
#include "foundation/AppLocaleState.h"

namespace zelko {

namespace {

QString describe(ZelkoCloudV1Error::Kind kind) {
    using Kind = ZelkoCloudV1Error::Kind;
    switch (kind) {
    case Kind::sessionExpired:
        return ZelkoCloudStatus(ZelkoCloudStatus::Case::accountRequired).detail();
    case Kind::deviceInactive:
        return ZelkoCloudStatus(ZelkoCloudStatus::Case::deviceInactive).detail();
    case Kind::rateLimited:
        return ZelkoCloudStatus(ZelkoCloudStatus::Case::rateLimited).detail();
    case Kind::invalidCursor:
        return appLocalizedString(QStringLiteral("Zelko Cloud could not resume the previous sync."));
    case Kind::reauthenticationRequired:
        return appLocalizedString(
            QStringLiteral("Sign in with Apple again before changing your Cloud encryption."));
    // Four kinds share one sentence; code that must tell them apart has to look at kind().
    case Kind::encryptionAlreadyInitialized:
    case Kind::encryptionNotInitialized:
    case Kind::encryptionEpochMismatch:
    case Kind::encryptionProofRequired:
        return ZelkoCloudStatus(ZelkoCloudStatus::Case::encryptionKeyUnavailable).detail();
    case Kind::server:
        // Falls to the general failure sentence, used when a server error is built from its kind
        // alone.
        break;
    }
    return ZelkoCloudStatus(ZelkoCloudStatus::Case::failed).detail();
}

} // namespace

ZelkoCloudV1Error::ZelkoCloudV1Error(Kind kind, QString text, QString shown)
    : ZelkoError(std::move(shown)), m_kind(kind), m_text(std::move(text)) {}

ZelkoCloudV1Error::ZelkoCloudV1Error(Kind kind) : ZelkoCloudV1Error(kind, {}, describe(kind)) {}

ZelkoCloudV1Error ZelkoCloudV1Error::server(const QString& sentence) {
    return {Kind::server, sentence, sentence};
}

// Equality compares kind and text, so two errors that differ only in shown are equal.
ZelkoCloudV1Error ZelkoCloudV1Error::server(const QString& text, const QString& shown) {
    return {Kind::server, text, shown};
}

} // namespace zelko
