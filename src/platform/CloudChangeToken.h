#pragma once

#include <QByteArray>
#include <QUuid>
#include <optional>

namespace zelko {

// A position in a zone's change history: the zone's incarnation (a new one each time the zone is
// made) and the sequence number of the last change seen. A token of an earlier incarnation, or
// one older than the history the store keeps, has expired.
struct CloudChangeToken {
    QUuid zoneIncarnation;
    qint64 sequence = 0;

    bool isValid() const { return !zoneIncarnation.isNull() && sequence >= 0; }
    bool operator==(const CloudChangeToken&) const = default;

    // "ZKCT", format 1, the incarnation's 16 bytes, the sequence as 8 bytes big-endian.
    QByteArray toBytes() const;
    // Bytes without the magic are no token (nullopt); bytes with the magic but of another length
    // or format are damaged and throw CloudError (invalidArguments).
    static std::optional<CloudChangeToken> fromBytes(const QByteArray& bytes);
};

} // namespace zelko
