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

QString styleName(HistoryEntryRowButton::Style style) {
    switch (style) {
    case HistoryEntryRowButton::Style::paste:
        return QStringLiteral("paste");
    case HistoryEntryRowButton::Style::standard:
        return QStringLiteral("standard");
    case HistoryEntryRowButton::Style::open:
        return QStringLiteral("open");
    case HistoryEntryRowButton::Style::reveal:
        return QStringLiteral("reveal");
    case HistoryEntryRowButton::Style::fileStatus:
        return QStringLiteral("fileStatus");
    }
    return {};
}

QString statusName(HistoryEntryFileStatus status) {
    switch (status) {
    case HistoryEntryFileStatus::downloading:
        return QStringLiteral("downloading");
    case HistoryEntryFileStatus::available:
        return QStringLiteral("available");
    case HistoryEntryFileStatus::needsDownload:
        return QStringLiteral("needsDownload");
    }
    return {};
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
    case Role::ButtonsRole:
        return QVariantList();
    case Role::FileIndicatorRole:
        return QVariantMap();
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

bool sameEntry(const ClipboardEntry& a, const ClipboardEntry& b) {
    return a.id() == b.id() && a.updatedAt() == b.updatedAt() && a.isPinned() == b.isPinned() &&
           a.expiresAt() == b.expiresAt() && QAnyStringView::equal(a.contentView(), b.contentView()) &&
           a.fileMetadata().has_value() == b.fileMetadata().has_value();
}

// Whether two rows stand for the same thing (the view keeps its item for it).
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

} // namespace

HistoryPopupRowModel::HistoryPopupRowModel(Dependencies dependencies, QObject* parent)
    : QAbstractListModel(parent), m_deps(dependencies) {}

void HistoryPopupRowModel::setRows(const QList<ListRow>& rows, const QList<ClipboardEntry>& entries) {
    QHash<QUuid, ClipboardEntry> newEntries;
    newEntries.reserve(entries.size());
    for (const auto& entry : entries)
        newEntries.insert(entry.id(), entry);

    // The rows both lists start and end with stay; the middle is replaced.
    const qsizetype oldCount = m_rows.size();
    const qsizetype newCount = rows.size();
    qsizetype prefix = 0;
    while (prefix < oldCount && prefix < newCount && sameRow(m_rows[prefix], rows[prefix]))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < oldCount - prefix && suffix < newCount - prefix &&
           sameRow(m_rows[oldCount - 1 - suffix], rows[newCount - 1 - suffix]))
        ++suffix;

    // Kept rows whose content changed.
    QList<int> changed;
    auto noteChange = [&](qsizetype oldIndex, qsizetype newIndex) {
        const ListRow& before = m_rows[oldIndex];
        const ListRow& after = rows[newIndex];
        bool differs = !(before == after);
        if (!differs && after.type == ListRow::Type::entry) {
            const auto oldEntry = m_entries.constFind(after.entryID);
            const auto newEntry = newEntries.constFind(after.entryID);
            differs = oldEntry == m_entries.cend() || newEntry == newEntries.cend() ||
                      !sameEntry(*oldEntry, *newEntry);
        }
        if (differs)
            changed.append(int(newIndex));
    };
    for (qsizetype i = 0; i < prefix; ++i)
        noteChange(i, i);
    for (qsizetype k = 0; k < suffix; ++k)
        noteChange(oldCount - 1 - k, newCount - 1 - k);

    const qsizetype removed = oldCount - prefix - suffix;
    const qsizetype inserted = newCount - prefix - suffix;
    if (removed > 0) {
        beginRemoveRows({}, int(prefix), int(prefix + removed - 1));
        m_rows.remove(prefix, removed);
        endRemoveRows();
    }
    m_entries = std::move(newEntries);
    if (inserted > 0) {
        beginInsertRows({}, int(prefix), int(prefix + inserted - 1));
        m_rows.insert(prefix, inserted, ListRow{});
        for (qsizetype i = 0; i < inserted; ++i)
            m_rows[prefix + i] = rows[prefix + i];
        endInsertRows();
    }
    for (const int row : changed) {
        m_rows[row] = rows[row];
        Q_EMIT dataChanged(index(row), index(row));
    }
    reindex();
    m_selected = m_deps.history.selectedEntryIDs();
    if (oldCount != newCount)
        Q_EMIT countChanged();
}

