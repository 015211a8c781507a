/*
 * Works out what the popup's view shows from the arguments it is given: dialog and hint texts,
 * which cards appear and how they look, list rows, match highlights and menu positions.
 * Highlighting folds both text and query first, then maps each hit back to positions in the
 * original text. The list is flattened from pinned and regular groups into rows, whose keys
 * identify them to the view. State kept between calls is limited to the second at which the time
 * zone was last read, so the other results depend on the arguments and the app's language. Indexes
 * and lengths of text are in UTF-16 units.
 */
#include "popup/HistoryPopupViewRules.h"

#include "foundation/AppLocaleState.h"
#include "foundation/Text.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <ctime>

namespace zelko::popup_view {

namespace {

// The key is the English text itself, so rewording a string in this code also changes what is
// looked up.
QString tr(const char* key) {
    return appLocalizedString(QString::fromUtf8(key));
}

// The entry lists can still hold deleted entries, so the Floating Paste choices below filter with
// this.
bool isLive(const ClipboardEntry& entry) {
    return !entry.isDeleted();
}

// The text folded for matching: decomposed, without combining marks, case-folded. `origin[i]`
// is where the folded unit i came from in the text, `originEnd[i]` where that character ends.
struct FoldedText {
    // The three members stay equally long, one element per folded UTF-16 unit; highlightRanges
    // indexes the two lists with positions found in `text`.
    QString text;
    QList<qsizetype> origin;
    QList<qsizetype> originEnd;
};

// One source character can give no folded unit, one or several. The ligature "ﬁ" at index 0 gives
// "f" and "i", both with origin 0 and end 1, while a lone combining mark gives nothing.
FoldedText fold(const QString& source) {
    FoldedText folded;
    folded.text.reserve(source.size());
    folded.origin.reserve(source.size());
    folded.originEnd.reserve(source.size());
    qsizetype i = 0;
    while (i < source.size()) {
        const qsizetype start = i;
        char32_t codePoint = source.at(i).unicode();
        // ASCII has no decomposition and folds to its lower case: every card is folded again on
        // each keystroke, and most of what they show is ASCII.
        if (codePoint < 0x80) {
            folded.text.append(
                QChar(codePoint >= 'A' && codePoint <= 'Z' ? codePoint + ('a' - 'A') : codePoint));
            folded.origin.append(start);
            folded.originEnd.append(++i);
            continue;
        }
        // A surrogate pair is read as one code point, so its origin and end span both units and a
        // highlight cannot split it. A high surrogate without its partner is taken as a single
        // unit.
        if (QChar::isHighSurrogate(codePoint) && i + 1 < source.size() && source.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(source.at(i), source.at(i + 1));
            i += 2;
        } else {
            i += 1;
        }
        // Compatibility decomposition separates a letter from its accent, which lets the mark be
        // dropped below: "é" becomes "e" plus a mark and then matches a plain "e".
        const QString decomposed = QString::fromUcs4(&codePoint, 1).normalized(QString::NormalizationForm_KD);
        for (const char32_t part : decomposed.toUcs4()) {
            const auto category = QChar::category(part);
            if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
                category == QChar::Mark_Enclosing)
                continue;
            // Case folding may lengthen the piece, so each resulting unit gets its own origin and
            // end.
            const QString piece = QString::fromUcs4(&part, 1).toCaseFolded();
            for (qsizetype k = 0; k < piece.size(); ++k) {
                folded.text.append(piece.at(k));
                folded.origin.append(start);
                folded.originEnd.append(i);
            }
        }
    }
    return folded;
}

} // namespace

// The message and the buttons are chosen separately: with cloud and pinned entries both present,
// the cloud warning appears above the Keep Pinned and Clear All buttons. The last value of a
// button is false when pinned entries stay, true when everything goes and empty for Cancel.
ClearConfirmation clearConfirmation(bool isCloudParticipating, bool hasPinnedEntries) {
    ClearConfirmation confirmation;
    confirmation.title = tr("Clear history?");
    if (isCloudParticipating)
        confirmation.message =
            tr("This removes the selected history from Zelko Cloud and every connected device.");
    else if (!hasPinnedEntries)
        confirmation.message = tr("This will remove all clipboard history.");
    else
        confirmation.message = tr("Do you want to clear the pinned items too?");
    using Role = ClearConfirmationButton::Role;
    if (hasPinnedEntries) {
        confirmation.buttons.append({tr("Keep Pinned"), Role::destructive, false});
        confirmation.buttons.append({tr("Clear All"), Role::destructive, true});
    } else {
        confirmation.buttons.append({tr("Clear"), Role::destructive, true});
    }
    confirmation.buttons.append({tr("Cancel"), Role::cancel, std::nullopt});
    return confirmation;
}

