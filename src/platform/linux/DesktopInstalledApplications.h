#pragma once

#include "platform/InstalledApplications.h"

#include <memory>

namespace zelko {

class DesktopEntryIndex;

// The applications of the XDG desktop entries; entries marked NoDisplay or Hidden are left out.
class DesktopInstalledApplications final : public InstalledApplications {
public:
    explicit DesktopInstalledApplications(std::shared_ptr<const DesktopEntryIndex> index = nullptr);

    QList<InstalledApplication> applications() const override;
    std::optional<InstalledApplication> application(const QString& id) const override;

private:
    std::shared_ptr<const DesktopEntryIndex> m_index;
};

} // namespace zelko
