#include "popup/HistoryPopupRowModel.h"

#include "capture/ClipboardViewModel.h"
#include "foundation/Scheduler.h"
#include "history/FileContentType.h"
#include "popup/ClipboardItemLifetime.h"
#include "popup/HistoryEntryRowActions.h"
#include "popup/HistoryPopupImageProvider.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/PopupCloudState.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace zelko {

using popup_view::ListRow;

namespace {

QVariantList rangesVariant(const QList<popup_view::TextRange>& ranges) {
    QVariantList list;
    list.reserve(ranges.size());
    for (const auto& range : ranges)
        list.append(QVariant(QVariantList{qlonglong(range.start), qlonglong(range.length)}));
    return list;
}

// What a card shows for a row that is no entry: a view that hands one row's item over to another
// may read the card's values before it learns the row's type, and gets empty values of the right
// type instead of nothing.
QVariant noEntryValue(int role) {
    using Role = HistoryPopupRowModel::Role;
    switch (role) {
    case Role::KindColorRole:
        return QColor();
    case Role::KindFillOpacityRole:
    case Role::KindStrokeOpacityRole:
        return 0.0;
    case Role::IsPinnedRole:
    case Role::IsFileRole:
    case Role::IsImageRole:
    case Role::IsCodeDesignRole:
    case Role::AlreadyPastedRole:
    case Role::IsSelectedRole:
        return false;
    case Role::NumberPositionRole:
        return -1;
    case Role::TitleRangesRole:
    case Role::BodyRangesRole:
        return QVariantList();
    case Role::EntryIdRole:
    case Role::KindRole:
    case Role::KindTitleRole:
    case Role::TitleRole:
    case Role::BodyRole:
    case Role::TimeTextRole:
    case Role::SourceAppRole:
    case Role::ExpiryTextRole:
    case Role::ThumbnailRole:
        return QString();
    default:
        return {};
    }
}

// The start of a card text that `lines` lines can show, whatever the card's width: each line, and
// the rest of the text the last line ends with, holds at most `cardLineUnits`. Cards never see
// more, so each row a list reuses hands little text over, however long its entry.
QStringView cardTextPart(const QString& text, int lines) {
    qsizetype kept = (lines + 1) * HistoryPopupRowModel::cardLineUnits;
    if (text.size() <= kept)
        return text;
    if (text.at(kept - 1).isHighSurrogate())
        --kept;
    return QStringView(text).left(kept);
}

// A cut text ends in an ellipsis, so that a card wider than any expected still says that the
// text goes on. The search marks are found in the part a card gets, so they are right for what it
// shows.
HistoryPopupRowModel::CardText makeCardText(const QString& text, int lines, const QString* query) {
    const QStringView part = cardTextPart(text, lines);
    HistoryPopupRowModel::CardText card;
    card.text = part.size() == text.size() ? text : part.toString();
    if (query)
        card.marks = popup_view::highlightRanges(card.text, *query);
    if (part.size() != text.size())
        card.text += QChar(0x2026);
    return card;
}

bool sameEntry(const ClipboardEntry& a, const ClipboardEntry& b) {
    if (a.isSharedWith(b))
        return true;
    return a.id() == b.id() && a.updatedAt() == b.updatedAt() && a.isPinned() == b.isPinned() &&
           a.expiresAt() == b.expiresAt() && QAnyStringView::equal(a.contentView(), b.contentView()) &&
           a.fileMetadata().has_value() == b.fileMetadata().has_value();
}

// Where the rows of a list are, by what makes two rows the same row for a view (which keeps its
// item for it): the entry, the block, or the section. Of rows alike, the first.
class RowPositions {
public:
    RowPositions(const QList<ListRow>& rows, qsizetype from, qsizetype to) {
        m_entries.reserve(to - from);
        for (qsizetype j = to - 1; j >= from; --j) {
            const ListRow& row = rows[j];
            switch (row.type) {
            case ListRow::Type::sectionHeader:
                m_sections[row.isPinnedSection ? 1 : 0] = j;
                break;
            case ListRow::Type::groupHeader:
                m_groups.insert(row.groupID, j);
                break;
            case ListRow::Type::entry:
                m_entries.insert(row.entryID, j);
                break;
            }
        }
    }
    qsizetype find(const ListRow& row) const {
        switch (row.type) {
        case ListRow::Type::sectionHeader:
            return m_sections[row.isPinnedSection ? 1 : 0];
        case ListRow::Type::groupHeader:
            return m_groups.value(row.groupID, -1);
        case ListRow::Type::entry:
            return m_entries.value(row.entryID, -1);
        }
        return -1;
    }

private:
    QHash<QUuid, qsizetype> m_entries;
    QHash<QString, qsizetype> m_groups;
    std::array<qsizetype, 2> m_sections{-1, -1};
};

bool sameRow(const ListRow& a, const ListRow& b) {
    if (a.type != b.type)
        return false;
    switch (a.type) {
    case ListRow::Type::sectionHeader:
        return a.isPinnedSection == b.isPinnedSection;
    case ListRow::Type::groupHeader:
        return a.groupID == b.groupID;
    case ListRow::Type::entry:
        return a.entryID == b.entryID;
    }
    return false;
}

// Which of `values` (distinct) form the longest run that increases from first to last.
std::vector<bool> longestIncreasingRun(const std::vector<qsizetype>& values) {
    // tails[k]: the position of the smallest last value of an increasing run of length k + 1.
    std::vector<qsizetype> tails;
    std::vector<qsizetype> previous(values.size(), -1);
    for (qsizetype i = 0; i < qsizetype(values.size()); ++i) {
        const auto at = std::lower_bound(
            tails.begin(), tails.end(), values[i],
            [&values](qsizetype position, qsizetype value) { return values[position] < value; });
        if (at != tails.begin())
            previous[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> inRun(values.size(), false);
    for (qsizetype i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[i])
        inRun[i] = true;
    return inRun;
}

} // namespace

HistoryPopupRowModel::HistoryPopupRowModel(Dependencies dependencies, QObject* parent)
    : QAbstractListModel(parent), m_deps(dependencies),
      m_numberPositions(m_deps.history.numberShortcutPositions()) {
    // The badges follow the positions whenever the history publishes new ones, which may come
    // after the rows of the same change were handed over.
    connect(&m_deps.history, &ClipboardViewModel::changed, this, &HistoryPopupRowModel::refreshNumberBadges);
}

void HistoryPopupRowModel::setRows(QList<ListRow> rows) {
    const qsizetype oldCount = m_rows.size();
    applyChanges(std::move(rows));
    m_selected = m_deps.history.selection().selectedEntryIDs();
    if (oldCount != m_rows.size())
        Q_EMIT countChanged();
}

bool HistoryPopupRowModel::appendRows(QList<ListRow> rows) {
    if (m_changing)
        return false;
    if (rows.isEmpty())
        return true;
    const int first = count();
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    m_rows.append(std::move(rows));
    // The index of the rows before holds; the new rows are added to it.
    if (m_rowIndexValid) {
        for (int i = first; i < m_rows.size(); ++i)
            if (m_rows[i].type == ListRow::Type::entry && !m_rowOfEntry.contains(m_rows[i].entryID))
                m_rowOfEntry.insert(m_rows[i].entryID, i);
    }
    endInsertRows();
    Q_EMIT countChanged();
    return true;
}

void HistoryPopupRowModel::applyChanges(QList<ListRow> newRows) {
    const qsizetype oldCount = m_rows.size();
    const qsizetype newCount = newRows.size();
    // While the change is told row run by row run, the view's rows are picked from the old and
    // the new list by their positions in `m_shown` (old ones first), so that each step moves
    // positions rather than rows.
    m_incoming = std::move(newRows);
    const QList<ListRow>& rows = m_incoming;

    // Where each old row is in the new list (-1: gone); the ends both lists share need no lookup.
    std::vector<qsizetype> target(oldCount, -1);
    std::vector<bool> kept(newCount, false);
    qsizetype prefix = 0;
    while (prefix < oldCount && prefix < newCount && sameRow(m_rows[prefix], rows[prefix])) {
        target[prefix] = prefix;
        kept[prefix] = true;
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < oldCount - prefix && suffix < newCount - prefix &&
           sameRow(m_rows[oldCount - 1 - suffix], rows[newCount - 1 - suffix])) {
        target[oldCount - 1 - suffix] = newCount - 1 - suffix;
        kept[newCount - 1 - suffix] = true;
        ++suffix;
    }
    if (prefix + suffix < oldCount && prefix + suffix < newCount) {
        const RowPositions positions(rows, prefix, newCount - suffix);
        for (qsizetype i = prefix; i < oldCount - suffix; ++i) {
            const qsizetype found = positions.find(m_rows[i]);
            if (found >= 0 && !kept[found]) {
                target[i] = found;
                kept[found] = true;
            }
        }
    }

    // Every run of removed or inserted rows and every move is a change the view applies on its
    // own. When the new list would take too many, only its first `cut` rows are matched with
    // old ones (the rows a view shows after a search); the rest is replaced in one step.
    const auto runsUpTo = [&](qsizetype cut) {
        qsizetype runs = 0;
        bool inRun = false;
        for (qsizetype i = 0; i < oldCount; ++i) {
            const bool gone = target[i] < 0 || target[i] >= cut;
            runs += gone && !inRun ? 1 : 0;
            inRun = gone;
        }
        inRun = false;
        for (qsizetype j = 0; j < newCount; ++j) {
            const bool fresh = !kept[j] || j >= cut;
            runs += fresh && !inRun ? 1 : 0;
            inRun = fresh;
        }
        return runs;
    };
    qsizetype cut = newCount;
    std::vector<qsizetype> stayingTargets;
    std::vector<bool> inPlace;
    std::vector<qsizetype> toMove;
    while (true) {
        if (runsUpTo(cut) > maxChangeRuns) {
            // Fewer matched rows make fewer runs: the largest cut within the budget.
            qsizetype within = 0;
            qsizetype over = cut;
            while (over - within > 1) {
                const qsizetype middle = within + (over - within) / 2;
                (runsUpTo(middle) <= maxChangeRuns ? within : over) = middle;
            }
            cut = within;
        }
        // The rows that stay, in their old order; the longest run of them still in order stays
        // put, the others move.
        stayingTargets.clear();
        for (const qsizetype t : target)
            if (t >= 0 && t < cut)
                stayingTargets.push_back(t);
        inPlace = longestIncreasingRun(stayingTargets);
        toMove.clear();
        for (size_t k = 0; k < stayingTargets.size(); ++k)
            if (!inPlace[k])
                toMove.push_back(stayingTargets[k]);
        if (cut == 0 || runsUpTo(cut) + qsizetype(toMove.size()) <= maxChangeRuns)
            break;
        cut /= 2;
    }
    for (qsizetype i = 0; i < oldCount; ++i) {
        if (target[i] >= cut) {
            kept[target[i]] = false;
            target[i] = -1;
        }
    }

    // The staying rows whose content changes, by their new index.
    std::vector<bool> changed(newCount, false);
    for (qsizetype i = 0; i < oldCount; ++i) {
        const qsizetype t = target[i];
        if (t < 0)
            continue;
        const ListRow& before = m_rows[i];
        const ListRow& after = rows[t];
        changed[t] = !(before == after) ||
                     (after.type == ListRow::Type::entry && !sameEntry(before.entry, after.entry));
    }

    m_shown.resize(size_t(oldCount));
    for (qsizetype i = 0; i < oldCount; ++i)
        m_shown[size_t(i)] = int(i);
    m_changing = true;

    // Removals, last run first so that the earlier positions hold.
    for (qsizetype end = oldCount; end > 0;) {
        if (target[end - 1] >= 0) {
            --end;
            continue;
        }
        qsizetype start = end - 1;
        while (start > 0 && target[start - 1] < 0)
            --start;
        beginRemoveRows({}, int(start), int(end - 1));
        m_shown.erase(m_shown.begin() + start, m_shown.begin() + end);
        m_rowIndexValid = false;
        endRemoveRows();
        end = start;
    }

    // Moves: each row out of order goes right after the placed row that comes before it, so the
    // placed rows stay in their new order; in the end every staying row is.
    std::vector<qsizetype> current = std::move(stayingTargets);
    std::vector<bool> placed(newCount, false);
    for (size_t k = 0; k < current.size(); ++k)
        if (inPlace[k])
            placed[current[k]] = true;
    std::sort(toMove.begin(), toMove.end());
    for (const qsizetype t : toMove) {
        qsizetype from = -1;
        qsizetype destination = 0;
        for (qsizetype p = 0; p < qsizetype(current.size()); ++p) {
            if (current[p] == t)
                from = p;
            else if (current[p] < t && placed[current[p]])
                destination = p + 1;
        }
        placed[t] = true;
        if (destination == from)
            continue;
        beginMoveRows({}, int(from), int(from), {}, int(destination));
        const qsizetype to = destination > from ? destination - 1 : destination;
        const int shown = m_shown[size_t(from)];
        m_shown.erase(m_shown.begin() + from);
        m_shown.insert(m_shown.begin() + to, shown);
        m_rowIndexValid = false;
        const qsizetype moved = current[from];
        current.erase(current.begin() + from);
        current.insert(current.begin() + to, moved);
        endMoveRows();
    }

    // Inserts, first run first: the rows before each run are in place by then.
    for (qsizetype start = 0; start < newCount;) {
        if (kept[start]) {
            ++start;
            continue;
        }
        qsizetype end = start + 1;
        while (end < newCount && !kept[end])
            ++end;
        beginInsertRows({}, int(start), int(end - 1));
        std::vector<int> added(size_t(end - start));
        for (qsizetype j = start; j < end; ++j)
            added[size_t(j - start)] = int(oldCount + j);
        m_shown.insert(m_shown.begin() + start, added.begin(), added.end());
        m_rowIndexValid = false;
        endInsertRows();
        start = end;
    }

    // Every row takes its new value (an entry may differ in what no card shows); the views hear
    // of those whose card changes.
    m_rows = std::move(m_incoming);
    m_incoming = {};
    m_shown.clear();
    m_changing = false;
    m_rowIndexValid = false;
    for (qsizetype start = 0; start < newCount;) {
        if (!changed[start]) {
            ++start;
            continue;
        }
        qsizetype end = start + 1;
        while (end < newCount && changed[end])
            ++end;
        Q_EMIT dataChanged(index(int(start)), index(int(end - 1)));
        start = end;
    }
}

const QHash<QUuid, int>& HistoryPopupRowModel::rowIndex() const {
    if (!m_rowIndexValid) {
        m_rowOfEntry.clear();
        m_rowOfEntry.reserve(count());
        for (int i = count() - 1; i >= 0; --i)
            if (rowAt(i).type == ListRow::Type::entry)
                m_rowOfEntry.insert(rowAt(i).entryID, i);
        m_rowIndexValid = true;
    }
    return m_rowOfEntry;
}

void HistoryPopupRowModel::setBodyLineLimit(int lines) {
    lines = std::max(1, lines);
    if (lines == m_bodyLineLimit)
        return;
    m_bodyLineLimit = lines;
    if (count() > 0)
        Q_EMIT dataChanged(index(0), index(count() - 1), {BodyRole, BodyRangesRole});
}

void HistoryPopupRowModel::refreshAllCards() {
    if (count() > 0)
        Q_EMIT dataChanged(index(0), index(count() - 1));
}

void HistoryPopupRowModel::refreshSearchMarks() {
    // Only the marks depend on the query; a text item compares what it reads with what it shows.
    if (count() > 0)
        Q_EMIT dataChanged(index(0), index(count() - 1), {TitleRangesRole, BodyRangesRole});
    refreshNumberBadges();
}

void HistoryPopupRowModel::refreshNumberBadges() {
    const QHash<QUuid, int>& now = m_deps.history.numberShortcutPositions();
    if (now == m_numberPositions)
        return;
    const QHash<QUuid, int> before = std::exchange(m_numberPositions, now);
    QSet<QUuid> moved;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (now.value(it.key(), -1) != it.value())
            moved.insert(it.key());
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (!before.contains(it.key()))
            moved.insert(it.key());
    if (moved.isEmpty())
        return;
    // A look through the rows for these few rather than the index of every row, which a new list
    // of rows leaves to be built again.
    for (int row = 0; row < count(); ++row) {
        const ListRow& shown = rowAt(row);
        if (shown.type == ListRow::Type::entry && moved.contains(shown.entryID))
            Q_EMIT dataChanged(index(row), index(row), {NumberPositionRole});
    }
}

QUuid HistoryPopupRowModel::entryIDAt(int row) const {
    if (row < 0 || row >= count() || rowAt(row).type != ListRow::Type::entry)
        return {};
    return rowAt(row).entryID;
}

HistoryPopupRowModel::CardText HistoryPopupRowModel::cardText(int row, CardTextPart part) const {
    if (row < 0 || row >= count() || rowAt(row).type != ListRow::Type::entry)
        return {};
    return entryCardText(rowAt(row).entry, part, true);
}

HistoryPopupRowModel::CardText HistoryPopupRowModel::entryCardText(const ClipboardEntry& entry,
                                                                   CardTextPart part, bool withMarks) const {
    ClipboardViewModel& history = m_deps.history;
    const QString query = withMarks ? history.query() : QString();
    const QString* marked = withMarks ? &query : nullptr;
    if (part == CardTextPart::title)
        return makeCardText(history.entryPreview(entry).title, 1, marked);
    return makeCardText(history.entryPreview(entry).body.value_or(QString()), m_bodyLineLimit, marked);
}

void HistoryPopupRowModel::refreshSelection() {
    const QSet<QUuid>& now = m_deps.history.selection().selectedEntryIDs();
    QSet<QUuid> flipped = now;
    flipped.unite(m_selected);
    flipped.subtract(QSet<QUuid>(now).intersect(m_selected));
    m_selected = now;
    for (const QUuid& id : flipped) {
        const int row = rowOfEntry(id);
        if (row >= 0)
            Q_EMIT dataChanged(index(row), index(row), {IsSelectedRole});
    }
}

void HistoryPopupRowModel::refreshFiles() {
    for (int i = 0; i < count(); ++i) {
        if (rowAt(i).type == ListRow::Type::entry && rowAt(i).entry.isFileEntry())
            Q_EMIT dataChanged(index(int(i)), index(int(i)), {ButtonsRole, FileIndicatorRole, ThumbnailRole});
    }
}

int HistoryPopupRowModel::rowOfEntry(const QString& entryID) const {
    return rowOfEntry(QUuid::fromString(entryID));
}

int HistoryPopupRowModel::rowOfEntry(const QUuid& entryID) const {
    return rowIndex().value(entryID, -1);
}

std::optional<ClipboardEntry> HistoryPopupRowModel::entry(const QUuid& id) const {
    const int row = rowOfEntry(id);
    return row < 0 ? std::nullopt : std::optional<ClipboardEntry>(rowAt(row).entry);
}

void HistoryPopupRowModel::setMoreRows(std::function<bool()> hasMore, std::function<void()> fetch) {
    m_hasMoreRows = std::move(hasMore);
    m_fetchMoreRows = std::move(fetch);
}

bool HistoryPopupRowModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !m_changing && m_hasMoreRows && m_hasMoreRows();
}

void HistoryPopupRowModel::fetchMore(const QModelIndex& parent) {
    if (canFetchMore(parent) && m_fetchMoreRows)
        m_fetchMoreRows();
}

void HistoryPopupRowModel::noteRowRead(int row) const {
    // Views ask for more only when they are given a model, not as they scroll.
    if (m_fetchPosted || m_changing || row < count() - nearEndRows || !m_hasMoreRows || !m_hasMoreRows())
        return;
    m_fetchPosted = true;
    auto* self = const_cast<HistoryPopupRowModel*>(this);
    QMetaObject::invokeMethod(
        self,
        [self] {
            self->m_fetchPosted = false;
            self->fetchMore({});
        },
        Qt::QueuedConnection);
}

int HistoryPopupRowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant HistoryPopupRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    noteRowRead(index.row());
    const ListRow& row = rowAt(index.row());
    switch (role) {
    case RowTypeRole:
        return int(row.type == ListRow::Type::sectionHeader ? Section
                   : row.type == ListRow::Type::groupHeader ? Group
                                                            : Entry);
    case RowKeyRole:
        return row.key();
    case HeaderTitleRole:
        return row.title;
    case HeaderSubtitleRole:
        return row.subtitle;
    case GroupSizeRole:
        return int(row.groupSize);
    case IsLastInGroupRole:
        return row.isLastInGroup;
    default:
        break;
    }
    if (row.type != ListRow::Type::entry) {
        if (role == ButtonsRole)
            return QVariant::fromValue<QObject*>(m_buttonLists.empty());
        if (role == FileIndicatorRole)
            return QVariant::fromValue<QObject*>(m_buttonLists.noFileIndicator());
        return noEntryValue(role);
    }
    if (role == EntryIdRole)
        return row.entryID.toString(QUuid::WithoutBraces);
    return entryData(row.entry, role);
}