// The first card needs 116 of height and each further one 88, counting whole cards. A height of
// 203 gives 1, 204 gives 2, and from 908 on the result stays at 10.
int visibleFloatingPasteCount(double displayedHeight) {
    const double extra = std::max(0.0, displayedHeight - 116);
    return std::clamp(1 + int(std::floor(extra / 88)), 1, 10);
}

// The named entry wins while it is live. If it is deleted or not in the list, the newest live
// entry takes its place, and of several with the same date the first in the list is kept. Empty
// when nothing is live.
std::optional<ClipboardEntry> primaryFloatingPasteEntry(const QList<ClipboardEntry>& entries,
                                                        const std::optional<QUuid>& floatingPasteEntryID) {
    if (floatingPasteEntryID) {
        for (const auto& entry : entries)
            if (isLive(entry) && entry.id() == *floatingPasteEntryID)
                return entry;
    }
    // Points into `entries`, so entries are not copied while comparing; just the winner is copied
    // on return.
    const ClipboardEntry* newest = nullptr;
    for (const auto& entry : entries)
        if (isLive(entry) && (!newest || entry.date() > newest->date()))
            newest = &entry;
    return newest ? std::optional<ClipboardEntry>(*newest) : std::nullopt;
}

// The primary entry comes first, the others follow in list order. At the default size, up to five
// cards come from the named entries; once resized, live entries fill whatever the displayed height
// holds, named or not. A displayed height of 292 gives 1 + 176 / 88 = 3 cards.
QList<ClipboardEntry> floatingPasteEntries(const QList<ClipboardEntry>& entries,
                                           const std::optional<QUuid>& floatingPasteEntryID,
                                           const QList<QUuid>& floatingPasteEntryIDs, QSizeF storedSize,
                                           double displayedHeight) {
    const auto primary = primaryFloatingPasteEntry(entries, floatingPasteEntryID);
    if (!primary)
        return {};
    // The half-unit tolerance keeps a stored size with rounding noise from counting as resized by
    // the user.
    const bool defaultSize =
        std::abs(storedSize.width() - 380) < 0.5 && std::abs(storedSize.height() - 116) < 0.5;
    const QSet<QUuid> named(floatingPasteEntryIDs.begin(), floatingPasteEntryIDs.end());
    const qsizetype limit = defaultSize ? 5 : visibleFloatingPasteCount(displayedHeight);
    // The primary counts towards the limit and is listed even if its id is not among the named
    // ones.
    QList<ClipboardEntry> list{*primary};
    for (const auto& entry : entries) {
        if (list.size() >= limit)
            break;
        if (!isLive(entry) || entry.id() == primary->id())
            continue;
        if (defaultSize && !named.contains(entry.id()))
            continue;
        list.append(entry);
    }
    return list;
}

// Long lists animate less: up to 24 entries take 0.14, 25 to 80 take 0.08, and beyond 80 there is
// no motion.
double entryMotionDuration(qsizetype shownCount) {
    if (shownCount > 80)
        return 0;
    return shownCount >= 25 ? 0.08 : 0.14;
}

// Uses the same steps at 24 and 80 entries as entryMotionDuration. Selection outranks hover when a
// card is both.
CardShadow cardShadow(qsizetype shownCount, bool isSelected, bool isHovered) {
    if (shownCount > 80)
        return {};
    const bool small = shownCount <= 24;
    const double opacity = isSelected  ? (small ? 0.08 : 0.04)
                           : isHovered ? (small ? 0.05 : 0.025)
                                       : (small ? 0.025 : 0.012);
    return {opacity, small ? 8.0 : 2.0, small ? 2.0 : 1.0};
}

double kindFillOpacity(ClipboardContentKind kind) {
    switch (kind) {
    case ClipboardContentKind::url:
        return 0.028;
    case ClipboardContentKind::code:
        return 0.035;
    case ClipboardContentKind::number:
        return 0.03;
    case ClipboardContentKind::text:
        return 0.024;
    case ClipboardContentKind::files:
        return 0.026;
    }
    // Reached for a value outside the cases above, which is then treated like text.
    return 0.024;
}

