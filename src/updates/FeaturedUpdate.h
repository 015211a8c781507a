#pragma once

#include <QList>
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

    // The one built-in announcement, "zelko-cloud-3.0" from version 3.0, its texts in the
    // interface language of the moment.
    static FeaturedUpdate current();
};

// The numbers of a dotted version: each piece's leading run of numeric characters read as a
// decimal number; 0 when the run is empty, holds anything but ASCII digits, or overflows.
// Empty pieces are dropped.
QList<qint64> versionNumberComponents(const QString& version);
// -1, 0 or 1 as `left` is lower than, equal to or higher than `right`; missing places count as 0.
int compareVersionStrings(const QString& left, const QString& right);

// Whether `runningVersion` ("0" when empty) is not lower than `version`.
bool isAppVersionAtLeast(const QString& runningVersion, const QString& version);
// The same for the running program's version.
bool isCurrentAppVersionAtLeast(const QString& version);

} // namespace zelko