void HistoryPopupRowModel::reindex() {
    m_rowOfEntry.clear();
    m_rowOfEntry.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].type == ListRow::Type::entry)
            m_rowOfEntry.insert(m_rows[i].entryID, int(i));
}

void HistoryPopupRowModel::refreshAllCards() {
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void HistoryPopupRowModel::refreshSelection() {
    const QSet<QUuid>& now = m_deps.history.selectedEntryIDs();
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
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const auto it = m_entries.constFind(m_rows[i].entryID);
        if (it != m_entries.cend() && it->isFileEntry())
            Q_EMIT dataChanged(index(int(i)), index(int(i)), {ButtonsRole, FileIndicatorRole, ThumbnailRole});
    }
}

int HistoryPopupRowModel::rowOfEntry(const QString& entryID) const {
    return rowOfEntry(QUuid::fromString(entryID));
}

int HistoryPopupRowModel::rowOfEntry(const QUuid& entryID) const {
    return m_rowOfEntry.value(entryID, -1);
}

std::optional<ClipboardEntry> HistoryPopupRowModel::entry(const QUuid& id) const {
    const auto it = m_entries.constFind(id);
    return it == m_entries.cend() ? std::nullopt : std::optional<ClipboardEntry>(*it);
}

int HistoryPopupRowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant HistoryPopupRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ListRow& row = m_rows[index.row()];
    switch (role) {
    case RowTypeRole:
        return row.type == ListRow::Type::sectionHeader ? QStringLiteral("section")
               : row.type == ListRow::Type::groupHeader ? QStringLiteral("group")
                                                        : QStringLiteral("entry");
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
    if (row.type != ListRow::Type::entry)
        return noEntryValue(role);
    if (role == EntryIdRole)
        return row.entryID.toString(QUuid::WithoutBraces);
    const auto it = m_entries.constFind(row.entryID);
    if (it == m_entries.cend())
        return {};
    return entryData(row, *it, role);
}

QVariant HistoryPopupRowModel::entryData(const ListRow&, const ClipboardEntry& entry, int role) const {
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
        return history.entryPreview(entry).title;
    case BodyRole:
        return history.entryPreview(entry).body.value_or(QString());
    case TitleRangesRole:
        return rangesVariant(popup_view::highlightRanges(history.entryPreview(entry).title, history.query()));
    case BodyRangesRole:
        return rangesVariant(popup_view::highlightRanges(history.entryPreview(entry).body.value_or(QString()),
                                                         history.query()));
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
        return history.numberShortcutPositions().value(entry.id(), -1);
    case AlreadyPastedRole:
        return m_deps.popup.didAllowOriginalPasteForSmartPaste() &&
               m_deps.popup.smartPasteAlreadyPastedEntryID() == entry.id();
    case IsSelectedRole:
        return history.selectedEntryIDs().contains(entry.id());
    case ButtonsRole: {
        const HistoryEntryRowInput input{entry.isFileEntry(), !entry.isFileEntry() || history.fileURL(entry),
                                         entry.isPinned(), history.contentKind(entry)};
        QVariantList list;
        for (const auto& button : row_actions::buttons(input))
            list.append(QVariantMap{{QStringLiteral("action"), entry_menu::actionName(button.action)},
                                    {QStringLiteral("title"), button.title},
                                    {QStringLiteral("symbol"), button.symbol},
                                    {QStringLiteral("style"), styleName(button.style)},
                                    {QStringLiteral("guarded"), button.isGuarded},
                                    {QStringLiteral("destructive"), button.isDestructive}});
        return list;
    }
    case FileIndicatorRole: {
        if (!entry.isFileEntry())
            return QVariantMap{};
        const bool downloading = m_deps.cloud && m_deps.cloud->isDownloading(entry.id());
        const QString error = m_deps.cloud ? m_deps.cloud->downloadError(entry.id()) : QString();
        const auto indicator =
            row_actions::fileIndicator(downloading, history.fileURL(entry).has_value(), error);
        return QVariantMap{{QStringLiteral("status"), statusName(indicator.status)},
                           {QStringLiteral("tooltip"), indicator.tooltip},
                           {QStringLiteral("symbol"), indicator.symbol},
                           {QStringLiteral("clickable"), indicator.isClickable},
                           {QStringLiteral("error"), indicator.showsError}};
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
