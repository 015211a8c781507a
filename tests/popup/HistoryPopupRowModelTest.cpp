// The rows of the popup list after a change: the same rows as a model built afresh, and the change
// signals, replayed by a view, give those rows while the view keeps its item for every row that
// stays.
#include "popup/HistoryPopupRowModel.h"
#include "popup/PopupViewFixture.h"

#include <QStringList>
#include <map>
#include <string>

namespace zelko {
namespace {

using namespace zelko::testing;
using popup_view::ListRow;

// What a view holds: one item per row, made when the row came and kept while it stays; a change of
// some roles updates only those, as a view's bindings do.
class ReplayingView {
public:
    // The first reset() copies the rows the model has at this moment, and only then are the
    // signals connected, so the replica knows later rows only through what the model tells it. The
    // model must outlive it.
    explicit ReplayingView(HistoryPopupRowModel& model) : m_model(model) {
        reset();
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &m_context,
                         [this](const QModelIndex&, int first, int last) {
                             // Going upwards puts each new item at its final index. The connection
                             // is direct, so makeItem() reads the model while it is still sending
                             // the signal, and the rows must already be in place there.
                             for (int row = first; row <= last; ++row)
                                 items.insert(row, makeItem(row));
                         });
        QObject::connect(
            &model, &QAbstractItemModel::rowsRemoved, &m_context,
            [this](const QModelIndex&, int first, int last) { items.remove(first, last - first + 1); });
        QObject::connect(
            &model, &QAbstractItemModel::rowsMoved, &m_context,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                ASSERT_EQ(first, last);
                // Qt gives the destination as the row to land before, counted with the moved row
                // still in place, while QList::move wants the final index. Moving row 1 behind row
                // 2 arrives as destination 3 and becomes move(1, 2); a move upwards needs no
                // correction.
                items.move(first, destination > first ? destination - 1 : destination);
            });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &m_context, [this] {
            reset();
            ++resets;
        });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                             // The last row is inclusive. An empty list of roles means, by Qt's
                             // convention, that all of them may have changed.
                             for (int row = from.row(); row <= to.row(); ++row)
                                 for (const int role : shownRoles())
                                     if (roles.isEmpty() || roles.contains(role))
                                         items[row].values[role] = value(m_model, row, role);
                             // Recorded once per signal, even when the list is empty, so that a
                             // test can tell a change of everything from a change of named roles.
                             changedRoles.append(roles);
                         });
    }

    // The values stay as they were read when the row came or a role was told as changed. A change
    // the model keeps quiet about therefore leaves an old text here and shows as a difference. The
    // serial tells two items with equal texts apart.
    struct Item {
        int serial = 0;
        QHash<int, QString> values;
        QString shown() const {
            QStringList parts;
            for (const int role : shownRoles())
                parts.append(values.value(role));
            return parts.join(QLatin1Char('|'));
        }
    };
    QList<Item> items;
    int resets = 0;
    // The roles of every dataChanged, in order.
    QList<QList<int>> changedRoles;

    std::string shownItems() const {
        QStringList shown;
        for (const auto& item : items)
            shown.append(item.shown());
        return shown.join(QLatin1Char('\n')).toStdString();
    }

    // Both sides of each comparison go through this list, in this order. A role left out of it is
    // neither stored nor compared, so a new role of the cards has to be added here to be covered.
    static QList<int> shownRoles() {
        using Role = HistoryPopupRowModel::Role;
        return {Role::RowKeyRole,     Role::HeaderTitleRole,    Role::HeaderSubtitleRole,
                Role::GroupSizeRole,  Role::IsLastInGroupRole,  Role::TitleRole,
                Role::BodyRole,       Role::IsPinnedRole,       Role::TitleRangesRole,
                Role::BodyRangesRole, Role::NumberPositionRole, Role::IsSelectedRole};
    }
    static QString value(const HistoryPopupRowModel& model, int row, int role) {
        const QVariant value = model.data(model.index(row), role);
        // The range roles hold lists of lists, which QVariant::toString() can't turn into text, so
        // they are spelled out below: one mark of six characters from index 2 becomes "2+6".
        if (role != HistoryPopupRowModel::TitleRangesRole && role != HistoryPopupRowModel::BodyRangesRole)
            return value.toString();
        // The marks of the search, as [start, length] pairs.
        QStringList ranges;
        for (const QVariant& range : value.toList())
            ranges.append(QStringLiteral("%1+%2")
                              .arg(range.toList().value(0).toInt())
                              .arg(range.toList().value(1).toInt()));
        return ranges.join(QLatin1Char(' '));
    }
    static QString shownRow(const HistoryPopupRowModel& model, int row) {
        Item item;
        for (const int role : shownRoles())
            item.values[role] = value(model, row, role);
        return item.shown();
    }

