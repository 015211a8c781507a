#include "platform/linux/FileKeychain.h"

#include "foundation/Hashing.h"
#include "foundation/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace zelko {

namespace {

constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The data of an item file, or nothing when the bytes are not the item of `query`.
std::optional<QByteArray> decodeItem(const QByteArray& bytes, const KeychainQuery& query) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue data = object.value(QStringLiteral("data"));
    if (object.value(QStringLiteral("service")).toString() != query.service ||
        object.value(QStringLiteral("account")).toString() != query.account || !data.isString())
        return std::nullopt;
    const auto decoded =
        QByteArray::fromBase64Encoding(data.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

// Renames the file to a free name beside it; the new name, or nothing when it could not move.
std::optional<QString> moveAside(const QString& path) {
    const QString base = path + QStringLiteral(".damaged");
    QString target = base;
    for (int attempt = 2; QFile::exists(target); ++attempt)
        target = base + QLatin1Char('-') + QString::number(attempt);
    if (!QFile::rename(path, target))
        return std::nullopt;
    return target;
}

} // namespace

FileKeychain::FileKeychain(QString folder) : m_folder(std::move(folder)) {}

QString FileKeychain::itemPath(const KeychainQuery& query) const {
    // The unit separator cannot occur in either name, so no two items share a file.
    const QString name = sha256HexOfText(query.service + QChar(0x1f) + query.account);
    return QDir(m_folder).filePath(name + QStringLiteral(".item"));
}

KeychainCopyResult FileKeychain::copyMatching(const KeychainQuery& query) {
    std::lock_guard lock(m_mutex);
    const QString path = itemPath(query);
    QFile file(path);
    if (!file.exists())
        return {keychain_status::itemNotFound, std::nullopt};
    // A file that cannot be read now may be readable later: unavailable, and left alone.
    if (!file.open(QIODevice::ReadOnly))
        return {keychain_status::notAvailable, std::nullopt};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {keychain_status::notAvailable, std::nullopt};
    file.close();
    if (const auto data = decodeItem(bytes, query))
        return {keychain_status::success, *data};

    // Read in full but not an item: it never will be one. Kept aside with its bytes, so that
    // the item reads as absent and its owner's rules for a missing item apply.
    const auto aside = moveAside(path);
    if (!aside) {
        qCCritical(lcPlatform, "The secure item file %s is damaged and cannot be moved aside",
                   qUtf8Printable(QFileInfo(path).fileName()));
        return {keychain_status::notAvailable, std::nullopt};
    }
    qCWarning(lcPlatform, "The secure item file %s is damaged; kept it aside as %s",
              qUtf8Printable(QFileInfo(path).fileName()), qUtf8Printable(QFileInfo(*aside).fileName()));
    return {keychain_status::itemNotFound, std::nullopt};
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
