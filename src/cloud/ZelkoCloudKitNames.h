#pragma once

#include "platform/CloudChangeToken.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace zelko {

// The name hash of every cloud name built from an identifier: the first 16 bytes of the SHA-256
// of the text's UTF-8 bytes, as 32 lower-case hexadecimal digits. No raw identifier becomes a name.
QString shortHash(const QString& text);

// The stored form of a change token. Refuses a token that is not valid (CloudError).
QByteArray archiveChangeToken(const CloudChangeToken& token);
// Bytes that hold no token give nullopt (read from the start); damaged bytes throw CloudError.
std::optional<CloudChangeToken> unarchiveChangeToken(const QByteArray& bytes);

} // namespace zelko