private:
    Item makeItem(int row) {
        // Serials start at 1 and are never handed out twice, not even after a reset, so a row that
        // was removed and inserted again is recognisable by its new number.
        Item item{++m_serial, {}};
        for (const int role : shownRoles())
            item.values[role] = value(m_model, row, role);
        return item;
    }
    void reset() {
        items.clear();
        for (int row = 0; row < m_model.rowCount(); ++row)
            items.append(makeItem(row));
    }

    HistoryPopupRowModel& m_model;
    // Receiver of the connections: when the replica goes, its destruction cuts them, and the
    // lambdas holding `this` can't be called any more.
    QObject m_context;
    int m_serial = 0;
};

class HistoryPopupRowModelTest : public PopupViewFixture {
protected:
    // The entry named `name`, the same one every time it is asked for.
    ClipboardEntry entryNamed(const QString& name, bool pinned) {
        // The key has the pinned flag too, so the pinned and the unpinned form of a name are two
        // entries. A first lookup inserts a default entry, and its null id marks it as still to be
        // made.
        auto& entry = m_entries[{name, pinned}];
        if (entry.id().isNull()) {
            // The id belongs to the name alone, so an entry that moves from the regular to the
            // pinned list, as c does in one case, keeps its id.
            const QUuid id = m_ids.contains(name) ? m_ids[name] : QUuid::createUuid();
            m_ids[name] = id;
            ClipboardEntry made = textEntry(name, Date(1000), pinned);
            ClipboardEntry::Fields fields = made.fields();
            fields.id = id;
            entry = ClipboardEntry(std::move(fields));
        }
        return entry;
    }

    // The rows of the lists of groups written as "a b | c": groups split by "|", entries by
    // spaces; "a*" is a pinned a, "a!" a with another text.
    QList<ListRow> rowsOf(const QString& pinned, const QString& regular) {
        // An empty text gives no groups at all, and "a b | c" gives two: one with a and b, one
        // with c. The spaces around the bar vanish in the second split.
        const auto groups = [this](const QString& text, bool isPinned) {
            QList<ClipboardEntryGroup> result;
            for (const QString& groupText : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
                ClipboardEntryGroup group;
                for (QString name : groupText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    // The mark is taken off before the lookup, so b! finds the entry of b. The
                    // edit is done on a copy: it has b's id, the text "b (edited)" and a later
                    // date, while the stored b stays as it was for the next call.
                    const bool edited = name.endsWith(QLatin1Char('!'));
                    name.remove(QLatin1Char('!'));
                    ClipboardEntry entry = entryNamed(name, isPinned);
                    if (edited) {
                        ClipboardEntry::Fields fields = entry.fields();
                        fields.content = name + QStringLiteral(" (edited)");
                        fields.updatedAt = Date(2000);
                        entry = ClipboardEntry(std::move(fields));
                    }
                    group.entries.append(entry);
                    // The id of a group is its entries' ids in order, joined by dashes, so it
                    // changes whenever an entry joins, leaves or moves within the group; a lone
                    // entry's group has just that entry's id.
                    group.id += (group.id.isEmpty() ? QString() : QStringLiteral("-")) +
                                entry.id().toString(QUuid::WithoutBraces);
                }
                if (group.entries.size() > 1)
                    group.subtitle = QStringLiteral("%1 copies").arg(group.entries.size());
                if (!group.entries.isEmpty())
                    result.append(group);
            }
            return result;
        };
        return popup_view::listRows(groups(pinned, true), groups(regular, false));
    }

    std::unique_ptr<HistoryPopupRowModel> makeModel() {
        return std::make_unique<HistoryPopupRowModel>(
            HistoryPopupRowModel::Dependencies{*history, *popup, scheduler, &cloud});
    }

private:
    std::map<std::pair<QString, bool>, ClipboardEntry> m_entries;
    QHash<QString, QUuid> m_ids;
};

