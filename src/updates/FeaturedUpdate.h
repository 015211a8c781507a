#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace zelko {

// The "what's new" announcement built into the program.
struct FeaturedUpdate {
    QString id;
    QString minVersion;
    QString title;
    QString description;
    QStringList bullets;
    QString ctaTitle;
    QUrl changelogURL;

    // The one built-in announcement: "zelko-cloud-3.0", from version 3.0.
    static FeaturedUpdate current();
};

// Whether `runningVersion` ("0" when empty) is at least `version`, comparing dot-separated
// numbers ("3.0" = "3", "3.10" > "3.9"); a part that is not a number counts as 0.
bool isAppVersionAtLeast(const QString& runningVersion, const QString& version);
// The same for the running program's version.
bool isCurrentAppVersionAtLeast(const QString& version);

} // namespace zelko
