/*
 * Builds the errors that cloud calls raise, pairing a numeric code with an English sentence. Each
 * constructor ends in the one taking a description, which hands the text to the base class and
 * keeps the code. Errors made by `partialFailure` also hold a list of per-record errors, which
 * `partialErrors` reads back. That list never changes once built, so copies of an error can share
 * it.
 */
#include "platform/CloudError.h"

namespace zelko {

// `describe` can run in the initializer because it is static and needs no finished object.
CloudError::CloudError(CloudErrorCode code) : CloudError(code, describe(code)) {}

CloudError::CloudError(CloudErrorCode code, QString description)
    : ZelkoError(std::move(description)), m_code(code) {}

CloudError CloudError::partialFailure(PartialErrors errors) {
    CloudError error(CloudErrorCode::partialFailure);
    // Copying the error copies only the pointer, so the list stays alive until the last copy of
    // the error goes.
    error.m_partial = std::make_shared<const PartialErrors>(std::move(errors));
    return error;
}

const CloudError::PartialErrors& CloudError::partialErrors() const {
    static const PartialErrors none;
    // `m_partial` is null unless the error came from `partialFailure`, even when another
    // constructor was given that code. The static empty list then gives callers a valid reference.
    return m_partial ? *m_partial : none;
}

QString CloudError::describe(CloudErrorCode code) {
    // With no default case, compilers can warn when a new enumerator lacks a text. A number cast
    // from outside the enum, such as 5, drops to the general sentence at the end.
    switch (code) {
    case CloudErrorCode::internalError:
        return QStringLiteral("The cloud database had an internal error.");
    case CloudErrorCode::partialFailure:
        return QStringLiteral("Some items of the request failed.");
    case CloudErrorCode::networkUnavailable:
        return QStringLiteral("The network is unavailable.");
    case CloudErrorCode::networkFailure:
        return QStringLiteral("The connection to the cloud database failed.");
    case CloudErrorCode::serviceUnavailable:
        return QStringLiteral("The cloud database is unavailable right now.");
    case CloudErrorCode::requestRateLimited:
        return QStringLiteral("Too many requests reached the cloud database. Try again later.");
    case CloudErrorCode::notAuthenticated:
        return QStringLiteral("The cloud database didn't accept this account.");
    case CloudErrorCode::permissionFailure:
        return QStringLiteral("This account isn't allowed to do that in the cloud database.");
    case CloudErrorCode::unknownItem:
        return QStringLiteral("The record doesn't exist.");
    case CloudErrorCode::invalidArguments:
        return QStringLiteral("The cloud database refused an invalid request.");
    case CloudErrorCode::serverRecordChanged:
        return QStringLiteral("The record was changed in the cloud database since it was read.");
    case CloudErrorCode::serverRejectedRequest:
        return QStringLiteral("The cloud database rejected the request.");
    case CloudErrorCode::changeTokenExpired:
        return QStringLiteral("The change token has expired.");
    case CloudErrorCode::zoneBusy:
        return QStringLiteral("The zone is busy. Try again later.");
    case CloudErrorCode::quotaExceeded:
        return QStringLiteral("The cloud database is full.");
    case CloudErrorCode::zoneNotFound:
        return QStringLiteral("The zone doesn't exist.");
    }
    return QStringLiteral("The cloud database failed.");
}

} // namespace zelko
