/*
 * Maps the sync state to the label, symbol and tone of a small badge. A running sync is tested
 * first, and otherwise the status case alone decides, with several cases sharing one badge. Labels
 * are localized when the badge is built, so a language change needs a new one.
 */
#include "popup/HistoryPopupCloudBadge.h"

#include "foundation/AppLocaleState.h"

namespace zelko {

HistoryPopupCloudBadge HistoryPopupCloudBadge::forState(bool isSynchronizing,
                                                        const ZelkoCloudStatus& status) {
    auto badge = [](const char* label, const char* symbol, Tone tone) {
        return HistoryPopupCloudBadge{appLocalizedString(QString::fromUtf8(label)),
                                      QString::fromLatin1(symbol), tone};
    };
    // This returns before the status is read, so even a failed or disabled status shows "Syncing"
    // during a run.
    if (isSynchronizing)
        return badge("Syncing", "arrow.triangle.2.circlepath", Tone::accent);
    using Case = ZelkoCloudStatus::Case;
    switch (status.statusCase()) {
    case Case::disabled:
    case Case::accountRequired:
    case Case::iCloudRequired:
    case Case::deviceInactive:
        return badge("Off", "icloud.slash", Tone::secondary);
    case Case::checking:
        return badge("Checking", "icloud.slash", Tone::orange);
    // The syncing case shows "Synced" here: only the isSynchronizing flag leads to the "Syncing"
    // badge.
    case Case::ready:
    case Case::syncing:
        return badge("Synced", "icloud.fill", Tone::primary);
    case Case::temporarilyUnavailable:
    case Case::rateLimited:
        return badge("Retrying", "arrow.clockwise.icloud", Tone::orange);
    case Case::encryptionKeyUnavailable:
        return badge("Locked", "icloud.slash", Tone::red);
    case Case::failed:
        return badge("Error", "icloud.slash", Tone::red);
    }
    // Catches a value outside the listed cases and treats it as off.
    return badge("Off", "icloud.slash", Tone::secondary);
}

} // namespace zelko
