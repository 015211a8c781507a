/*
 * Keeps keychain items in a list in memory and answers the four keychain operations from it. Each
 * operation takes the lock, logs its query, lets a matching script answer in its place, and only
 * then reads or changes the items. Seeding and inspection methods take the same lock but bypass
 * the log and the scripts. Unlock requests are separate: one callback is held until it is
 * answered.
 */
#include "platform/memory/MemoryKeychain.h"

namespace zelko {

bool MemoryKeychain::matches(const Item& item, const KeychainQuery& query) {
    if (item.service != query.service || item.account != query.account)
        return false;
    // A query without a group matches the item in any group.
    return !query.accessGroup || item.accessGroup == query.accessGroup;
}

// The caller must already hold the lock. Logging comes before the script check, so calls answered
// by a script are recorded too.
void MemoryKeychain::log(Operation operation, const KeychainQuery& query) {
    m_calls.push_back(Call{operation, query});
}

// Finds the scripted answer for a call and uses up one of its turns; the caller must hold the
// lock.
std::optional<KeychainStatus> MemoryKeychain::scriptedStatus(Operation operation,
                                                             const KeychainQuery& query) {
    // Searched from the newest script back, so a later script overrides an earlier one that also
    // matches.
    for (auto it = m_scripts.rbegin(); it != m_scripts.rend(); ++it) {
        if (it->operation != operation)
            continue;
        // An empty service or account in a script matches every query.
        if (!it->service.isEmpty() && it->service != query.service)
            continue;
        if (!it->account.isEmpty() && it->account != query.account)
            continue;
        // Copied first because the erase below destroys the script.
        const KeychainStatus status = it->status;
        // With a count of 2, the first call leaves 1 and the second reaches 0 and erases the
        // script. Without a count it stays until clearScripts. The base of the next reverse
        // iterator is the forward iterator to this same element, which erase needs.
        if (it->remaining && --*it->remaining <= 0)
            m_scripts.erase(std::next(it).base());
        return status;
    }
    return std::nullopt;
}

KeychainCopyResult MemoryKeychain::copyMatching(const KeychainQuery& query) {
    std::lock_guard lock(m_mutex);
    log(Operation::Copy, query);
    if (const auto status = scriptedStatus(Operation::Copy, query))
        return KeychainCopyResult{*status, std::nullopt};
    // Without a group in the query, the item added earliest wins.
    for (const Item& item : std::as_const(m_items)) {
        if (matches(item, query))
            return KeychainCopyResult{keychain_status::success, item.data};
    }
    return KeychainCopyResult{keychain_status::itemNotFound, std::nullopt};
}

KeychainStatus MemoryKeychain::update(const KeychainQuery& query, const QByteArray& data) {
    std::lock_guard lock(m_mutex);
    log(Operation::Update, query);
    if (const auto status = scriptedStatus(Operation::Update, query))
        return *status;
    for (Item& item : m_items) {
        if (matches(item, query)) {
            item.data = data;
            return keychain_status::success;
        }
    }
    return keychain_status::itemNotFound;
}

KeychainStatus MemoryKeychain::add(const KeychainQuery& query, const QByteArray& data,
                                   KeychainAccessibility) {
    std::lock_guard lock(m_mutex);
    log(Operation::Add, query);
    if (const auto status = scriptedStatus(Operation::Add, query))
        return *status;
    // Groups are compared exactly here, unlike in matches: an item without a group and one in a
    // named group can exist side by side.
    for (const Item& item : std::as_const(m_items)) {
        if (item.service == query.service && item.account == query.account &&
            item.accessGroup == query.accessGroup)
            return keychain_status::duplicateItem;
    }
    m_items.append(Item{query.service, query.account, query.accessGroup, data});
    return keychain_status::success;
}

KeychainStatus MemoryKeychain::remove(const KeychainQuery& query) {
    std::lock_guard lock(m_mutex);
    log(Operation::Remove, query);
    if (const auto status = scriptedStatus(Operation::Remove, query))
        return *status;
    // Removes every match, so a query without a group clears the item from all groups.
    const auto removed = m_items.removeIf([&](const Item& item) { return matches(item, query); });
    return removed > 0 ? keychain_status::success : keychain_status::itemNotFound;
}

void MemoryKeychain::setItem(const QString& service, const QString& account, const QByteArray& data,
                             const std::optional<QString>& accessGroup) {
    std::lock_guard lock(m_mutex);
    for (Item& item : m_items) {
        if (item.service == service && item.account == account && item.accessGroup == accessGroup) {
            item.data = data;
            return;
        }
    }
    m_items.append(Item{service, account, accessGroup, data});
}

std::optional<QByteArray> MemoryKeychain::item(const QString& service, const QString& account,
                                               const std::optional<QString>& accessGroup) const {
    std::lock_guard lock(m_mutex);
    for (const Item& item : m_items) {
        if (item.service == service && item.account == account && item.accessGroup == accessGroup)
            return item.data;
    }
    return std::nullopt;
}

QList<MemoryKeychain::Item> MemoryKeychain::items() const {
    std::lock_guard lock(m_mutex);
    return m_items;
}

void MemoryKeychain::script(Operation operation, const QString& service, const QString& account,
                            KeychainStatus status, std::optional<int> times) {
    std::lock_guard lock(m_mutex);
    m_scripts.push_back(Script{operation, service, account, status, times});
}

void MemoryKeychain::clearScripts() {
    std::lock_guard lock(m_mutex);
    m_scripts.clear();
}

std::vector<MemoryKeychain::Call> MemoryKeychain::calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
}

void MemoryKeychain::clearCalls() {
    std::lock_guard lock(m_mutex);
    m_calls.clear();
}

// A new request replaces an unanswered one, whose callback is then never run, yet both are
// counted.
void MemoryKeychain::requestUnlock(std::function<void()> answered) {
    std::lock_guard lock(m_mutex);
    ++m_unlockRequests;
    m_unlockAnswer = std::move(answered);
}

int MemoryKeychain::unlockRequestCount() const {
    std::lock_guard lock(m_mutex);
    return m_unlockRequests;
}

bool MemoryKeychain::isUnlockRequestOpen() const {
    std::lock_guard lock(m_mutex);
    return bool(m_unlockAnswer);
}

void MemoryKeychain::answerUnlockRequest() {
    std::function<void()> answered;
    {
        std::lock_guard lock(m_mutex);
        // Emptying the slot before the call means a second answer does nothing, and a request made
        // by the callback itself is kept.
        answered = std::exchange(m_unlockAnswer, nullptr);
    }
    // Runs after the lock is released, so the callback can use this keychain again, for example to
    // retry a read.
    if (answered)
        answered();
}

} // namespace zelko
