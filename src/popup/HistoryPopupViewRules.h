#pragma once

#include "capture/ClipboardEntryGroup.h"
#include "foundation/AppLocale.h"
#include "foundation/Date.h"
#include "history/ClipboardContentKind.h"
#include "history/ClipboardEntry.h"
#include "popup/MultiPasteCoordinating.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QTimeZone>
#include <QUuid>
#include <optional>

namespace zelko::popup_view {

// MARK: Clear-history confirmation

struct ClearConfirmationButton {
    enum class Role { destructive, cancel };
    QString title;
    Role role = Role::destructive;
    // What the button clears; none for Cancel.
    std::optional<bool> includePinned{};
};

struct ClearConfirmation {
    QString title;
    QString message;
    QList<ClearConfirmationButton> buttons;
};

// `hasPinnedEntries`: pinned entries among all live entries of the history. The question is
// asked about the history that would be cleared, never about what a search shows.
ClearConfirmation clearConfirmation(bool isCloudParticipating, bool hasPinnedEntries);

// MARK: Floating Paste

// How many cards fit in a Floating Paste panel of this displayed height: 1 to 10.
int visibleFloatingPasteCount(double displayedHeight);
// The card Floating Paste leads with: the named entry when it is live, else the newest live
// entry (the earlier one in the list on equal dates).
std::optional<ClipboardEntry> primaryFloatingPasteEntry(const QList<ClipboardEntry>& entries,
                                                        const std::optional<QUuid>& floatingPasteEntryID);
// The cards of Floating Paste. At its default size it lists the entries it was shown for (at most
// five); resized, every live entry up to what fits. Tombstones are never listed.
QList<ClipboardEntry> floatingPasteEntries(const QList<ClipboardEntry>& entries,
                                           const std::optional<QUuid>& floatingPasteEntryID,
                                           const QList<QUuid>& floatingPasteEntryIDs, QSizeF storedSize,
                                           double displayedHeight);

// MARK: Motion and look by list length

// Seconds of the row animation for `shownCount` entries; 0 means rows change without animation.
double entryMotionDuration(qsizetype shownCount);

struct CardShadow {
    double opacity = 0; // of black
    double radius = 0;
    double offsetY = 0;
};
CardShadow cardShadow(qsizetype shownCount, bool isSelected, bool isHovered);

// Fill and stroke opacity of a kind's accent colour on the cards.
double kindFillOpacity(ClipboardContentKind kind);
double kindStrokeOpacity(ClipboardContentKind kind);

// MARK: Card

// Body lines: the setting clamped to 1...5.
int cardLineLimit(int setting);
// Width of the card's leading column; none when the card has none.
std::optional<double> cardLeadingColumnWidth(bool showsCategoryIcon, bool isPinned, bool isImage);
// "Today, 09:05", "Yesterday, 23:59", or the abbreviated date and the 24-hour time.
QString cardTimeText(Date date, Date now, const QTimeZone& zone, const AppLocale& locale);
QString cardTimeText(Date date, Date now); // local time zone, interface locale

// Where `query` (trimmed) occurs in `text`, ignoring case and accents: start and length in
// UTF-16 units, in order, without overlaps. Empty for a blank query.
struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};
QList<TextRange> highlightRanges(const QString& text, const QString& query);

// MARK: Editor

// Save is possible once the text changed and is not blank.
bool canSaveEditedText(const QString& originalText, const QString& text);

// MARK: Header and list

QString smartPasteHintText(bool didAllowOriginalPaste, bool willPasteOriginalOnAutoDismiss);
QString itemCountLabel(int liveEntryCount);
// The multi-paste panel's title for a request of `entryCount` entries.
QString multiPasteTitle(int entryCount);
QString groupHeaderText(qsizetype count);
// "Filter by Links" / "Remove Links filter".
QString filterChipTooltip(ClipboardContentKind kind, bool isSelected);
// The selection without kinds that have no chip; none when nothing must change.
std::optional<QSet<ClipboardContentKind>>
sanitizedContentKindSelection(const QSet<ClipboardContentKind>& selected,
                              const QList<ClipboardContentKind>& visible);

// MARK: Multi-paste options

// A preset button of a text-only request: its option, title and the separator it pastes with.
struct MultiPastePreset {
    MultiPasteKeyboardOption option;
    QString title;
    QString separator;
};
// The preset grid row by row: no separator and comma, then space and line break.
QList<MultiPastePreset> multiPastePresets();

// MARK: Rows of the list

// One row of the flattened list: a section header, a group header, or an entry card.
struct ListRow {
    enum class Type { sectionHeader, groupHeader, entry };
    Type type = Type::entry;
    QString title{};    // section header ("PINNED"), group header text
    QString subtitle{}; // group header
    QString groupID{};  // group header and entries
    QUuid entryID{};    // entries
    qsizetype groupSize = 1;
    bool isLastInGroup = true;
    bool isPinnedSection = false;
    // The entry a card shows; empty for headers.
    ClipboardEntry entry{};

    // The row's identity across rebuilds.
    QString key() const;
    // What the row shows besides its entry.
    friend bool operator==(const ListRow& a, const ListRow& b) {
        return a.type == b.type && a.title == b.title && a.subtitle == b.subtitle && a.groupID == b.groupID &&
               a.entryID == b.entryID && a.groupSize == b.groupSize && a.isLastInGroup == b.isLastInGroup &&
               a.isPinnedSection == b.isPinnedSection;
    }
};
// "Pinned" over the pinned groups when there are any; "Recent" over the others only when both
// exist; a header over every group of two or more.
QList<ListRow> listRows(const QList<ClipboardEntryGroup>& pinnedGroups,
                        const QList<ClipboardEntryGroup>& regularGroups);
// The group that holds the entry, pinned groups first; none when no group does.
std::optional<QString> groupIDContainingEntry(const QList<ClipboardEntryGroup>& pinnedGroups,
                                              const QList<ClipboardEntryGroup>& regularGroups,
                                              const QUuid& id);

// MARK: Menus

// Where a menu opened at `anchor` on a screen of `area` lies (desktop coordinates, y down): right
// of and below the anchor, on its left or above it where the screen ends there, and never beyond
// the screen's top left corner.
QPointF menuOrigin(const QRectF& area, QPointF anchor, QSizeF size);
// Where a submenu of the row `parentRow` of the menu `parentMenu` lies: right of the menu, else on
// its left, with its first row level with the row, moved up where the screen ends.
QPointF submenuOrigin(const QRectF& area, const QRectF& parentMenu, const QRectF& parentRow, QSizeF size);

} // namespace zelko::popup_view
