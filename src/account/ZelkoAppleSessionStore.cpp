#include "account/ZelkoAppleSessionStore.h"

namespace zelko {

std::optional<ZelkoAccountUser> ZelkoAppleSessionStore::loadUser() {
    const auto result = m_items.read(userKey);
    if (result.status != AccountItemRead::Status::Found)
        return std::nullopt;
    return ZelkoAccountUser::fromJsonBytes(result.data);
}

void ZelkoAppleSessionStore::save(const ZelkoAccountUser& user) {
    m_items.remove(appleUserIDKey);
    m_items.write(userKey, user.toJsonBytes());
}

void ZelkoAppleSessionStore::clear() {
    m_items.remove(appleUserIDKey);
    m_items.remove(userKey);
}

} // namespace zelko
