#pragma once

#include "foundation/AppLocale.h"

#include <QString>

namespace zelko {

// A whole number of seconds as the short text of the settings' time controls: minutes and
// seconds in narrow units, units of value zero left out ("5s", "1m", "1m 30s"; an hour is
// "60m"; below 1 reads as 0 seconds). In the interface language, or in `locale`. Never fails.
QString settingsDurationText(qint64 seconds);
QString settingsDurationText(qint64 seconds, const AppLocale& locale);

// A retention age in seconds as days, hours and minutes with wide unit names, units of value
// zero left out ("15 days", "1 day, 6 hours"); a remainder below a minute is dropped. In the
// interface language, or in `locale`. Never fails.
QString retentionDurationText(qint64 seconds);
QString retentionDurationText(qint64 seconds, const AppLocale& locale);

} // namespace zelko
