/*
 * Turns identifiers into hashed names of fixed length, and change tokens into bytes for storage
 * and back, refusing to store a token that is not valid.
 */
#include "cloud/ZelkoCloudKitNames.h"

#include "foundation/Crypto.h"
#include "platform/CloudError.h"

namespace zelko {

QString shortHash(const QString& text) {
    return QString::fromLatin1(crypto::sha256(text.toUtf8()).left(16).toHex());
}

QByteArray archiveChangeToken(const CloudChangeToken& token) {
    if (!token.isValid())
        throw CloudError(CloudErrorCode::invalidArguments, QStringLiteral("The change token is not valid."));
    return token.toBytes();
}

std::optional<CloudChangeToken> unarchiveChangeToken(const QByteArray& bytes) {
    return CloudChangeToken::fromBytes(bytes);
}

} // namespace zelko
