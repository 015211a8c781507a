#include "account/ZelkoAccountUser.h"

#include "account/AccountJson.h"

#include <QJsonDocument>

namespace zelko {

ZelkoAccountUser ZelkoAccountUser::fromJson(const QJsonObject& object) {
    ZelkoAccountUser user;
    user.id = accountjson::requireString(object, QStringLiteral("id"));
    user.displayName = accountjson::optionalString(object, QStringLiteral("displayName"));
    user.email = accountjson::optionalString(object, QStringLiteral("email"));
    return user;
}

QJsonObject ZelkoAccountUser::toJson() const {
    QJsonObject object{{QStringLiteral("id"), id}};
    accountjson::insertOptional(object, QStringLiteral("displayName"), displayName);
    accountjson::insertOptional(object, QStringLiteral("email"), email);
    return object;
}

QByteArray ZelkoAccountUser::toJsonBytes() const {
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

std::optional<ZelkoAccountUser> ZelkoAccountUser::fromJsonBytes(const QByteArray& bytes) {
    try {
        return fromJson(accountjson::parseObject(bytes));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace zelko
