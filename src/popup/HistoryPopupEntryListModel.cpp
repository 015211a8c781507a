/*
 * Exposes the displayed entries of a ClipboardViewModel as a flat Qt list model. reload() takes a
 * snapshot of the entries into m_rows, and data() answers from that snapshot, asking the view
 * model for the title and the selection. A change of the groups resets the whole model, while a
 * change of the selection only announces one role.
 */
#include "popup/HistoryPopupEntryListModel.h"

#include "capture/ClipboardViewModel.h"

namespace zelko {

HistoryPopupEntryListModel::HistoryPopupEntryListModel(QObject* parent) : QAbstractListModel(parent) {}

void HistoryPopupEntryListModel::setClipboardViewModel(ClipboardViewModel* viewModel) {
    // Drops the connections to the old view model. Without this, setting the same one twice would
    // run each handler twice per signal.
    if (m_viewModel)
        m_viewModel->disconnect(this);
    m_viewModel = viewModel;
    if (viewModel) {
        // The regular groups are published last of a refresh.
        connect(viewModel, &ClipboardViewModel::regularGroupsChanged, this,
                &HistoryPopupEntryListModel::reload);
        connect(viewModel, &ClipboardViewModel::selectedEntryIDsChanged, this, [this] {
            // An empty list has no first or last index to announce. With 10 rows the range is 0 to
            // 9, and naming only IsSelectedRole leaves the other roles alone.
            if (!m_rows.isEmpty())
                Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {IsSelectedRole});
        });
    }
    // Runs for a null view model too, which empties the list.
    reload();
}

void HistoryPopupEntryListModel::reload() {
    beginResetModel();
    m_rows = m_viewModel ? m_viewModel->displayedEntries() : QList<ClipboardEntry>();
    endResetModel();
}

int HistoryPopupEntryListModel::rowCount(const QModelIndex& parent) const {
    // A list has no children, so a valid parent has zero rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant HistoryPopupEntryListModel::data(const QModelIndex& index, int role) const {
    // m_viewModel is a QPointer and turns null when the view model is destroyed. The rows may
    // still be there then, but they give empty values.
    if (!index.isValid() || index.row() >= m_rows.size() || !m_viewModel)
        return {};
    const ClipboardEntry& entry = m_rows[index.row()];
    switch (role) {
    case EntryIdRole:
        return entry.id().toString(QUuid::WithoutBraces);
    case TitleRole:
        return m_viewModel->entryPreview(entry).title;
    case IsFileRole:
        return entry.isFileEntry();
    case IsSelectedRole:
        return m_viewModel->selectedEntryIDs().contains(entry.id());
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryPopupEntryListModel::roleNames() const {
    return {{EntryIdRole, "entryId"},
            {TitleRole, "title"},
            {IsFileRole, "isFile"},
            {IsSelectedRole, "isSelected"}};
}

} // namespace zelko
