/*
 * Turns a failure of the cloud transport or the record reader into an exception that carries both
 * a kind to branch on and a ready text for the user. Callers go through a factory function, which
 * hands its kind to the private constructor, and that looks up the text. The lookup goes by kind
 * first and, for an account problem, by status; it can also be used without an exception.
 */
#include "cloud/ZelkoCloudKitTransportError.h"

#include "foundation/AppLocaleState.h"

namespace zelko {

// The text is built once here, so a later change of the interface language does not alter an
// exception already made.
ZelkoCloudKitTransportError::ZelkoCloudKitTransportError(Kind kind, CloudAccountStatus status)
    : ZelkoError(describe(kind, status)), m_kind(kind), m_status(status) {}

ZelkoCloudKitTransportError ZelkoCloudKitTransportError::accountUnavailable(CloudAccountStatus status) {
    return ZelkoCloudKitTransportError(Kind::iCloudAccountUnavailable, status);
}

ZelkoCloudKitTransportError ZelkoCloudKitTransportError::invalidRecord() {
    // The status is only a filler here, as `describe` returns for this kind before it looks at the
    // status.
    return ZelkoCloudKitTransportError(Kind::invalidRecord, CloudAccountStatus::couldNotDetermine);
}

QString ZelkoCloudKitTransportError::describe(Kind kind, CloudAccountStatus status) {
    if (kind == Kind::invalidRecord)
        return appLocalizedString(QStringLiteral("Zelko found an invalid Cloud record."));
    // On Linux the account behind Zelko Cloud is the cloud database the user configured.
    switch (status) {
    case CloudAccountStatus::restricted:
        return appLocalizedString(QStringLiteral(
            "The Zelko Cloud database is restricted on this computer, so Zelko Cloud can't use it."));
    case CloudAccountStatus::noAccount:
        return appLocalizedString(QStringLiteral(
            "Set up the \"zelko-cloud\" database service in ~/.pg_service.conf to use Zelko Cloud."));
    case CloudAccountStatus::setUpByNewerVersion:
        return appLocalizedString(
            QStringLiteral("This cloud database was set up by a newer version of Zelko. "
                           "Update Zelko on this computer to use it."));
    case CloudAccountStatus::sealedWithOtherPassword:
        return appLocalizedString(
            QStringLiteral("This computer's database password differs from the one the other computers "
                           "used. Put the same password in ~/.pgpass on every computer."));
    case CloudAccountStatus::temporarilyUnavailable:
        return appLocalizedString(QStringLiteral(
            "The Zelko Cloud database isn't reachable from this computer. Check the connection "
            "and the password in ~/.pgpass, then try again."));
    // Takes `couldNotDetermine` and any status without a case of its own, so a newly added one
    // gets this general text.
    default:
        return appLocalizedString(
            QStringLiteral("Zelko couldn't check your Zelko Cloud database. It will try again."));
    }
}

} // namespace zelko