double kindStrokeOpacity(ClipboardContentKind kind) {
    switch (kind) {
    case ClipboardContentKind::code:
        return 0.14;
    case ClipboardContentKind::text:
        return 0.10;
    default:
        return 0.12;
    }
}

int cardLineLimit(int setting) {
    return std::clamp(setting, 1, 5);
}

// Empty means no leading column at all. An icon decides the width by itself, 42 for an image and
// 22 otherwise, so a pin adds nothing to it; a pin alone takes 12.
std::optional<double> cardLeadingColumnWidth(bool showsCategoryIcon, bool isPinned, bool isImage) {
    if (!showsCategoryIcon && !isPinned)
        return std::nullopt;
    if (!showsCategoryIcon)
        return 12.0;
    return isImage ? 42.0 : 22.0;
}

namespace {

// Compares calendar days, not elapsed hours: an entry from 23:59 reads "Yesterday" two minutes
// later. A date after today falls through to the full form.
QString cardTimeTextAt(QDate date, QTime clockTime, QDate today, const AppLocale& locale) {
    // 24-hour time whatever the locale's habit.
    const QString time = QLocale::c().toString(clockTime, QStringLiteral("HH:mm"));
    if (date == today)
        return tr("Today, %1").arg(time);
    if (date == today.addDays(-1))
        return tr("Yesterday, %1").arg(time);
    const QLocale qlocale = locale.toQLocale();
    // English and an unset language put the month first, as in "Mar 5, 2024, 14:07"; other
    // languages put the day first, with the month name from their locale.
    const QString format = locale.languageCode == QLatin1String("en") || locale.languageCode.isEmpty()
                               ? QStringLiteral("MMM d, yyyy")
                               : QStringLiteral("d MMM yyyy");
    return qlocale.toString(date, format) + QStringLiteral(", ") + time;
}

// The local date and time by the C library itself: Qt's local time has it read the zone again for
// every conversion, and glibc then looks at /etc/localtime each time.
std::tm localTime(Date date) {
    // Floor rather than a plain cast, which would round times before 1970 towards zero: -0.5
    // belongs to second -1, not 0.
    const auto seconds = static_cast<std::time_t>(std::floor(date.unixTime()));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

} // namespace

// For a given zone. Both the entry and `now` are converted to it, since "today" depends on the
// zone too.
QString cardTimeText(Date date, Date now, const QTimeZone& zone, const AppLocale& locale) {
    const QDateTime local = date.toQDateTime().toTimeZone(zone);
    return cardTimeTextAt(local.date(), local.time(), now.toQDateTime().toTimeZone(zone).date(), locale);
}

QString cardTimeText(Date date, Date now) {
    // Every card a list shows asks: the zone is read again once a second at most, so that a change
    // of zone still shows.
    static std::time_t zoneReadAt = -1;
    // The static is held without a lock, so this relies on the popup's main-thread rule. Calls at
    // 100.2 and 100.9 share one reading of the zone; 101.0 reads it again.
    const auto second = static_cast<std::time_t>(std::floor(now.unixTime()));
    if (second != zoneReadAt) {
        // localtime_r is not required to read the zone settings itself, so a changed zone could go
        // unnoticed without this call.
        tzset();
        zoneReadAt = second;
    }
    const std::tm local = localTime(date);
    const std::tm today = localTime(now);
    // The C library counts years from 1900 and months from 0, while QDate takes the plain year and
    // months from 1.
    return cardTimeTextAt(QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                          QTime(local.tm_hour, local.tm_min),
                          QDate(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday), currentAppLocale());
}

// The ranges are in ascending order, do not overlap and refer to the original text, not to its
// folded form.
QList<TextRange> highlightRanges(const QString& text, const QString& query) {
    // The parameter `text` does not hide the namespace here, because a name before `::` is looked
    // up among namespaces and types, not variables.
    const QString trimmed = text::trimmedWhitespaceAndNewlines(query);
    if (trimmed.isEmpty() || text.isEmpty())
        return {};
    const FoldedText haystack = fold(text);
    const QString needle = fold(trimmed).text;
    // A query of nothing but combining marks survives the trim yet folds to nothing.
    if (needle.isEmpty())
        return {};
    QList<TextRange> ranges;
    qsizetype from = 0;
    while (from < haystack.text.size()) {
        const qsizetype found = haystack.text.indexOf(needle, from);
        if (found < 0)
            break;
        const qsizetype start = haystack.origin[found];
        // The end comes from the last matched unit, not from start plus needle length, as the
        // lengths can differ. For "Cafe" followed by a separate accent, the query "CAFE" ends at
        // 4, and the loop below moves it to 5 to take in the accent.
        qsizetype end = haystack.originEnd[found + needle.size() - 1];
        // Combining marks after the last letter belong to it.
        while (end < text.size() && text.at(end).isMark())
            ++end;
        // A match inside the fold of one character already marked is not marked twice.
        if (ranges.isEmpty() || start >= ranges.last().start + ranges.last().length)
            ranges.append({start, end - start});
        // Continues after the whole match, so "aa" in "aaa" is marked once, at 0 with length 2.
        from = found + std::max<qsizetype>(needle.size(), 1);
    }
    return ranges;
}

// The comparison is exact, so a change of spacing alone can be saved, but text that is blank after
// trimming cannot.
bool canSaveEditedText(const QString& originalText, const QString& text) {
    return text != originalText && !text::trimmedWhitespaceAndNewlines(text).isEmpty();
}

// The first flag takes precedence when both are set, since the original has then already been
// pasted.
QString smartPasteHintText(bool didAllowOriginalPaste, bool willPasteOriginalOnAutoDismiss) {
    if (didAllowOriginalPaste)
        return tr("Zelko pasted normally. Choose an item here to replace it.");
    if (willPasteOriginalOnAutoDismiss)
        return tr("Choose an item, or wait to paste the original clipboard.");
    return tr("No selection? Zelko will paste the latest item from your history.");
}

QString itemCountLabel(int liveEntryCount) {
    return appLocalizedPlural(QStringLiteral("%n items"), liveEntryCount);
}

QString multiPasteTitle(int entryCount) {
    return appLocalizedPlural(QStringLiteral("Paste %n selected items"), entryCount);
}

QList<MultiPastePreset> multiPastePresets() {
    using Option = MultiPasteKeyboardOption;
    return {{Option::pasteAllNoSeparator, tr("No separator"), QString()},
            {Option::pasteAllComma, tr("Comma"), QStringLiteral(", ")},
            {Option::pasteAllSpace, tr("Space"), QStringLiteral(" ")},
            {Option::pasteAllLineBreak, tr("Line break"), QStringLiteral("\n")}};
}

QString groupHeaderText(qsizetype count) {
    // listRows looks up this same key for its headers, so both places need the same wording.
    return tr("%1 copies grouped").arg(count);
}

QString filterChipTooltip(ClipboardContentKind kind, bool isSelected) {
    return (isSelected ? tr("Remove %1 filter") : tr("Filter by %1")).arg(content_kind::title(kind));
}

// Empty means the selection can stay as it is. Otherwise the result replaces it: {url, code} with
// url and text visible becomes {url}. An empty set is also possible, when none of the selected
// kinds is visible, and differs from no result.
std::optional<QSet<ClipboardContentKind>>
sanitizedContentKindSelection(const QSet<ClipboardContentKind>& selected,
                              const QList<ClipboardContentKind>& visible) {
    const QSet<ClipboardContentKind> visibleSet(visible.begin(), visible.end());
    if (selected.isEmpty() || visibleSet.contains(selected))
        return std::nullopt;
    // `intersect` changes the set it is called on, hence the copy.
    return QSet<ClipboardContentKind>(selected).intersect(visibleSet);
}

// The prefixes keep the three row types apart. An entry's key holds nothing but its id, so it
// survives a move to another group or section.
QString ListRow::key() const {
    switch (type) {
    case Type::sectionHeader:
        return isPinnedSection ? QStringLiteral("section:pinned") : QStringLiteral("section:recent");
    case Type::groupHeader:
        return QStringLiteral("group:") + groupID;
    case Type::entry:
        return QStringLiteral("entry:") + entryID.toString(QUuid::WithoutBraces);
    }
    return {};
}

// One pinned entry and a regular group of three give seven rows: Pinned, the entry, Recent, the
// group header and three entries. Groups of one get no header of their own.
QList<ListRow> listRows(const QList<ClipboardEntryGroup>& pinnedGroups,
                        const QList<ClipboardEntryGroup>& regularGroups) {
    QList<ListRow> rows;
    // Starts with room for both section headers, so the reservation covers the largest possible
    // result.
    qsizetype count = 2;
    for (const auto* groups : {&pinnedGroups, &regularGroups})
        for (const auto& group : *groups)
            count += group.entries.size() + (group.entries.size() >= 2 ? 1 : 0);
    rows.reserve(count);
    // Looked up once: a long list has many blocks.
    std::optional<QString> headerFormat;
    auto appendGroups = [&rows, &headerFormat](const QList<ClipboardEntryGroup>& groups, bool pinned) {
        for (const auto& group : groups) {
            const qsizetype n = group.entries.size();
            if (n >= 2 && !headerFormat)
                headerFormat = tr("%1 copies grouped");
            if (n >= 2)
                rows.append({ListRow::Type::groupHeader,
                             headerFormat->arg(n),
                             group.subtitle.value_or(QString()),
                             group.id,
                             {},
                             n,
                             false,
                             pinned});
            // Each entry row carries its group's size and whether it is the last of the group; a
            // single entry counts as last.
            for (qsizetype i = 0; i < n; ++i)
                rows.append({ListRow::Type::entry,
                             {},
                             {},
                             group.id,
                             group.entries[i].id(),
                             n,
                             i == n - 1,
                             pinned,
                             group.entries[i]});
        }
    };
    if (!pinnedGroups.isEmpty()) {
        rows.append({ListRow::Type::sectionHeader, tr("Pinned"), {}, {}, {}, 1, true, true});
        appendGroups(pinnedGroups, true);
    }
    if (!regularGroups.isEmpty()) {
        // "Recent" serves to set the regular entries off from pinned ones, so without pinned
        // groups there is no section header.
        if (!pinnedGroups.isEmpty())
            rows.append({ListRow::Type::sectionHeader, tr("Recent"), {}, {}, {}, 1, true, false});
        appendGroups(regularGroups, false);
    }
    return rows;
}

// Also answers for an entry alone in its group, although listRows shows no group header for it.
// Pinned groups are searched first.
std::optional<QString> groupIDContainingEntry(const QList<ClipboardEntryGroup>& pinnedGroups,
                                              const QList<ClipboardEntryGroup>& regularGroups,
                                              const QUuid& id) {
    for (const auto* groups : {&pinnedGroups, &regularGroups})
        for (const auto& group : *groups)
            for (const auto& entry : group.entries)
                if (entry.id() == id)
                    return group.id;
    return std::nullopt;
}

namespace {

// The start of a span of `length` on [low, high): `preferred` when it fits, else `fallback`,
// then pushed inside, the low end winning when the span is longer than the room.
double placedStart(double preferred, double fallback, double length, double low, double high) {
    // On [0, 100) with length 30, a preferred start of 80 would end at 110, so a fallback of 50 is
    // used. A length of 120 is first pushed to -20 and then back to 0, which is why the low end
    // must be applied last.
    double start = preferred + length <= high ? preferred : fallback;
    start = std::min(start, high - length);
    return std::max(start, low);
}

} // namespace

// Each axis flips on its own: a menu near the right edge opens to the left of the anchor yet still
// downwards if there is room. QRectF's right and bottom are the true edges, without the offset of
// one that QRect has.
QPointF menuOrigin(const QRectF& area, QPointF anchor, QSizeF size) {
    return {placedStart(anchor.x(), anchor.x() - size.width(), size.width(), area.left(), area.right()),
            placedStart(anchor.y(), anchor.y() - size.height(), size.height(), area.top(), area.bottom())};
}

// Opens to the right of the parent menu, else to its left. Vertically there is no flip: the
// submenu starts level with its row and slides up as far as needed, so a row at 280 with a height
// of 50 in an area ending at 300 gives 250.
QPointF submenuOrigin(const QRectF& area, const QRectF& parentMenu, const QRectF& parentRow, QSizeF size) {
    return {placedStart(parentMenu.right(), parentMenu.left() - size.width(), size.width(), area.left(),
                        area.right()),
            placedStart(parentRow.top(), parentRow.top(), size.height(), area.top(), area.bottom())};
}

} // namespace zelko::popup_view
