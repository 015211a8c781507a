#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zelko {

// Small files in the storage root, one per item name, under a hashed name with the extension
// "state": the fallback copy of a keychain item, and the state files of the Cloud code. Every
// failure is silent; reads go to the disk each time.
class LocalMirrorStore {
public:
    // `storageRoot` absent: there is no place for files, every read finds nothing.
    explicit LocalMirrorStore(std::optional<QString> storageRoot, QString scope = {});

    const std::optional<QString>& storageRoot() const { return m_storageRoot; }

    std::optional<QString> fileURL(const QString& name) const;
    // Writes {"dataBase64": ...} atomically, creating the storage root first.
    void write(const QByteArray& value, const QString& name) const;
    void remove(const QString& name) const;
    // The current JSON form, else the older form with a fingerprint, else the raw bytes.
    std::optional<QByteArray> read(const QString& name) const;
    // Renames the file to a free name beside it (suffix ".damaged"), bytes untouched; the new
    // location, or nothing when there was no file or it could not move.
    std::optional<QString> setAside(const QString& name) const;

private:
    std::optional<QString> m_storageRoot;
    QString m_scope;
};

} // namespace zelko
