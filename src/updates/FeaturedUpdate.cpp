/*
 * Builds the built-in announcement and decides by numeric comparison whether a version is high
 * enough. Versions are split into integers and compared place by place, and the result is reduced
 * to a yes or no; the last function feeds in the running program's own version.
 */
#include "updates/FeaturedUpdate.h"

#include "foundation/AppLocaleState.h"
#include "platform/AppIdentity.h"

#include <algorithm>

namespace zelko {

FeaturedUpdate FeaturedUpdate::current() {
    FeaturedUpdate update;
    update.id = QStringLiteral("zelko-cloud-3.0");
    update.minVersion = QStringLiteral("3.0");
    update.title = appLocalizedString(QStringLiteral("Your clipboard, across your devices."));
    update.description = appLocalizedString(QStringLiteral(
        "Keep text, links, code, and numbers in sync between your computer, iPhone, and iPad."));
    update.bullets = {
        appLocalizedString(QStringLiteral("Sign in with the same Zelko Account")),
        appLocalizedString(QStringLiteral("Enable encrypted sync on each device")),
        appLocalizedString(QStringLiteral("Add or copy text and continue anywhere")),
    };
    update.ctaTitle = appLocalizedString(QStringLiteral("Set Up Zelko Cloud"));
    update.changelogURL = QUrl(QStringLiteral("https://zelko.app/changelogs"));
    return update;
}

QList<qint64> versionNumberComponents(const QString& version) {
    QList<qint64> components;
    for (const QString& piece : version.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        qsizetype run = 0;
        while (run < piece.size() && piece.at(run).isNumber())
            ++run;
        const QStringView digits = QStringView(piece).left(run);
        // isNumber() also accepts characters such as "²" and the digits of other scripts. A run
        // that holds one counts as 0 instead of being cut short, so "1²" gives 0, not 1, while
        // "5-beta" gives 5.
        const bool ascii = std::all_of(digits.begin(), digits.end(),
                                       [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; });
        bool ok = false;
        const qint64 value = ascii && run > 0 ? digits.toLongLong(&ok) : 0;
        components.append(ok ? value : 0);
    }
    return components;
}

int compareVersionStrings(const QString& left, const QString& right) {
    const QList<qint64> a = versionNumberComponents(left);
    const QList<qint64> b = versionNumberComponents(right);
    // Runs to the end of the longer list: "3.0" against "3.0.1" ties twice, then compares 0 with 1
    // and returns -1. Numbers decide, not text, so "3.10" is above "3.9".
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const qint64 x = i < a.size() ? a[i] : 0;
        const qint64 y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool isAppVersionAtLeast(const QString& runningVersion, const QString& version) {
    // Equal versions pass: running "3" against "3.0" compares as 0, which is not -1.
    return compareVersionStrings(runningVersion.isEmpty() ? QStringLiteral("0") : runningVersion, version) !=
           -1;
}

bool isCurrentAppVersionAtLeast(const QString& version) {
    return isAppVersionAtLeast(AppIdentity::current().version, version);
}

} // namespace zelko
