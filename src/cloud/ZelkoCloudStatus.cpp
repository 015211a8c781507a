/*
 * Turns a status into the texts the interface shows for it, a short title and a longer
 * explanation, and decides when two statuses count as equal. Both texts depend on the case alone
 * and are looked up during the call, so no translated text is held in the object. The message
 * carried by `failed` reaches neither text; here it matters only to the comparison.
 */
#include "cloud/ZelkoCloudStatus.h"

#include "foundation/AppLocaleState.h"
#include "foundation/Text.h"

namespace zelko {

// The switch has no default branch, so a compiler that checks enum switches can report a new case
// that has no title yet. `detail` is built the same way and needs the same addition.
QString ZelkoCloudStatus::title() const {
    switch (m_case) {
    case Case::failed:
        return appLocalizedString(QStringLiteral("Sync issue"));
    case Case::disabled:
        return appLocalizedString(QStringLiteral("Off"));
    case Case::accountRequired:
        return appLocalizedString(QStringLiteral("Zelko Account required"));
    case Case::iCloudRequired:
        return appLocalizedString(QStringLiteral("Cloud database required"));
    case Case::checking:
        return appLocalizedString(QStringLiteral("Checking Zelko Cloud"));
    case Case::ready:
        return appLocalizedString(QStringLiteral("Ready"));
    case Case::syncing:
        return appLocalizedString(QStringLiteral("Syncing"));
    case Case::temporarilyUnavailable:
        return appLocalizedString(QStringLiteral("Zelko Cloud unavailable"));
    case Case::deviceInactive:
        return appLocalizedString(QStringLiteral("This computer is not connected"));
    case Case::rateLimited:
        return appLocalizedString(QStringLiteral("Zelko Cloud is slowing down"));
    case Case::encryptionKeyUnavailable:
        return appLocalizedString(QStringLiteral("Recovery Key required"));
    }
    // Reached only if the stored value matches no enumerator; the result is then a null string.
    return {};
}

// For `failed` this gives a general sentence, not the carried message; a view that wants the
// specific reason has to read `failureMessage`. The provider's `statusForError` also uses this
// sentence as the message for errors that bring no text of their own.
QString ZelkoCloudStatus::detail() const {
    switch (m_case) {
    case Case::failed:
        return appLocalizedString(QStringLiteral("Zelko Cloud couldn't finish syncing. Please try again."));
    case Case::disabled:
        return appLocalizedString(QStringLiteral(
            "This computer does not participate in Zelko Cloud. Local history continues to work normally."));
    case Case::accountRequired:
        return appLocalizedString(
            QStringLiteral("Sign in with Apple before enabling sync between computers."));
    case Case::iCloudRequired:
        return appLocalizedString(
            QStringLiteral("Set up the connection to the cloud database to use Zelko Cloud."));
    case Case::checking:
        return appLocalizedString(QStringLiteral("Zelko is checking this computer's Cloud membership."));
    case Case::ready:
        return appLocalizedString(QStringLiteral("This computer participates in Zelko Cloud."));
    case Case::syncing:
        return appLocalizedString(QStringLiteral("Zelko is sending and receiving clipboard updates."));
    case Case::temporarilyUnavailable:
        return appLocalizedString(QStringLiteral("Zelko will retry when the connection is restored."));
    case Case::deviceInactive:
        return appLocalizedString(QStringLiteral("Enable Zelko Cloud on this computer to join again."));
    case Case::rateLimited:
        return appLocalizedString(
            QStringLiteral("Zelko Cloud will retry automatically after a short delay."));
    case Case::encryptionKeyUnavailable:
        return appLocalizedString(
            QStringLiteral("Enter your Recovery Key to unlock end-to-end encryption on this computer."));
    }
    return {};
}

// The case is compared first, so `ready` never equals `syncing`.
bool ZelkoCloudStatus::operator==(const ZelkoCloudStatus& other) const {
    if (m_case != other.m_case)
        return false;
    // The message is compared only when both sides are `failed`; for other cases the left side of
    // the `||` already decides.
    return m_case != Case::failed || text::canonicallyEqual(m_message, other.m_message);
}

} // namespace zelko
