#pragma once

#include "cloud/ZelkoCloudKeyEnvelope.h"

#include <QByteArray>
#include <QString>

namespace zelko {

// Everything a new encryption epoch is made of. Holds secrets: never logged or stored as is.
struct ZelkoCloudGeneratedEncryptionMaterial {
    QByteArray syncKey;             // 32 random bytes
    QString recoveryKey;            // canonical text form
    ZelkoCloudKeyEnvelope envelope; // the sync key wrapped under the Recovery Key
};

} // namespace zelko
