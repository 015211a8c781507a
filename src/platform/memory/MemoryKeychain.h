#pragma once

#include "platform/Keychain.h"

#include <QList>
#include <mutex>
#include <vector>

namespace zelko {

// Keychain in memory for tests: items keyed by service, account and group, statuses scripted per
// operation and item, and a log of every call.
class MemoryKeychain final : public Keychain {
public:
    enum class Operation { Copy, Update, Add, Remove };

    struct Call {
        Operation operation;
        KeychainQuery query;
    };

    struct Item {
        QString service;
        QString account;
        std::optional<QString> accessGroup;
        QByteArray data;
    };

    KeychainCopyResult copyMatching(const KeychainQuery& query) override;
    KeychainStatus update(const KeychainQuery& query, const QByteArray& data) override;
    KeychainStatus add(const KeychainQuery& query, const QByteArray& data,
                       KeychainAccessibility accessibility) override;
    KeychainStatus remove(const KeychainQuery& query) override;
    // Kept open until `answerUnlockRequest`, as a prompt stays open until the user answers it.
    void requestUnlock(std::function<void()> answered) override;

    int unlockRequestCount() const;
    bool isUnlockRequestOpen() const;
    // Ends the open request, as the user closing the prompt does.
    void answerUnlockRequest();

    // Puts an item in place directly (no call is logged).
    void setItem(const QString& service, const QString& account, const QByteArray& data,
                 const std::optional<QString>& accessGroup = std::nullopt);
    // The data of the item with exactly this service, account and group.
    std::optional<QByteArray> item(const QString& service, const QString& account,
                                   const std::optional<QString>& accessGroup = std::nullopt) const;
    QList<Item> items() const;

    // From now on `operation` on the item (service, account) answers `status` without touching
    // anything; an empty service or account matches any. Later scripts win over earlier ones.
    // With `times`, the script answers that many calls and then lapses.
    void script(Operation operation, const QString& service, const QString& account, KeychainStatus status,
                std::optional<int> times = std::nullopt);
    // Every call of `operation` answers `status`.
    void scriptAll(Operation operation, KeychainStatus status) { script(operation, {}, {}, status); }
    void clearScripts();

    std::vector<Call> calls() const;
    void clearCalls();

private:
    struct Script {
        Operation operation;
        QString service;
        QString account;
        KeychainStatus status;
        std::optional<int> remaining;
    };

    std::optional<KeychainStatus> scriptedStatus(Operation operation, const KeychainQuery& query);
    void log(Operation operation, const KeychainQuery& query);
    static bool matches(const Item& item, const KeychainQuery& query);

    mutable std::mutex m_mutex;
    QList<Item> m_items;
    std::vector<Script> m_scripts;
    std::vector<Call> m_calls;
    int m_unlockRequests = 0;
    std::function<void()> m_unlockAnswer;
};

} // namespace zelko
