#pragma once

#include "cloud/ZelkoCloudStatus.h"

#include <QString>

namespace zelko {

// The footer's Cloud pill: label, symbol and the colour of the symbol.
struct HistoryPopupCloudBadge {
    enum class Tone { accent, secondary, orange, primary, red };
    QString label;
    QString symbol;
    Tone tone = Tone::secondary;

    // A running sync shows "Syncing" whatever the status; the failure message is never shown.
    static HistoryPopupCloudBadge forState(bool isSynchronizing, const ZelkoCloudStatus& status);
};

} // namespace zelko
