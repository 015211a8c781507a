#include "settings/SettingsDurationText.h"

#include "foundation/AppLocaleState.h"

#include <algorithm>

namespace zelko {

QString settingsDurationText(qint64 seconds) {
    seconds = std::max<qint64>(0, seconds);
    const qint64 minutes = seconds / 60;
    const qint64 rest = seconds % 60;
    const QString minuteText = appLocalizedString(QStringLiteral("%1m")).arg(minutes);
    const QString secondText = appLocalizedString(QStringLiteral("%1s")).arg(rest);
    if (minutes == 0)
        return secondText;
    if (rest == 0)
        return minuteText;
    return appLocalizedString(QStringLiteral("%1 %2")).arg(minuteText, secondText);
}

} // namespace zelko
