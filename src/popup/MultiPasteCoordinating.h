#pragma once

#include "capture/ClipboardPasteboardWriter.h"
#include "history/ClipboardEntry.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace zelko {

class ClipboardViewModel;
class HistoryPopupViewModel;

// The ways the multi-paste options offer to paste several entries.
enum class MultiPasteKeyboardOption {
    pasteStack,
    pasteAllNoSeparator,
    pasteAllComma,
    pasteAllSpace,
    pasteAllLineBreak,
    pasteAllCustom
};

// Several entries waiting for the user to choose how to paste them.
struct MultiPasteRequest {
    QUuid id;
    QList<ClipboardEntry> entries;
    PasteMode mode = PasteMode::standard;
    ClipboardViewModel* viewModel = nullptr;
    HistoryPopupViewModel* popupViewModel = nullptr;
};

// What the popup needs of the multi-paste options: the pending request it opens and the keys it
// forwards while they are open. Main thread only.
class MultiPasteCoordinating {
public:
    virtual ~MultiPasteCoordinating() = default;

    virtual bool hasPendingRequest() const = 0;
    // Offers the options for `request`, with `selected` preselected and `customSeparator`.
    virtual void setPendingRequest(MultiPasteRequest request, MultiPasteKeyboardOption selected,
                                   const QString& customSeparator) = 0;
    // Clears the request, the selected option and the custom separator.
    virtual void dismissPendingRequest() = 0;
    virtual std::optional<MultiPasteKeyboardOption> selectedKeyboardOption() const = 0;
    virtual void setSelectedKeyboardOption(MultiPasteKeyboardOption option) = 0;
    virtual QString customSeparator() const = 0;
    virtual void setCustomSeparator(const QString& separator) = 0;
    virtual void confirmSelection(bool preferPasteStack) = 0;
    // Moves the selected option, wrapping around.
    virtual void moveSelection(int offset) = 0;
    virtual void selectOptionAtIndex(int index) = 0;
};

} // namespace zelko
