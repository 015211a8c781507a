#include "platform/linux/MachineIdFile.h"

#include <QFile>

namespace zelko {

MachineIdFile::MachineIdFile(QStringList candidates) : m_candidates(std::move(candidates)) {}

std::optional<QString> MachineIdFile::platformUUID() const {
    for (const QString& path : m_candidates) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The file holds 32 hex digits and a line break; anything longer is not a machine id.
        const QString text = QString::fromUtf8(file.read(256)).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return std::nullopt;
}

} // namespace zelko