QVariant HistoryPopupRowModel::entryData(const ClipboardEntry& entry, int role) const {
    ClipboardViewModel& history = m_deps.history;
    switch (role) {
    case KindRole:
        return content_kind::rawValue(history.contentKind(entry));
    case KindTitleRole:
        return content_kind::title(history.contentKind(entry));
    case KindColorRole:
        return content_kind::accentColor(history.contentKind(entry));
    case KindFillOpacityRole:
        return popup_view::kindFillOpacity(history.contentKind(entry));
    case KindStrokeOpacityRole:
        return popup_view::kindStrokeOpacity(history.contentKind(entry));
    case TitleRole:
        return entryCardText(entry, CardTextPart::title, false).text;
    case BodyRole:
        return entryCardText(entry, CardTextPart::body, false).text;
    case TitleRangesRole:
        return rangesVariant(entryCardText(entry, CardTextPart::title, true).marks);
    case BodyRangesRole:
        return rangesVariant(entryCardText(entry, CardTextPart::body, true).marks);
    case TimeTextRole:
        return popup_view::cardTimeText(entry.date(), m_deps.scheduler.now());
    case SourceAppRole:
        return history.entryPreview(entry).sourceAppName.value_or(QString());
    case IsPinnedRole:
        return entry.isPinned();
    case ExpiryTextRole:
        return entry.expiresAt()
                   ? item_lifetime::remainingTimeText(*entry.expiresAt(), m_deps.scheduler.now())
                   : QString();
    case IsFileRole:
        return entry.isFileEntry();
    case IsImageRole:
        return entry.fileMetadata() && entry.fileMetadata()->isImage;
    case ThumbnailRole: {
        if (!entry.fileMetadata() || !entry.fileMetadata()->isImage)
            return QString();
        const auto file = history.fileURL(entry);
        return file ? HistoryPopupImageProvider::source(file->toLocalFile(), cardThumbnailPixelSize)
                    : QString();
    }
    case IsCodeDesignRole:
        return !entry.fileMetadata() && history.contentKind(entry) == ClipboardContentKind::code;
    case NumberPositionRole:
        // What the cards were last told, so that a card read between a change of the positions
        // and its telling is told again.
        return m_numberPositions.value(entry.id(), -1);
    case AlreadyPastedRole:
        return m_deps.popup.didAllowOriginalPasteForSmartPaste() &&
               m_deps.popup.smartPasteAlreadyPastedEntryID() == entry.id();
    case IsSelectedRole:
        return history.selection().selectedEntryIDs().contains(entry.id());
    case ButtonsRole: {
        const HistoryEntryRowInput input{entry.isFileEntry(), !entry.isFileEntry() || history.fileURL(entry),
                                         entry.isPinned(), history.contentKind(entry)};
        return QVariant::fromValue<QObject*>(m_buttonLists.list(row_actions::buttons(input)));
    }
    case FileIndicatorRole: {
        if (!entry.isFileEntry())
            return QVariant::fromValue<QObject*>(m_buttonLists.noFileIndicator());
        const bool downloading = m_deps.cloud && m_deps.cloud->isDownloading(entry.id());
        const QString error = m_deps.cloud ? m_deps.cloud->downloadError(entry.id()) : QString();
        const auto indicator =
            row_actions::fileIndicator(downloading, history.fileURL(entry).has_value(), error);
        return QVariant::fromValue<QObject*>(m_buttonLists.fileIndicator(indicator));
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryPopupRowModel::roleNames() const {
    return {{RowTypeRole, "rowType"},
            {RowKeyRole, "rowKey"},
            {HeaderTitleRole, "headerTitle"},
            {HeaderSubtitleRole, "headerSubtitle"},
            {GroupSizeRole, "groupSize"},
            {IsLastInGroupRole, "isLastInGroup"},
            {EntryIdRole, "entryId"},
            {KindRole, "kind"},
            {KindTitleRole, "kindTitle"},
            {KindColorRole, "kindColor"},
            {KindFillOpacityRole, "kindFillOpacity"},
            {KindStrokeOpacityRole, "kindStrokeOpacity"},
            {TitleRole, "title"},
            {BodyRole, "body"},
            {TitleRangesRole, "titleRanges"},
            {BodyRangesRole, "bodyRanges"},
            {TimeTextRole, "timeText"},
            {SourceAppRole, "sourceApp"},
            {IsPinnedRole, "isPinned"},
            {ExpiryTextRole, "expiryText"},
            {IsFileRole, "isFile"},
            {IsImageRole, "isImage"},
            {IsCodeDesignRole, "isCodeDesign"},
            {NumberPositionRole, "numberPosition"},
            {AlreadyPastedRole, "alreadyPasted"},
            {IsSelectedRole, "isSelected"},
            {ButtonsRole, "buttons"},
            {FileIndicatorRole, "fileIndicator"},
            {ThumbnailRole, "thumbnail"}};
}

} // namespace zelko