// One line per row, readable when a comparison fails.
std::string shownRows(const HistoryPopupRowModel& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(ReplayingView::shownRow(model, row));
    return rows.join(QLatin1Char('\n')).toStdString();
}

TEST_F(HistoryPopupRowModelTest, AChangedListGivesTheRowsOfAFreshOneAndKeepsTheItemsOfTheRowsThatStay) {
    struct Case {
        const char* what;
        const char* pinnedBefore;
        const char* regularBefore;
        const char* pinnedAfter;
        const char* regularAfter;
        bool mayReset = false;
    };
    const QList<Case> cases{
        {"a search narrows the list", "", "a | b | c | d | e | f", "", "b | d | e"},
        {"the search is taken back", "", "b | d | e", "", "a | b | c | d | e | f"},
        {"a new copy comes on top", "p", "a | b | c", "p", "n | a | b | c"},
        {"an entry is pinned", "", "a | b | c | d", "c", "a | b | d"},
        {"an entry is unpinned", "c", "a | b | d", "", "a | b | c | d"},
        {"two entries form a block", "", "a | b | c", "", "a b | c"},
        {"a block loses an entry", "", "a b c | d", "", "a | c | d"},
        {"an entry goes to the top", "", "a | b | c | d | e", "", "d | a | b | c | e"},
        {"two entries swap", "", "a | b | c | d", "", "a | c | b | d"},
        {"an entry's text changes", "", "a | b | c", "", "a | b! | c"},
        {"the list empties", "x", "a | b", "", ""},
        {"the list fills", "", "", "x", "a | b"},
        {"nothing changes", "x", "a | b", "x", "a | b"},
        {"the order is reversed", "", "a | b | c | d | e | f | g | h", "", "h | g | f | e | d | c | b | a"},
        {"the same entry shows twice", "", "a | b", "", "a | b | a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto model = makeModel();
        // The old rows are set before the replica exists, so it begins with them and sees only the
        // signals of the second setRows().
        model->setRows(rowsOf(QString::fromUtf8(c.pinnedBefore), QString::fromUtf8(c.regularBefore)));
        ReplayingView view(*model);
        std::map<QString, int> itemOfKey;
        for (int row = 0; row < model->rowCount(); ++row)
            itemOfKey.emplace(model->data(model->index(row), HistoryPopupRowModel::RowKeyRole).toString(),
                              view.items[row].serial);

        const QList<ListRow> after =
            rowsOf(QString::fromUtf8(c.pinnedAfter), QString::fromUtf8(c.regularAfter));
        model->setRows(after);
        const auto fresh = makeModel();
        fresh->setRows(after);

        const std::string expected = shownRows(*fresh);
        // The first comparison checks the model's own rows, the second what a view makes of the
        // signals; a model with the right rows can still fail the second by a missing or misplaced
        // signal.
        EXPECT_EQ(shownRows(*model), expected);
        EXPECT_EQ(view.shownItems(), expected);
        EXPECT_EQ(view.resets, 0);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString key = model->data(model->index(row), HistoryPopupRowModel::RowKeyRole).toString();
            const auto before = itemOfKey.find(key);
            if (before != itemOfKey.end()) {
                EXPECT_EQ(view.items[row].serial, before->second) << "a new item for " << qPrintable(key);
                // Each old item may be claimed once. With the list "a | b | a" the first a has to
                // keep its item, and if the second has the same key it finds nothing here and may
                // be new.
                itemOfKey.erase(before);
            }
        }
        for (const ListRow& row : after)
            EXPECT_EQ(model->rowOfEntry(row.entryID), fresh->rowOfEntry(row.entryID));
    }
}

