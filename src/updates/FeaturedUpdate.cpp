#include "updates/FeaturedUpdate.h"

#include "platform/AppIdentity.h"

#include <algorithm>

namespace zelko {

FeaturedUpdate FeaturedUpdate::current() {
    FeaturedUpdate update;
    update.id = QStringLiteral("zelko-cloud-3.0");
    update.minVersion = QStringLiteral("3.0");
    update.title = QStringLiteral("Zelko Cloud");
    update.ctaTitle = QStringLiteral("Open Cloud Settings");
    return update;
}

bool isAppVersionAtLeast(const QString& runningVersion, const QString& version) {
    const auto parts = [](const QString& text) {
        QList<qint64> numbers;
        for (const QString& part : text.split(QLatin1Char('.')))
            numbers.append(part.trimmed().toLongLong());
        return numbers;
    };
    QList<qint64> running = parts(runningVersion.isEmpty() ? QStringLiteral("0") : runningVersion);
    QList<qint64> wanted = parts(version);
    const qsizetype length = std::max(running.size(), wanted.size());
    running.resize(length, 0);
    wanted.resize(length, 0);
    return !std::lexicographical_compare(running.begin(), running.end(), wanted.begin(), wanted.end());
}

bool isCurrentAppVersionAtLeast(const QString& version) {
    return isAppVersionAtLeast(AppIdentity::current().version, version);
}

} // namespace zelko
