#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

namespace zelko {

// The signed-in account user as the account server describes it. Its `id` selects the Cloud
// encryption keys.
struct ZelkoAccountUser {
    QString id;
    std::optional<QString> displayName;
    std::optional<QString> email;

    bool operator==(const ZelkoAccountUser&) const = default;

    // Throws JsonError when "id" is missing or a key has the wrong type.
    static ZelkoAccountUser fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
    // Compact JSON bytes, the form kept in secure storage.
    QByteArray toJsonBytes() const;
    // nullopt for bytes that are not a user object.
    static std::optional<ZelkoAccountUser> fromJsonBytes(const QByteArray& bytes);
};

} // namespace zelko

Q_DECLARE_METATYPE(zelko::ZelkoAccountUser)
