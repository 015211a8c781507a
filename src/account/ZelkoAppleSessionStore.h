#pragma once

#include "account/AccountSecureItems.h"
#include "account/ZelkoAccountUser.h"

#include <optional>

namespace zelko {

// The user cached at sign-in, kept in secure storage beside the account client's session.
class ZelkoAppleSessionStore {
public:
    explicit ZelkoAppleSessionStore(AccountSecureItems& items) : m_items(items) {}

    const QString appleUserIDKey = QStringLiteral("zelko.account.appleUserID");
    const QString userKey = QStringLiteral("zelko.account.user");

    // Absent when the item is missing, unreadable or not a user.
    std::optional<ZelkoAccountUser> loadUser();
    // A failed write is not reported.
    void save(const ZelkoAccountUser& user);
    void clear();

private:
    AccountSecureItems& m_items;
};

} // namespace zelko
