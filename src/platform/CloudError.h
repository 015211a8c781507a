#pragma once

#include "foundation/ZelkoError.h"
#include "platform/CloudRecord.h"

#include <memory>
#include <utility>
#include <vector>

namespace zelko {

// The CloudKit-domain codes the sync code branches on; the numbers are CloudKit's own.
enum class CloudErrorCode : int {
    internalError = 1,
    partialFailure = 2,
    networkUnavailable = 3,
    networkFailure = 4,
    serviceUnavailable = 6,
    requestRateLimited = 7,
    notAuthenticated = 9,
    permissionFailure = 10,
    unknownItem = 11,
    invalidArguments = 12,
    serverRecordChanged = 14,
    serverRejectedRequest = 15,
    changeTokenExpired = 21,
    zoneBusy = 23,
    quotaExceeded = 25,
    zoneNotFound = 26,
};

// A failure of a cloud database call or of one record within it. A partial failure (2) carries the
// error of each failed record.
class CloudError : public ZelkoError {
public:
    using PartialErrors = std::vector<std::pair<CloudRecordID, CloudError>>;

    explicit CloudError(CloudErrorCode code);
    CloudError(CloudErrorCode code, QString description);
    static CloudError partialFailure(PartialErrors errors);

    CloudErrorCode code() const noexcept { return m_code; }
    int codeNumber() const noexcept { return static_cast<int>(m_code); }
    // Empty unless this is a partial failure.
    const PartialErrors& partialErrors() const;
    // The English description of a code; the user-facing layers translate it.
    static QString describe(CloudErrorCode code);

private:
    CloudErrorCode m_code;
    std::shared_ptr<const PartialErrors> m_partial;
};

} // namespace zelko
