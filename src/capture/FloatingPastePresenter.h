#pragma once

#include <QList>
#include <QUuid>

namespace zelko {

// The history popup as Floating Paste drives it. The composition root fills it with the popup
// controller; the history view model decides when it opens.
class FloatingPastePresenter {
public:
    virtual ~FloatingPastePresenter() = default;
    // Whether the shared popup is visible in a presentation mode other than Floating Paste.
    virtual bool isPopupVisibleInOtherMode() const = 0;
    // Opens (or re-opens) the popup in Floating Paste mode showing `newestEntryID`, sized for
    // `entryIDs` (in the order given), closing itself after `visibleSeconds`.
    virtual void showFloatingPaste(const QUuid& newestEntryID, const QList<QUuid>& entryIDs,
                                   int visibleSeconds) = 0;
};

} // namespace zelko
