#pragma once

#include "foundation/ZelkoError.h"
#include "platform/CloudDatabase.h"

namespace zelko {

// The error of the cloud transport and of the record reader, with its user-facing text.
class ZelkoCloudKitTransportError : public ZelkoError {
public:
    enum class Kind { iCloudAccountUnavailable, invalidRecord };

    static ZelkoCloudKitTransportError accountUnavailable(CloudAccountStatus status);
    static ZelkoCloudKitTransportError invalidRecord();

    Kind kind() const noexcept { return m_kind; }
    // The status carried by `iCloudAccountUnavailable`.
    CloudAccountStatus accountStatus() const noexcept { return m_status; }
    // The text of a case, in the interface language at the time of the call.
    static QString describe(Kind kind, CloudAccountStatus status = CloudAccountStatus::couldNotDetermine);

private:
    ZelkoCloudKitTransportError(Kind kind, CloudAccountStatus status);
    Kind m_kind;
    CloudAccountStatus m_status;
};

} // namespace zelko
