/*
 * Serves application lookups from a public list that the caller fills directly, so edits show on
 * the next call; with duplicate ids the first entry wins.
 */
#pragma once

#include "platform/InstalledApplications.h"

namespace zelko {

// A fixed list of applications for tests.
class MemoryInstalledApplications final : public InstalledApplications {
public:
    QList<InstalledApplication> list;

    QList<InstalledApplication> applications() const override { return list; }
    std::optional<InstalledApplication> application(const QString& id) const override {
        for (const auto& app : list)
            if (app.id == id)
                return app;
        return std::nullopt;
    }
};

} // namespace zelko
