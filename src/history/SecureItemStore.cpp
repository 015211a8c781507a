/*
 * Keeps small named values in the keychain under hashed service and account names, and brings
 * values found in older places there. A read tries the query with the access group, the one
 * without, the legacy services and at last the mirror file; a successful write deletes the legacy
 * and mirror copies. A lookup that failed is kept apart from one that found nothing, because a
 * caller may create a new value only in the second case.
 */
#include "history/SecureItemStore.h"

#include "foundation/Hashing.h"
#include "foundation/Log.h"
#include "history/StorageRoot.h"

#include <QFileInfo>

namespace zelko {

namespace {

// Both salts decide where items are found: a changed one leaves the stored items out of reach.
const QString keychainSalt = QStringLiteral("quartz-moorland-bud-r4|");
const QString legacySalt = QStringLiteral("quartz-moorland-bud-r4");

} // namespace

SecureItemStore::SecureItemStore(Keychain& keychain, LocalMirrorStore mirror,
                                 std::optional<QString> accessGroup, QString scope)
    : m_keychain(keychain), m_mirror(std::move(mirror)),
      m_scope(scope.isEmpty() ? storageScopeIdentifier() : std::move(scope)) {
    if (accessGroup) {
        const QString trimmed = accessGroup->trimmed();
        if (!trimmed.isEmpty())
            m_accessGroup = trimmed;
    }
}

QString SecureItemStore::serviceName() const {
    return sha256HexOfText(keychainSalt + m_scope).left(32);
}

QString SecureItemStore::accountName(const QString& name) const {
    return sha256HexOfText(keychainSalt + m_scope + QLatin1Char('|') + name);
}

// read takes the first service that has the item, so the order decides which value wins when
// several do.
const QStringList& SecureItemStore::legacyServiceNames() {
    static const QStringList names{
        QStringLiteral("app.zelko.Zelko.secure-items"),
        QStringLiteral("zelko.") + sha256HexOfText(legacySalt).left(16),
        sha256HexOfText(legacySalt).left(32),
    };
    return names;
}

KeychainQuery SecureItemStore::itemQuery(const QString& name) const {
    KeychainQuery query = itemQueryWithoutAccessGroup(name);
    query.accessGroup = m_accessGroup;
    return query;
}

KeychainQuery SecureItemStore::itemQueryWithoutAccessGroup(const QString& name) const {
    KeychainQuery query;
    query.service = serviceName();
    query.account = accountName(name);
    return query;
}

// Legacy items use the plain name as their account, without salt or scope.
KeychainQuery SecureItemStore::legacyQuery(const QString& legacyService, const QString& name) {
    KeychainQuery query;
    query.service = legacyService;
    query.account = name;
    return query;
}

// Works on its own copy, so the caller's query stays unchanged; every keychain call here passes
// through it.
KeychainQuery SecureItemStore::nonInteractiveQuery(KeychainQuery query) {
    query.interactionNotAllowed = true;
    return query;
}

SecureItemReadResult SecureItemStore::copyData(const KeychainQuery& query) const {
    const KeychainCopyResult result = m_keychain.copyMatching(nonInteractiveQuery(query));
    if (result.status == keychain_status::success) {
        if (result.data)
            return SecureItemReadResult::found(*result.data);
        // An answer without data is not a proof that nothing is stored.
        return SecureItemReadResult::unavailable(keychain_status::decode);
    }
    if (result.status == keychain_status::itemNotFound)
        return SecureItemReadResult::missing();
    // A locked store, a bus error or a time-out must never pass for an absent item: callers
    // would create a new value over the one they could not read.
    return SecureItemReadResult::unavailable(result.status);
}

bool SecureItemStore::writeData(const QByteArray& value, const KeychainQuery& query) const {
    const KeychainQuery nonInteractive = nonInteractiveQuery(query);
    const KeychainStatus status = m_keychain.update(nonInteractive, value);
    // The add comes only after the update found no item, so an existing value is replaced in place
    // and any other status ends the write as failed.
    if (status == keychain_status::itemNotFound) {
        return m_keychain.add(nonInteractive, value, KeychainAccessibility::AfterFirstUnlockThisDeviceOnly) ==
               keychain_status::success;
    }
    return status == keychain_status::success;
}

bool SecureItemStore::write(const QByteArray& value, const QString& name) const {
    // The second query is tried when the first is refused. Older copies go only after one of the
    // two has worked, so a failed write leaves them for the next read.
    if (!writeData(value, itemQuery(name)) && !writeData(value, itemQueryWithoutAccessGroup(name)))
        return false;
    deleteLegacyItems(name);
    m_mirror.remove(name);
    return true;
}

// Unlike write, leaves an existing value as it is. `failure` is set with Failed alone, to the
// status of the last attempt; for the other outcomes it keeps what it held.
SecureItemStore::AddOutcome SecureItemStore::addIfAbsent(const QByteArray& value, const QString& name,
                                                         KeychainStatus* failure) const {
    auto addUnder = [&](const KeychainQuery& query) {
        return m_keychain.add(nonInteractiveQuery(query), value,
                              KeychainAccessibility::AfterFirstUnlockThisDeviceOnly);
    };
    KeychainStatus status = addUnder(itemQuery(name));
    // A duplicate under the group is an answer and not a failure: a retry without the group could
    // add a second item with another value.
    if (status != keychain_status::success && status != keychain_status::duplicateItem && m_accessGroup)
        status = addUnder(itemQueryWithoutAccessGroup(name));
    if (status == keychain_status::success)
        return AddOutcome::Added;
    if (status == keychain_status::duplicateItem)
        return AddOutcome::AlreadyExists;
    // The caller logs the state it is in; a locked keychain would say this at every attempt.
    qCDebug(lcHistory, "A secure item could not be added (status %d)", int(status));
    if (failure)
        *failure = status;
    return AddOutcome::Failed;
}

// Adds the copy under the new name before removing the damaged item, so the bytes do not leave the
// keychain in between. Only when both steps worked may the caller treat the item as missing.
bool SecureItemStore::setAsideDamaged(const QByteArray& value, const QString& name,
                                      const KeychainQuery& query) const {
    // Starts as AlreadyExists to enter the loop, which tries "x.damaged", "x.damaged-2" and so on
    // to "x.damaged-100"; with all of them taken it keeps that value and counts as a failure.
    AddOutcome added = AddOutcome::AlreadyExists;
    QString asideName;
    for (int attempt = 1; attempt <= 100 && added == AddOutcome::AlreadyExists; ++attempt) {
        asideName = name + QStringLiteral(".damaged");
        if (attempt > 1)
            asideName += QLatin1Char('-') + QString::number(attempt);
        added = addIfAbsent(value, asideName);
    }
    if (added != AddOutcome::Added ||
        m_keychain.remove(nonInteractiveQuery(query)) != keychain_status::success) {
        qCCritical(lcHistory,
                   "The secure item \"%s\" is damaged and cannot be kept aside; it is left in place",
                   qUtf8Printable(name));
        return false;
    }
    qCWarning(lcHistory, "The secure item \"%s\" is damaged (%lld bytes); kept it aside as \"%s\"",
              qUtf8Printable(name), static_cast<long long>(value.size()), qUtf8Printable(asideName));
    return true;
}

SecureItemReadResult SecureItemStore::read(const QString& name, const ValueCheck& isIntact) const {
    // Holds the first failure only; an intact value found by a later keychain lookup can still be
    // returned despite it.
    std::optional<KeychainStatus> firstUnavailable;
    auto note = [&](const SecureItemReadResult& result) {
        if (result.isUnavailable() && !firstUnavailable)
            firstUnavailable = result.status;
    };
    // A damaged value found by a lookup reads as missing once it is aside.
    auto lookUp = [&](const KeychainQuery& query) {
        const SecureItemReadResult result = copyData(query);
        if (!result.isFound() || !isIntact || isIntact(result.data))
            return result;
        return setAsideDamaged(result.data, name, query)
                   ? SecureItemReadResult::missing()
                   : SecureItemReadResult::unavailable(keychain_status::ioError);
    };

    const SecureItemReadResult primary = lookUp(itemQuery(name));
    if (primary.isFound()) {
        m_mirror.remove(name);
        return primary;
    }
    note(primary);

    // The same as the primary query when no access group is configured.
    const SecureItemReadResult plain = lookUp(itemQueryWithoutAccessGroup(name));
    if (plain.isFound()) {
        // Puts the value under the access group as well, if there is one; the result does not
        // matter, as the item just read stays where it is.
        write(plain.data, name);
        return plain;
    }
    note(plain);

    for (const QString& service : legacyServiceNames()) {
        const SecureItemReadResult legacy = lookUp(legacyQuery(service, name));
        if (legacy.isFound()) {
            // A successful write also asks for the deletion of the item just read, with those of
            // the other legacy services.
            if (write(legacy.data, name))
                return legacy;
            // Keep the older item where it is until it can be moved.
            return SecureItemReadResult::unavailable(keychain_status::ioError);
        }
        note(legacy);
    }

    // One failed lookup is enough to stop here, before the mirror: if the group query timed out
    // and the others found nothing, the answer is unavailable with the time-out's status, even
    // when a mirror file exists.
    if (firstUnavailable)
        return SecureItemReadResult::unavailable(*firstUnavailable);

    const auto mirrored = m_mirror.read(name);
    if (!mirrored)
        return SecureItemReadResult::missing();
    if (isIntact && !isIntact(*mirrored)) {
        // Never copied into the keychain: the file stays as it is, under another name.
        const auto aside = m_mirror.setAside(name);
        if (!aside) {
            qCCritical(lcHistory, "The mirror file of \"%s\" is damaged and cannot be moved aside",
                       qUtf8Printable(name));
            return SecureItemReadResult::unavailable(keychain_status::ioError);
        }
        qCWarning(lcHistory, "The mirror file of \"%s\" is damaged (%lld bytes); moved it aside as %s",
                  qUtf8Printable(name), static_cast<long long>(mirrored->size()),
                  qUtf8Printable(QFileInfo(*aside).fileName()));
        return SecureItemReadResult::missing();
    }
    // Success also removes the mirror file, so that later reads are answered by the keychain.
    if (write(*mirrored, name))
        return SecureItemReadResult::found(*mirrored);
    return SecureItemReadResult::missing();
}

void SecureItemStore::remove(const QString& name) const {
    m_keychain.remove(nonInteractiveQuery(itemQuery(name)));
    deleteLegacyItems(name);
    m_mirror.remove(name);
}

// Statuses are not looked at, so an item that was never there is no error.
void SecureItemStore::deleteLegacyItems(const QString& name) const {
    for (const QString& service : legacyServiceNames())
        m_keychain.remove(nonInteractiveQuery(legacyQuery(service, name)));
}

} // namespace zelko
