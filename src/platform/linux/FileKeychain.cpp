#include "platform/linux/FileKeychain.h"

#include "foundation/Hashing.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace zelko {

namespace {

constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

FileKeychain::FileKeychain(QString folder) : m_folder(std::move(folder)) {}

QString FileKeychain::itemPath(const KeychainQuery& query) const {
    // The unit separator cannot occur in either name, so no two items share a file.
    const QString name = sha256HexOfText(query.service + QChar(0x1f) + query.account);
    return QDir(m_folder).filePath(name + QStringLiteral(".item"));
}

KeychainCopyResult FileKeychain::copyMatching(const KeychainQuery& query) {
    std::lock_guard lock(m_mutex);
    QFile file(itemPath(query));
    if (!file.exists())
        return {keychain_status::itemNotFound, std::nullopt};
    if (!file.open(QIODevice::ReadOnly))
        return {keychain_status::notAvailable, std::nullopt};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("service")).toString() != query.service ||
        object.value(QStringLiteral("account")).toString() != query.account)
        return {keychain_status::notAvailable, std::nullopt};
    const auto data = QByteArray::fromBase64Encoding(
        object.value(QStringLiteral("data")).toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!data || !object.value(QStringLiteral("data")).isString())
        return {keychain_status::notAvailable, std::nullopt};
    return {keychain_status::success, *data};
}

KeychainStatus FileKeychain::store(const KeychainQuery& query, const QByteArray& data) {
    if (!QDir().mkpath(m_folder) || !QFile::setPermissions(m_folder, ownerOnly | QFileDevice::ExeOwner))
        return keychain_status::notAvailable;
    QJsonObject object;
    object.insert(QStringLiteral("service"), query.service);
    object.insert(QStringLiteral("account"), query.account);
    object.insert(QStringLiteral("data"), QString::fromLatin1(data.toBase64()));
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);

    QSaveFile file(itemPath(query));
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(ownerOnly) ||
        file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return keychain_status::notAvailable;
    }
    return file.commit() ? keychain_status::success : keychain_status::notAvailable;
}

KeychainStatus FileKeychain::update(const KeychainQuery& query, const QByteArray& data) {
    std::lock_guard lock(m_mutex);
    if (!QFile::exists(itemPath(query)))
        return keychain_status::itemNotFound;
    return store(query, data);
}

KeychainStatus FileKeychain::add(const KeychainQuery& query, const QByteArray& data, KeychainAccessibility) {
    std::lock_guard lock(m_mutex);
    if (QFile::exists(itemPath(query)))
        return keychain_status::duplicateItem;
    return store(query, data);
}

KeychainStatus FileKeychain::remove(const KeychainQuery& query) {
    std::lock_guard lock(m_mutex);
    QFile file(itemPath(query));
    if (!file.exists())
        return keychain_status::itemNotFound;
    return file.remove() ? keychain_status::success : keychain_status::notAvailable;
}

} // namespace zelko
