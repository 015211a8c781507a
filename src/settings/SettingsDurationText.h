#pragma once

#include <QString>

namespace zelko {

// A whole number of seconds as the short text of the settings' time controls, in minutes and
// seconds of narrow units, in the interface language: 5 → "5s", 60 → "1m", 90 → "1m 30s",
// 3600 → "60m" (there is no hour unit). Below 1 reads as 0 seconds.
QString settingsDurationText(qint64 seconds);

} // namespace zelko
