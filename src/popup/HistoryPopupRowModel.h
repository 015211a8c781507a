#pragma once

#include "history/ClipboardEntry.h"
#include "popup/HistoryPopupViewRules.h"
#include "popup/RowButtonList.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>
#include <functional>
#include <vector>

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
    QML_ELEMENT
    QML_UNCREATABLE("Rows come from the popup's view state.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // What a row shows; the value of RowTypeRole.
    enum RowType { Section, Group, Entry };
    Q_ENUM(RowType)

    enum Role {
        RowTypeRole = Qt::UserRole + 1, // a RowType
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
        ButtonsRole,       // a RowButtonList shared by the cards with the same buttons
        FileIndicatorRole, // a shared FileIndicatorInfo, empty for entries without a file
        ThumbnailRole,     // the picture's source of an image entry whose file is here; else empty
    };

    struct Dependencies {
        ClipboardViewModel& history;
        HistoryPopupViewModel& popup;
        Scheduler& scheduler;
        PopupCloudState* cloud = nullptr;
    };

    explicit HistoryPopupRowModel(Dependencies dependencies, QObject* parent = nullptr);

    // Applies the new rows, each carrying the entry it shows: the rows that stay keep their place
    // where they can (the longest run of them still in order), the others move, and only new rows
    // are inserted and gone rows removed, so a view keeps its items for every row that stays.
    // A change scattered over very many places is applied so from the top only until it has
    // taken `maxChangeRuns` changes; the rest of the list is replaced at once.
    void setRows(QList<popup_view::ListRow> rows);
    // Adds rows after the last, the rows before untouched: one insert at the end, however long
    // the list is. False, adding nothing, while another change is being told.
    bool appendRows(QList<popup_view::ListRow> rows);
    // Every card reads its texts again (language, clock or settings changed).
    void refreshAllCards();
    // The cards read the search marks again: the query changed, nothing else.
    void refreshSearchMarks();
    // The cards whose selection changed.
    void refreshSelection();
    void refreshFiles();

    // How many lines a card's body shows (the title shows one): the texts handed to a card are
    // cut to what that many lines can show.
    void setBodyLineLimit(int lines);
    // The most UTF-16 units one line of a card shows, however wide the card is made.
    static constexpr qsizetype cardLineUnits = 512;

    // A card text as its text item reads it, without the view's script in between: the part its
    // lines can show (see cardLineUnits) and the search marks in that part.
    enum class CardTextPart { title, body };
    struct CardText {
        QString text;
        QList<popup_view::TextRange> marks;
    };
    CardText cardText(int row, CardTextPart part) const;
    // The entry a card row shows; null for other rows.
    QUuid entryIDAt(int row) const;

    int count() const { return m_changing ? int(m_shown.size()) : int(m_rows.size()); }
    const QList<popup_view::ListRow>& rows() const { return m_rows; }
    // How many runs of removed, inserted or moved rows a new list may make: every run is a change
    // signal that the view applies on its own.
    static constexpr qsizetype maxChangeRuns = 64;
    // The row of the entry's card; -1 when the list holds none.
    Q_INVOKABLE int rowOfEntry(const QString& entryID) const;
    int rowOfEntry(const QUuid& entryID) const;
    std::optional<ClipboardEntry> entry(const QUuid& id) const;

    // Where the list goes on past its last row: a view nearing the end asks for more, and
    // `fetch` hands the rows after the last to `appendRows`. A view reading one of the last
    // `nearEndRows` rows is near the end: the fetch follows once the event loop runs, so the rows
    // after them are there before it gets to them.
    void setMoreRows(std::function<bool()> hasMore, std::function<void()> fetch);
    static constexpr int nearEndRows = 12;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    // Applies the rows as removals, moves, inserts and changes.
    void applyChanges(QList<popup_view::ListRow> rows);
    const QHash<QUuid, int>& rowIndex() const;
    // A view read `row`: near the end, the next rows are fetched soon.
    void noteRowRead(int row) const;
    QVariant entryData(const ClipboardEntry& entry, int role) const;
    // `entry`'s card text; with marks only when `withMarks`.
    CardText entryCardText(const ClipboardEntry& entry, CardTextPart part, bool withMarks) const;
    // Tells the cards whose Ctrl+number badge changed since they were last told.
    void refreshNumberBadges();

    // The row a view sees at `row`, also while a change is being told.
    const popup_view::ListRow& rowAt(int row) const {
        if (!m_changing)
            return m_rows[row];
        const int shown = m_shown[size_t(row)];
        return shown < m_rows.size() ? m_rows[shown] : m_incoming[shown - m_rows.size()];
    }

    Dependencies m_deps;
    QList<popup_view::ListRow> m_rows;
    // While a new list is applied: that list, and which old (first) or new rows the view has.
    QList<popup_view::ListRow> m_incoming;
    std::vector<int> m_shown;
    bool m_changing = false;
    // Built when first asked for after a change of the rows (views may ask while it changes).
    mutable QHash<QUuid, int> m_rowOfEntry;
    mutable bool m_rowIndexValid = false;
    QSet<QUuid> m_selected;
    // The badge positions the cards were last told of.
    QHash<QUuid, int> m_numberPositions;
    std::function<bool()> m_hasMoreRows;
    std::function<void()> m_fetchMoreRows;
    mutable bool m_fetchPosted = false;
    int m_bodyLineLimit = 5;
    mutable RowButtonLists m_buttonLists;
};

} // namespace zelko