// Every other row gone: the view gets a bounded number of changes, keeps the items of the rows
// on top, and has the rows of a fresh model.
TEST_F(HistoryPopupRowModelTest, AChangeScatteredOverVeryManyPlacesKeepsTheTopAndReplacesTheRest) {
    const auto model = makeModel();
    QStringList all;
    QStringList everyOther;
    // Half of these entries go, no two of them neighbours, which makes 4 * maxChangeRuns separate
    // gaps. That is beyond what may be told one by one; were the limit 10, it would be 40 gaps
    // among 80 rows.
    for (int i = 0; i < 8 * HistoryPopupRowModel::maxChangeRuns; ++i) {
        all.append(QStringLiteral("e%1").arg(i));
        if (i % 2 == 0)
            everyOther.append(all.last());
    }
    model->setRows(rowsOf({}, all.join(QLatin1Char('|'))));
    ReplayingView view(*model);
    const int firstKept = view.items[2].serial; // e2, the second row left
    int changes = 0;
    // Both signals have the same signature and fit one list; rowsMoved has more parameters and is
    // connected on its own. Each signal counts once, however many rows it covers.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        QObject::connect(model.get(), signal, model.get(), [&changes] { ++changes; });
    QObject::connect(model.get(), &QAbstractItemModel::rowsMoved, model.get(), [&changes] { ++changes; });

    const QList<ListRow> after = rowsOf({}, everyOther.join(QLatin1Char('|')));
    model->setRows(after);
    const auto fresh = makeModel();
    fresh->setRows(after);
    EXPECT_EQ(shownRows(*model), shownRows(*fresh));
    EXPECT_EQ(view.shownItems(), shownRows(*fresh));
    EXPECT_EQ(view.resets, 0);
    EXPECT_LE(changes, HistoryPopupRowModel::maxChangeRuns);
    // e2 was at row 2 and moves up to row 1 once e1 is gone; it must still have the item it had
    // before.
    EXPECT_EQ(view.items[1].serial, firstKept);
}

// Typing in the search: the list's view ends up with the rows, marks, Ctrl+number badges and
// selection of the new text after every keystroke, also for the cards that stay; a keystroke
// tells the cards that stay of nothing but what the search changes in them.
TEST_F(HistoryPopupRowModelTest, TheCardsThatStayShowWhatTheNewSearchChanges) {
    // The dates fall from 30 to 9 in the order written here: four varied texts, then twelve
    // fillers, sixteen cards in all for nine badges.
    QList<ClipboardEntry> entries{textEntry("alpha beta\nalpha again", Date(30)),
                                  textEntry("alphabet soup", Date(29)), textEntry("gamma", Date(28)),
                                  textEntry("beta\nwith alpha below", Date(27))};
    // More entries than badges, so that a narrower search moves badges onto cards that stay.
    for (int i = 0; i < 12; ++i)
        entries.append(textEntry(QStringLiteral("filler %1 gamma").arg(i), Date(20 - i)));
    setHistory(entries);
    show();
    HistoryPopupRowModel& rows = view->rows();
    ReplayingView replica(rows);
    struct Case {
        const char* query;
        const char* selected; // an entry to select before typing, if any
    };
    // The order matters, as each query starts from the list the one before left. "zz" matches
    // nothing, so the step after it fills an empty list again, and "ALPHA" searches in another
    // case than the texts have.
    const Case cases[] = {{"a", nullptr},     {"al", "alphabet soup"},
                          {"alp", nullptr},   {"bet", nullptr},
                          {"", nullptr},      {"ALPHA", "beta\nwith alpha below"},
                          {"zz", nullptr},    {"a", nullptr},
                          {"gamma", nullptr}, {"gam", "gamma"},
                          {"", nullptr}};
    const QSet<int> searchRoles{HistoryPopupRowModel::TitleRangesRole, HistoryPopupRowModel::BodyRangesRole,
                                HistoryPopupRowModel::NumberPositionRole,
                                HistoryPopupRowModel::IsSelectedRole};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        // Selecting happens under the preceding query and before the recorded roles are cleared,
        // so the signals of the selection itself are not counted as those of the keystroke.
        if (c.selected)
            history->selection().selectEntry(
                testing::entryNamed(*history, QString::fromUtf8(c.selected)).id());
        QStringList keptKeys;
        for (int row = 0; row < rows.rowCount(); ++row)
            keptKeys.append(rows.data(rows.index(row), HistoryPopupRowModel::RowKeyRole).toString());
        replica.changedRoles.clear();
        history->setQuery(QString::fromUtf8(c.query));
        EXPECT_EQ(replica.shownItems(), shownRows(rows));
        for (const QList<int>& roles : std::as_const(replica.changedRoles)) {
            EXPECT_FALSE(roles.isEmpty()) << "every role of a card told again";
            for (const int role : roles)
                EXPECT_TRUE(searchRoles.contains(role)) << "role " << role;
        }
        // The badges are the first nine cards' of the list shown.
        int position = 0;
        for (int row = 0; row < rows.rowCount(); ++row) {
            if (rows.data(rows.index(row), HistoryPopupRowModel::RowTypeRole).toInt() !=
                HistoryPopupRowModel::Entry)
                continue;
            // Only cards count, as headers were skipped above. Thirteen of the texts contain
            // "gamma": under that query the first nine cards get 0 to 8 and the remaining four -1,
            // which stands for no badge.
            const int expected = position < 9 ? position : -1;
            EXPECT_EQ(rows.data(rows.index(row), HistoryPopupRowModel::NumberPositionRole).toInt(), expected)
                << "row " << row;
            ++position;
        }
    }
}

