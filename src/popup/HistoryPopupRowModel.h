#pragma once

#include "history/ClipboardEntry.h"
#include "popup/HistoryPopupViewRules.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <functional>

namespace zelko {

class ClipboardViewModel;
class HistoryPopupViewModel;
class PopupCloudState;
class Scheduler;

// The rows of one popup list (section headers, group headers and entry cards, or the cards of
// Floating Paste) with everything a card shows. A new list of rows is applied as the rows that
// were removed, inserted and changed, so a view keeps the rest. Main thread only.
class HistoryPopupRowModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        RowTypeRole = Qt::UserRole + 1, // "section", "group", "entry"
        RowKeyRole,
        HeaderTitleRole,
        HeaderSubtitleRole,
        GroupSizeRole,
        IsLastInGroupRole,
        EntryIdRole,
        KindRole, // raw value
        KindTitleRole,
        KindColorRole,
        KindFillOpacityRole,
        KindStrokeOpacityRole,
        TitleRole,
        BodyRole,
        TitleRangesRole, // [[start, length], ...]
        BodyRangesRole,
        TimeTextRole,
        SourceAppRole,
        IsPinnedRole,
        ExpiryTextRole, // empty without an expiry
        IsFileRole,
        IsImageRole,
        IsCodeDesignRole,
        NumberPositionRole, // -1 for none
        AlreadyPastedRole,
        IsSelectedRole,
        ButtonsRole,       // [{action, title, symbol, style, guarded, destructive}]
        FileIndicatorRole, // {status, tooltip, symbol, clickable, error} or empty
        ThumbnailRole,     // the picture's source of an image entry whose file is here; else empty
    };

    struct Dependencies {
        ClipboardViewModel& history;
        HistoryPopupViewModel& popup;
        Scheduler& scheduler;
        PopupCloudState* cloud = nullptr;
    };

    explicit HistoryPopupRowModel(Dependencies dependencies, QObject* parent = nullptr);

    // Applies the new rows: removed, inserted and changed rows only.
    void setRows(const QList<popup_view::ListRow>& rows, const QList<ClipboardEntry>& entries);
    // Every card reads its texts again (query, language, clock or settings changed).
    void refreshAllCards();
    // The cards whose selection changed.
    void refreshSelection();
    void refreshFiles();

    int count() const { return int(m_rows.size()); }
    const QList<popup_view::ListRow>& rows() const { return m_rows; }
    // The row of the entry's card; -1 when the list holds none.
    Q_INVOKABLE int rowOfEntry(const QString& entryID) const;
    int rowOfEntry(const QUuid& entryID) const;
    std::optional<ClipboardEntry> entry(const QUuid& id) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    void reindex();
    QVariant entryData(const popup_view::ListRow& row, const ClipboardEntry& entry, int role) const;

    Dependencies m_deps;
    QList<popup_view::ListRow> m_rows;
    QHash<QUuid, ClipboardEntry> m_entries;
    QHash<QUuid, int> m_rowOfEntry;
    QSet<QUuid> m_selected;
};

} // namespace zelko
