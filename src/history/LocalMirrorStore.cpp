/*
 * Maps an item name to one hashed file path and stores, reads, deletes or renames the file found
 * there. The path is worked out anew on each call from the salt, the scope and the name, so no
 * list of files is kept. Without a storage root there is no path, and every operation ends early.
 */
#include "history/LocalMirrorStore.h"

#include "foundation/Hashing.h"
#include "history/PrivateFiles.h"
#include "history/StorageRoot.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace zelko {

namespace {

// Part of every file name's digest: with another salt or scope the files already stored are no
// longer found.
const QString mirrorSalt = QStringLiteral("ochre|ochre-bramble-knol-r4|");
const QString dataKey = QStringLiteral("dataBase64");

std::optional<QByteArray> decodeBase64(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    // One character outside the Base64 alphabet voids the whole value instead of being skipped, so
    // a partly decoded value is never returned.
    const auto decoded =
        QByteArray::fromBase64Encoding(value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

} // namespace

LocalMirrorStore::LocalMirrorStore(std::optional<QString> storageRoot, QString scope)
    : m_storageRoot(std::move(storageRoot)), m_scope(scope.isEmpty() ? storageScopeIdentifier() : scope) {}

std::optional<QString> LocalMirrorStore::fileURL(const QString& name) const {
    if (!m_storageRoot)
        return std::nullopt;
    const QString fileName =
        sha256HexOfText(mirrorSalt + m_scope + QLatin1Char('|') + name) + QStringLiteral(".state");
    return QDir(*m_storageRoot).filePath(fileName);
}

void LocalMirrorStore::write(const QByteArray& value, const QString& name) const {
    const auto path = fileURL(name);
    if (!path)
        return;
    QJsonObject payload;
    payload.insert(dataKey, QString::fromLatin1(value.toBase64()));
    if (!createPrivateFolder(*m_storageRoot))
        return;
    writePrivateFileAtomically(*path, QJsonDocument(payload).toJson(QJsonDocument::Compact));
}

void LocalMirrorStore::remove(const QString& name) const {
    if (const auto path = fileURL(name))
        QFile::remove(*path);
}

std::optional<QByteArray> LocalMirrorStore::read(const QString& name) const {
    const auto path = fileURL(name);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;

    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // The older form also carries a "fingerprint" text, which is read past.
    if (document.isObject()) {
        if (const auto value = decodeBase64(document.object().value(dataKey)))
            return value;
    }
    // Bytes without a decodable "dataBase64" text are returned whole, an empty file as an empty
    // value, so a caller that needs a certain form has to check it.
    return bytes;
}

std::optional<QString> LocalMirrorStore::setAside(const QString& name) const {
    const auto path = fileURL(name);
    if (!path || !QFile::exists(*path))
        return std::nullopt;
    const QString base = *path + QStringLiteral(".damaged");
    QString target = base;
    // The first name tried is "x.state.damaged", then "x.state.damaged-2" and so on, so earlier
    // damaged files are kept.
    for (int attempt = 2; QFile::exists(target); ++attempt)
        target = base + QLatin1Char('-') + QString::number(attempt);
    if (!QFile::rename(*path, target))
        return std::nullopt;
    return target;
}

} // namespace zelko
