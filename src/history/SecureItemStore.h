#pragma once

#include "history/LocalMirrorStore.h"
#include "platform/Keychain.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zelko {

// The answer of every secure read.
struct SecureItemReadResult {
    enum class Kind {
        Found,       // `data` holds the value
        Unavailable, // the item may exist but cannot be read now; `status` says why
        Missing,     // no value anywhere
    };

    Kind kind = Kind::Missing;
    QByteArray data;
    KeychainStatus status = keychain_status::success;

    static SecureItemReadResult found(QByteArray data) {
        return {Kind::Found, std::move(data), keychain_status::success};
    }
    static SecureItemReadResult unavailable(KeychainStatus status) { return {Kind::Unavailable, {}, status}; }
    static SecureItemReadResult missing() { return {Kind::Missing, {}, keychain_status::success}; }

    bool isFound() const { return kind == Kind::Found; }
    bool isUnavailable() const { return kind == Kind::Unavailable; }
    bool isMissing() const { return kind == Kind::Missing; }
    bool operator==(const SecureItemReadResult&) const = default;
};

// Keychain items under hashed names, with their file mirrors and the migration of older names.
// Holds no values: every read asks the keychain (and the mirror file). Every call is
// non-interactive. Usable from any thread; owners serialise their own writes of one item.
class SecureItemStore {
public:
    enum class AddOutcome { Added, AlreadyExists, Failed };
    // Whether a value read under a name can be what that name holds (a key's length, say).
    using ValueCheck = std::function<bool(const QByteArray&)>;

    // The Linux build has no access group; tests pass one to cover the second lookup.
    SecureItemStore(Keychain& keychain, LocalMirrorStore mirror,
                    std::optional<QString> accessGroup = std::nullopt, QString scope = {});

    Keychain& keychain() const { return m_keychain; }
    const LocalMirrorStore& mirror() const { return m_mirror; }

    // 32 hex digits, the same for every item of this scope.
    QString serviceName() const;
    // 64 hex digits.
    QString accountName(const QString& name) const;
    // Service names of older versions, in the order they are searched.
    static const QStringList& legacyServiceNames();

    KeychainQuery itemQuery(const QString& name) const;
    KeychainQuery itemQueryWithoutAccessGroup(const QString& name) const;
    static KeychainQuery legacyQuery(const QString& legacyService, const QString& name);
    static KeychainQuery nonInteractiveQuery(KeychainQuery query);

    // One lookup. Only "not found" reads as missing; any other failure reads as unavailable.
    SecureItemReadResult copyData(const KeychainQuery& query) const;
    // Update, or add when there is nothing to update.
    bool writeData(const QByteArray& value, const KeychainQuery& query) const;

    // Stores the value; on success the legacy items and the mirror file go.
    bool write(const QByteArray& value, const QString& name) const;
    // Adds the value only when no item is stored under the name; never replaces an item. On
    // `Failed`, `failure` receives the keychain's status.
    AddOutcome addIfAbsent(const QByteArray& value, const QString& name,
                           KeychainStatus* failure = nullptr) const;
    // Current names, then older names, then the mirror file; what is found elsewhere is moved to
    // the current names. A value that fails `isIntact` is damaged: it is kept aside (a keychain
    // item under the name + ".damaged", a mirror file renamed), logged, never stored under the
    // name, and the search goes on as if nothing was there; when it cannot be kept aside, the
    // read answers unavailable and nothing changes.
    SecureItemReadResult read(const QString& name, const ValueCheck& isIntact = {}) const;
    void remove(const QString& name) const;
    void deleteLegacyItems(const QString& name) const;

private:
    // Moves a damaged keychain value found under `query` to a free name beside `name`.
    bool setAsideDamaged(const QByteArray& value, const QString& name, const KeychainQuery& query) const;

    Keychain& m_keychain;
    LocalMirrorStore m_mirror;
    std::optional<QString> m_accessGroup;
    QString m_scope;
};

} // namespace zelko
