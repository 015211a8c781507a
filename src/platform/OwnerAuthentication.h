#pragma once

#include <QCoroTask>
#include <QString>

namespace zelko {

// What asking the computer's owner to confirm their identity gave.
enum class OwnerAuthenticationResult {
    authenticated,
    cannotEvaluate, // no way to ask: no authentication agent, no policy, or an error
    cancelled,      // the user, the system or the program dismissed the request
    declined,       // answered without confirming, and without an error
};

// Asks the person at the computer to confirm that they own it (their password), before an action
// that cannot be undone. Never "always yes".
class OwnerAuthentication {
public:
    virtual ~OwnerAuthentication() = default;
    // `reason` says what the confirmation is for, in the interface language.
    virtual QCoro::Task<OwnerAuthenticationResult> authenticate(QString reason) = 0;
};

} // namespace zelko
