#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zelko {

// An application the desktop lists for the user to start. `id` is its desktop-file id, the
// counterpart of a bundle identifier; `iconName` is a theme icon name or an absolute file path.
struct InstalledApplication {
    QString id;
    QString name; // in the interface language when the entry has it
    QString iconName;
    QString path; // the file that describes it
    bool operator==(const InstalledApplication&) const = default;
};

// The desktop's installed applications, read only: nothing here starts one. Main thread.
class InstalledApplications {
public:
    virtual ~InstalledApplications() = default;

    // Those the desktop shows in its menus, in no particular order.
    virtual QList<InstalledApplication> applications() const = 0;
    virtual std::optional<InstalledApplication> application(const QString& id) const = 0;
};

} // namespace zelko
