#pragma once

#include "platform/MachineIdentity.h"

#include <QStringList>

namespace zelko {

// The systemd machine id (/etc/machine-id, else the D-Bus copy of it).
class MachineIdFile final : public MachineIdentity {
public:
    explicit MachineIdFile(QStringList candidates = {QStringLiteral("/etc/machine-id"),
                                                     QStringLiteral("/var/lib/dbus/machine-id")});
    std::optional<QString> platformUUID() const override;

private:
    QStringList m_candidates;
};

} // namespace zelko
