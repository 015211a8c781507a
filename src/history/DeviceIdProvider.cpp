#include "history/DeviceIdProvider.h"

#include "foundation/Crypto.h"
#include "foundation/Uuid.h"

#include <QStringDecoder>

namespace zelko {

namespace {

std::optional<QString> strictUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QByteArray> DeviceIdStore::read(const QString& name) const {
    const SecureItemReadResult stored = m_store.read(name);
    const std::optional<QByteArray> keychainValue =
        stored.isFound() ? std::optional<QByteArray>(stored.data) : std::nullopt;
    const std::optional<QByteArray> mirrorValue = m_store.mirror().read(name);

    if (!keychainValue) {
        if (!mirrorValue)
            return std::nullopt;
        m_store.write(*mirrorValue, name);
        return mirrorValue;
    }
    if (!mirrorValue || *mirrorValue != *keychainValue)
        m_store.mirror().write(*keychainValue, name);
    return keychainValue;
}

void DeviceIdStore::write(const QString& identifier, const QString& name) const {
    const QByteArray bytes = identifier.toUtf8();
    m_store.write(bytes, name);
    // The file keeps the identifier also when the keychain refused it.
    m_store.mirror().write(bytes, name);
}

DeviceIdProvider::DeviceIdProvider(const SecureItemStore& store, const MachineIdentity& machine)
    : m_store(store), m_machine(machine) {}

QString DeviceIdProvider::derivedId(const QString& nameSpace, const QString& platformUUID) {
    QByteArray digest =
        crypto::sha256((nameSpace + QLatin1Char('|') + platformUUID.toLower()).toUtf8()).left(16);
    digest[6] = char((quint8(digest[6]) & 0x0f) | 0x50);
    digest[8] = char((quint8(digest[8]) & 0x3f) | 0x80);
    return uuidLowerString(QUuid::fromRfc4122(digest));
}

std::optional<QString> DeviceIdProvider::hardwareDerivedId() const {
    const std::optional<QString> platform = m_machine.platformUUID();
    if (!platform)
        return std::nullopt;
    const QString lower = platform->trimmed().toLower();
    if (lower.isEmpty())
        return std::nullopt;
    return derivedId(nameSpace, lower);
}

QString DeviceIdProvider::deviceId() const {
    const DeviceIdStore store(m_store);
    const std::optional<QString> derived = hardwareDerivedId();
    const std::optional<QByteArray> storedBytes = store.read(key);
    const std::optional<QString> stored = storedBytes ? strictUtf8(*storedBytes) : std::nullopt;

    if (derived) {
        if (stored != derived)
            store.write(*derived, key);
        return *derived;
    }
    if (stored)
        return *stored;
    const QString fresh = uuidLowerString(QUuid::createUuid());
    store.write(fresh, key);
    return fresh;
}

} // namespace zelko
