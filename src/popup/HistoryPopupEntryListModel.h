#pragma once

#include "history/ClipboardEntry.h"

#include <QAbstractListModel>
#include <QPointer>

namespace zelko {

class ClipboardViewModel;

// The entries the popup shows, in display order (pinned first), with their one-line titles.
// Follows the history view model's groups and selection. Main thread only.
class HistoryPopupEntryListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { EntryIdRole = Qt::UserRole + 1, TitleRole, IsFileRole, IsSelectedRole };

    explicit HistoryPopupEntryListModel(QObject* parent = nullptr);

    void setClipboardViewModel(ClipboardViewModel* viewModel);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void reload();

    QPointer<ClipboardViewModel> m_viewModel;
    QList<ClipboardEntry> m_rows;
};

} // namespace zelko
