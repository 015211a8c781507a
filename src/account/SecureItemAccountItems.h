/*
 * Adapts SecureItemStore to the AccountSecureItems interface, translating its read results into
 * the three account statuses and passing writes and deletes straight through.
 */
#pragma once

#include "account/AccountSecureItems.h"
#include "history/SecureItemStore.h"

namespace zelko {

// The account's secure items through the program's keychain layer.
class SecureItemAccountItems final : public AccountSecureItems {
public:
    // Keeps a reference, so the store must outlive this object.
    explicit SecureItemAccountItems(const SecureItemStore& store) : m_store(store) {}

    AccountItemRead read(const QString& name) override {
        const auto result = m_store.read(name);
        if (result.isFound())
            return AccountItemRead::found(result.data);
        // Kept apart from missing, because callers treat a missing token as signed out.
        if (result.isUnavailable())
            return AccountItemRead::unavailable();
        return AccountItemRead::missing();
    }
    // The store takes the value first and the name second.
    bool write(const QString& name, const QByteArray& value) override { return m_store.write(value, name); }
    void remove(const QString& name) override { m_store.remove(name); }

private:
    const SecureItemStore& m_store;
};

} // namespace zelko
