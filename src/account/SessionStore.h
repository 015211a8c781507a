#pragma once

#include "account/AccountSecureItems.h"
#include "account/ZelkoAccountUser.h"
#include "foundation/Date.h"

#include <optional>

namespace zelko {

// The names of the account session's secure items and their reading rules. Tokens live only
// here, in the keychain layer.
class SessionStore {
public:
    explicit SessionStore(AccountSecureItems& items) : m_items(items) {}

    const QString accessTokenKey = QStringLiteral("zelko.account.accessToken");
    const QString refreshTokenKey = QStringLiteral("zelko.account.refreshToken");
    const QString expiresAtKey = QStringLiteral("zelko.account.accessTokenExpiresAt");
    const QString userKey = QStringLiteral("zelko.account.apiUser");

    // Writes UTF-8 text; a failed write leaves the previous item and is not reported.
    void writeString(const QString& text, const QString& name);
    void saveUser(const ZelkoAccountUser& user);
    void writeExpiry(Date expiresAt);

    AccountItemRead read(const QString& name) { return m_items.read(name); }
    // The item as text; nullopt when it is not found or not valid UTF-8.
    std::optional<QString> readString(const QString& name);
    // The stored expiry; nullopt unless the whole text is a finite number.
    std::optional<Date> accessTokenExpiry();
    std::optional<ZelkoAccountUser> loadUser();
    void clear();

    // Seconds since 1970 in the shortest text that reads back exactly; whole values end in ".0".
    static QString formatExpiry(double unixSeconds);
    static std::optional<double> parseExpiry(const QString& text);
    static std::optional<QString> decodeUtf8(const QByteArray& bytes);

private:
    AccountSecureItems& m_items;
};

} // namespace zelko