// However long an entry, a card gets the start of its texts that its lines can show, ending in
// an ellipsis when cut, with the search marks found in that start; the body follows the line
// limit of the settings.
TEST_F(HistoryPopupRowModelTest, CardsGetTheStartOfLongTextsWithTheMarksFoundInIt) {
    const qsizetype line = HistoryPopupRowModel::cardLineUnits;
    const QString ellipsis(QChar(0x2026));
    const auto filler = [](qsizetype length) { return QString(length, QLatin1Char('w')); };
    // Six units long. In longLine the second one starts at 6 + 2 * line - 9, that is 2 * line - 3,
    // so a title cut at 2 * line leaves only "nee" of it and no second mark is expected.
    const QString needle = QStringLiteral("needle");
    // The second "needle" straddles the cut.
    const QString longLine = needle + filler(2 * line - 9) + needle + filler(line);
    // The marks lie at 10 and at 10 + 6 + 3 * line = 3 * line + 16. A cut at 3 * line keeps the
    // first alone, a cut at 5 * line both.
    const QString longBody = filler(10) + needle + filler(3 * line) + needle + filler(3 * line);
    // The emoji takes two UTF-16 units, at 3 * line - 1 and 3 * line, so a cut at 3 * line would
    // fall between them. The expected text gives up the whole character and ends one unit earlier.
    const QString splitPair = filler(3 * line - 1) + QStringLiteral("\U0001F600 tail");
    using Ranges = QList<QPair<int, int>>;
    struct Case {
        const char* name;
        QString title;
        QString body;
        int lineLimit;
        QString shownTitle;
        Ranges titleRanges;
        QString shownBody;
        Ranges bodyRanges;
    };
    // A long title is cut at 2 * line, a body at one line more than the limit: 3 * line for a
    // limit of 2, 5 * line for 4. The ellipsis comes on top of that length.
    const QList<Case> cases{
        {"short texts stay whole",
         QStringLiteral("a needle"),
         QStringLiteral("needle\nand more"),
         2,
         QStringLiteral("a needle"),
         {{2, 6}},
         QStringLiteral("needle\nand more"),
         {{0, 6}}},
        {"a long title keeps two lines' worth",
         longLine,
         QStringLiteral("x"),
         2,
         longLine.left(2 * line) + ellipsis,
         {{0, 6}},
         QStringLiteral("x"),
         {}},
        {"a long body keeps a line past the limit",
         QStringLiteral("t"),
         longBody,
         2,
         QStringLiteral("t"),
         {},
         longBody.left(3 * line) + ellipsis,
         {{10, 6}}},
        {"more lines keep more of the body",
         QStringLiteral("t"),
         longBody,
         4,
         QStringLiteral("t"),
         {},
         longBody.left(5 * line) + ellipsis,
         {{10, 6}, {int(3 * line + 16), 6}}},
        {"a cut never splits a character",
         needle,
         splitPair,
         2,
         needle,
         {{0, 6}},
         filler(3 * line - 1) + ellipsis,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setHistory({textEntry(c.title + QLatin1Char('\n') + c.body, Date(1))});
        defaults.setInteger(HistoryPopupViewState::lineLimitKey, c.lineLimit);
        show();
        history->setQuery(needle);
        HistoryPopupRowModel& rows = view->rows();
        const int row = rows.rowOfEntry(history->entries().first().id());
        ASSERT_GE(row, 0);
        const auto ranges = [&](int role) {
            Ranges found;
            for (const QVariant& range : rows.data(rows.index(row), role).toList())
                found.append({range.toList().value(0).toInt(), range.toList().value(1).toInt()});
            return found;
        };
        EXPECT_EQ(rows.data(rows.index(row), HistoryPopupRowModel::TitleRole).toString(), c.shownTitle);
        EXPECT_EQ(ranges(HistoryPopupRowModel::TitleRangesRole), c.titleRanges);
        EXPECT_EQ(rows.data(rows.index(row), HistoryPopupRowModel::BodyRole).toString(), c.shownBody);
        EXPECT_EQ(ranges(HistoryPopupRowModel::BodyRangesRole), c.bodyRanges);
        history->setQuery({});
        popup->dismiss();
    }
}

// The cards read their buttons and file state as lists shared by every card that shows the same,
// so a row handed to another entry gets a pointer instead of new script objects.
TEST_F(HistoryPopupRowModelTest, CardsWithTheSameButtonsShareOneListOfThem) {
    setHistory({textEntry("first", Date(4)), textEntry("second", Date(3)), textEntry("pinned", Date(2), true),
                textEntry("https://example.com/", Date(1))});
    show();
    HistoryPopupRowModel& rows = view->rows();
    const auto object = [&](const char* content, int role) {
        const int row = rows.rowOfEntry(testing::entryNamed(*history, QString::fromUtf8(content)).id());
        return rows.data(rows.index(row), role).value<QObject*>();
    };
    const auto buttonsOf = [&](const char* content) {
        return qobject_cast<RowButtonList*>(object(content, HistoryPopupRowModel::ButtonsRole));
    };
    const auto actionsOf = [&](const char* content) {
        QStringList actions;
        const RowButtonList* list = buttonsOf(content);
        // Runs one step past the end on purpose: at(count()) gives the button without action,
        // which adds an empty part and so the space at the end of the expected strings. A missing
        // list gives an empty text.
        for (int i = 0; list && i <= list->count(); ++i)
            actions.append(list->at(i)->action());
        return actions.join(QLatin1Char(' ')).toStdString();
    };
    // Past the last button comes one without action.
    EXPECT_EQ(actionsOf("first"), "paste copy pastePlainText togglePin remove ");
    EXPECT_EQ(actionsOf("pinned"), actionsOf("first"));
    EXPECT_EQ(actionsOf("https://example.com/"), "paste open copy pastePlainText togglePin remove ");
    EXPECT_EQ(buttonsOf("first"), buttonsOf("second"));
    // Having the same actions is not enough for sharing: the pinned card's fourth button reads
    // "Unpin", so its list has to be another object.
    EXPECT_NE(buttonsOf("first"), buttonsOf("pinned"));
    EXPECT_EQ(buttonsOf("pinned")->at(3)->title(), QStringLiteral("Unpin"));

    const auto* noFile =
        qobject_cast<FileIndicatorInfo*>(object("first", HistoryPopupRowModel::FileIndicatorRole));
    ASSERT_NE(noFile, nullptr);
    EXPECT_EQ(noFile->status(), FileIndicatorInfo::NoFile);
    // A header row's hidden card reads an empty list.
    const auto* header = qobject_cast<RowButtonList*>(
        rows.data(rows.index(0), HistoryPopupRowModel::ButtonsRole).value<QObject*>());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->count(), 0);
}

TEST_F(HistoryPopupRowModelTest, ARowFindsItsEntryAfterTheListChanged) {
    const auto model = makeModel();
    model->setRows(rowsOf({}, "a | b | c"));
    const QUuid b = entryNamed(QStringLiteral("b"), false).id();
    EXPECT_EQ(model->rowOfEntry(b), 1);
    model->setRows(rowsOf({}, "b | c"));
    EXPECT_EQ(model->rowOfEntry(b), 0);
    // a is no longer in the list, so its old row 0, now b's, must not be given for it.
    EXPECT_EQ(model->rowOfEntry(entryNamed(QStringLiteral("a"), false).id()), -1);
    ASSERT_TRUE(model->entry(b).has_value());
    EXPECT_EQ(model->entry(b)->content(), QStringLiteral("b"));
}

} // namespace
} // namespace zelko
