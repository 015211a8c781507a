#include "platform/CloudChangeToken.h"

#include "platform/CloudError.h"

#include <QtEndian>

namespace zelko {

namespace {
constexpr char magic[] = "ZKCT";
constexpr qsizetype magicSize = 4;
constexpr char formatVersion = 1;
constexpr qsizetype tokenSize = magicSize + 1 + 16 + 8;
} // namespace

QByteArray CloudChangeToken::toBytes() const {
    QByteArray bytes(magic, magicSize);
    bytes.append(formatVersion);
    bytes.append(zoneIncarnation.toRfc4122());
    char sequenceBytes[8];
    qToBigEndian<qint64>(sequence, sequenceBytes);
    bytes.append(sequenceBytes, 8);
    return bytes;
}

std::optional<CloudChangeToken> CloudChangeToken::fromBytes(const QByteArray& bytes) {
    if (!bytes.startsWith(QByteArrayView(magic, magicSize)))
        return std::nullopt;
    if (bytes.size() != tokenSize || bytes.at(magicSize) != formatVersion)
        throw CloudError(CloudErrorCode::invalidArguments,
                         QStringLiteral("The stored change token is damaged."));
    CloudChangeToken token;
    token.zoneIncarnation = QUuid::fromRfc4122(bytes.mid(magicSize + 1, 16));
    token.sequence = qFromBigEndian<qint64>(bytes.constData() + magicSize + 17);
    if (!token.isValid())
        throw CloudError(CloudErrorCode::invalidArguments,
                         QStringLiteral("The stored change token is damaged."));
    return token;
}

} // namespace zelko
