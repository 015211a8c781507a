// The rules the popup's views show: menus, action rows, badges, texts, list rows and the
// numbers that depend on the length of the list. Pure functions, tables of cases.
#include "popup/HistoryPopupViewRules.h"
#include "capture/ClipboardViewModelTestSupport.h"
#include "foundation/AppLocaleState.h"
#include "popup/ClipboardItemLifetime.h"
#include "popup/HistoryEntryContextMenu.h"
#include "popup/HistoryEntryRowActions.h"
#include "popup/HistoryPopupCloudBadge.h"
#include "ui/ZelkoSymbolCatalog.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using namespace zelko::testing;
using namespace zelko::popup_view;
using Kind = ClipboardContentKind;
using Action = HistoryEntryAction;

// Built once, before any test runs, and passed to the functions that take a locale as an argument.
// Functions without such an argument read the shared AppLocaleState, so their tests set an
// override there and clear it again.
const AppLocale english = AppLocale::fromIdentifier(QStringLiteral("en_US"));
const AppLocale russian = AppLocale::fromIdentifier(QStringLiteral("ru_RU"));
const AppLocale french = AppLocale::fromIdentifier(QStringLiteral("fr_FR"));

// MARK: Lifetimes and comma lists

TEST(ClipboardItemLifetimeTest, TitlesAreTheDurationsWrittenOutInTheLocale) {
    struct Case {
        AppLocale locale;
        QStringList titles;
    };
    // Each list is in the order of item_lifetime::allCases(), because the titles are collected in
    // that order and compared as a whole. A new or moved lifetime has to be entered at the same
    // position in all three rows.
    const Case cases[] = {
        {english, {"5 minutes", "1 hour", "1 day", "1 week"}},
        {russian, {"5 минут", "1 час", "1 день", "1 неделя"}},
        {french, {"5 minutes", "1 heure", "1 jour", "1 semaine"}},
    };
    for (const auto& c : cases) {
        QStringList titles;
        for (const auto lifetime : item_lifetime::allCases())
            titles.append(item_lifetime::title(lifetime, c.locale));
        EXPECT_EQ(titles, c.titles);
    }
}

// The text has one unit, rounded down: 2 hours 59 minutes is "2h", 59 minutes 59 seconds is "59m",
// and 3 days 5 hours is "3d". Whatever is below one minute, zero and negative values included, is
// raised to "1m".
TEST(ClipboardItemLifetimeTest, RemainingTimeShowsTheLargestUnitAndNeverLessThanAMinute) {
    // A fixed moment stands for the present, so the results don't depend on the clock of the
    // machine.
    const Date now(1000000);
    struct Case {
        double secondsLeft;
        AppLocale locale;
        QString text;
    };
    const Case cases[] = {
        {90, english, "1m"},  // minutes, never seconds
        {-30, english, "1m"}, // already past
        {0, english, "1m"},
        {3 * 86400 + 5 * 3600, english, "3d"},
        {2 * 3600 + 59 * 60, english, "2h"},
        {59 * 60 + 59, english, "59m"},
        {3 * 86400, russian, "3 д"},
        {2 * 3600, french, "2h"},
    };
    // The function takes the moment of expiry, not a duration. With -30 the expiry lies half a
    // minute before now.
    for (const auto& c : cases)
        EXPECT_EQ(item_lifetime::remainingTimeText(now + c.secondsLeft, now, c.locale), c.text)
            << c.secondsLeft;
}

TEST(ClipboardItemLifetimeTest, KeepPermanentlyIsOfferedOnlyToAnEntryThatExpires) {
    // The argument says whether the entry already expires. Without an expiry the menu is just the
    // four lifetimes.
    const auto plain = item_lifetime::menuItems(false);
    ASSERT_EQ(plain.size(), 4);
    for (const auto& item : plain)
        EXPECT_TRUE(item.lifetime.has_value());
    const auto expiring = item_lifetime::menuItems(true);
    // Four lifetimes, then a separator at index 4 and the permanent choice at index 5. The size is
    // an ASSERT because the lines below read those two indexes, which must exist.
    ASSERT_EQ(expiring.size(), 6);
    EXPECT_TRUE(expiring[4].isSeparator);
    // An item without a lifetime is how the menu says "no expiry". The separator is told apart by
    // isSeparator, so code that handles a choice should not take a missing lifetime alone for this
    // item.
    EXPECT_FALSE(expiring[5].lifetime.has_value());
    EXPECT_EQ(expiring[5].title, "Keep Permanently");
}

TEST(CommaSeparatedListTest, ReadingAndTogglingNormaliseTheStoredList) {
    // Reading drops empty pieces and later repeats and keeps the order of first appearance: of
    // url, code, url, an empty piece and text, three remain.
    EXPECT_EQ(commaSeparatedItems("url,code,url,,text"), QStringList({"url", "code", "text"}));
    EXPECT_EQ(commaSeparatedItems(""), QStringList());
    // Pieces are not trimmed. " a" with its space and "a" are two different items, so both stay.
    EXPECT_EQ(commaSeparatedItems(" a,a"), QStringList({" a", "a"}));
    struct Case {
        QString item;
        QString list;
        QString result;
    };
    // An item that is in the list is taken out, one that isn't goes to the end, and the rest is
    // normalised on the way. For "number" the list ",url,,url," first shrinks to "url" and then
    // becomes "url,number". Removing the last item leaves an empty string, which reads back as an
    // empty list.
    const Case cases[] = {
        {"code", "url,code,text", "url,text"},
        {"files", "url,code", "url,code,files"},
        {"url", "url", ""},
        {"text", "", "text"},
        {"", "url", "url,"},                    // appended unchanged
        {"number", ",url,,url,", "url,number"}, // empty pieces and repeats go
    };
    for (const auto& c : cases)
        EXPECT_EQ(togglingCommaSeparatedItem(c.item, c.list), c.result) << c.item.toStdString();
    // Toggling an empty item leaves a trailing comma in the stored text. It does no harm to the
    // meaning, since reading the list again drops the empty piece after it.
    EXPECT_EQ(commaSeparatedItems(togglingCommaSeparatedItem("", "url")), QStringList({"url"}));
}

// MARK: Context menu

QStringList menuTitles(const QList<HistoryEntryMenuItem>& items) {
    QStringList titles;
    // A separator is turned into a dash, so a single list comparison checks the titles, their
    // order and the grouping together.
    for (const auto& item : items)
        titles.append(item.type == HistoryEntryMenuItem::Type::separator ? QStringLiteral("—") : item.title);
    return titles;
}

TEST(HistoryEntryContextMenuTest, ItemsFollowTheEntry) {
    struct Case {
        const char* name;
        HistoryEntryMenuInput input;
        QStringList titles;
    };
    // The inputs are filled by position, and several neighbouring fields are bools. If the
    // struct's fields change order, these rows can still compile with another meaning, so check
    // them by hand.
    HistoryEntryMenuInput localFile{true, false, false, Kind::files, false, false, false};
    // This input and fileNamedLikeALink are copies of localFile with one field changed, so a
    // difference in the resulting menu can only come from that field.
    HistoryEntryMenuInput missingFile = localFile;
    // The flag puts "Download File" and a separator in front and leaves the rest of the menu as it
    // is for a local file.
    missingFile.needsDownload = true;
    HistoryEntryMenuInput fileNamedLikeALink = localFile;
    // That the entry is a file counts for more than its kind. The menu keeps "Open File" and "Show
    // in Folder" and gets no "Open Link", the same list as for localFile.
    fileNamedLikeALink.contentKind = Kind::url;
    HistoryEntryMenuInput link{false, false, false, Kind::url, false, true, true};
    HistoryEntryMenuInput pinnedText{false, true, true, Kind::text, false, true, true};
    const Case cases[] = {
        {"local file",
         localFile,
         {"Paste", "Paste as Plain Text", "Copy", "Open File", "Show in Folder", "—", "Delete After", "Pin",
          "—", "Remove"}},
        {"file elsewhere",
         missingFile,
         {"Download File", "—", "Paste", "Paste as Plain Text", "Copy", "Open File", "Show in Folder", "—",
          "Delete After", "Pin", "—", "Remove"}},
        {"file whose kind reads as a link",
         fileNamedLikeALink,
         {"Paste", "Paste as Plain Text", "Copy", "Open File", "Show in Folder", "—", "Delete After", "Pin",
          "—", "Remove"}},
        {"link",
         link,
         {"Paste", "Paste as Plain Text", "Copy", "Open Link", "—", "Edit Text…", "Category", "Delete After",
          "Pin", "—", "Remove"}},
        {"pinned text",
         pinnedText,
         {"Paste", "Paste as Plain Text", "Copy", "—", "Edit Text…", "Category", "Delete After", "Unpin", "—",
          "Remove"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto items = entry_menu::items(c.input);
        EXPECT_EQ(menuTitles(items), c.titles);
        // The last item is "Remove" in each of these menus, set apart by the separator before it.
        EXPECT_TRUE(items.last().isDestructive);
    }
}

// With files as the current kind no choice is marked, because the current kind is not among those
// offered.
TEST(HistoryEntryContextMenuTest, TheCategoryMenuNeverOffersFiles) {
    const auto choices = entry_menu::categoryChoices(Kind::files);
    QList<Kind> kinds;
    for (const auto& choice : choices) {
        kinds.append(choice.kind);
        EXPECT_FALSE(choice.isCurrent);
    }
    EXPECT_EQ(kinds, QList<Kind>({Kind::text, Kind::url, Kind::code, Kind::number}));
    // Index 2 is code in the order checked just above, so this line has to change along with that
    // order.
    EXPECT_TRUE(entry_menu::categoryChoices(Kind::code)[2].isCurrent);
}

// MARK: Action row

QStringList buttonNames(const QList<HistoryEntryRowButton>& buttons) {
    QStringList names;
    // Action and symbol are joined as "open:globe". A button without a symbol of its own ends in
    // the colon, which is why the download button reads "download:" in the table.
    for (const auto& button : buttons)
        names.append(entry_menu::actionName(button.action) + QLatin1Char(':') + button.symbol);
    return names;
}

TEST(HistoryEntryRowActionsTest, ButtonsFollowTheEntryAndItsFile) {
    struct Case {
        const char* name;
        HistoryEntryRowInput input;
        QStringList buttons;
    };
    // The flags are, in order: is a file, content is here, is pinned. A file that is elsewhere has
    // only download, pin and remove, and the actions that need its content come once it is here.
    // The download button stays in front even then. Files get no pastePlainText button, although
    // the context menu offers them "Paste as Plain Text".
    const Case cases[] = {
        {"file elsewhere", {true, false, false, Kind::files}, {"download:", "togglePin:pin", "remove:trash"}},
        {"file here",
         {true, true, false, Kind::files},
         {"download:", "paste:arrowshape.turn.up.right", "open:magnifyingglass", "revealInFinder:folder",
          "copy:doc.on.doc", "togglePin:pin", "remove:trash"}},
        {"link",
         {false, true, false, Kind::url},
         {"paste:arrowshape.turn.up.right", "open:globe", "copy:doc.on.doc", "pastePlainText:textformat.alt",
          "togglePin:pin", "remove:trash"}},
        {"pinned code",
         {false, true, true, Kind::code},
         {"paste:arrowshape.turn.up.right", "copy:doc.on.doc", "pastePlainText:textformat.alt",
          "togglePin:pin.slash", "remove:trash"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buttonNames(row_actions::buttons(c.input)), c.buttons);
    }
    // buttonNames leaves the titles out, so they are checked here by index. The indexes come from
    // the table above: for a file that is here, 0 is download, 1 paste, 2 open and 3
    // revealInFinder.
    const auto file = row_actions::buttons({true, true, false, Kind::files});
    EXPECT_EQ(file[2].title, "Open in default app");
    EXPECT_EQ(file[3].title, "Show in Folder");
    EXPECT_EQ(row_actions::buttons({false, true, false, Kind::url})[1].title, "Open in default browser");
    // Plain text has nothing to open, so the pin button follows paste, copy and pastePlainText at
    // index 3, as in the row for pinned code.
    EXPECT_EQ(row_actions::buttons({false, true, true, Kind::text})[3].title, "Unpin");
}

TEST(HistoryEntryRowActionsTest, OpenRevealAndPinAreGuardedAndDeleteIsNot) {
    // A file that is here gives the row with open, reveal, pin and remove all present, so one
    // input covers every button the rule speaks of.
    for (const auto& button : row_actions::buttons({true, true, false, Kind::files})) {
        const bool guarded = button.action == Action::open || button.action == Action::revealInFinder ||
                             button.action == Action::togglePin;
        // Equality checks both directions: the three named actions must be guarded and all other
        // buttons in the row must not be. Remove is marked destructive instead, and no other
        // button may carry that mark.
        EXPECT_EQ(button.isGuarded, guarded) << entry_menu::actionName(button.action).toStdString();
        EXPECT_EQ(button.isDestructive, button.action == Action::remove);
    }
}

TEST(HistoryEntryRowActionsTest, TheFileIndicatorGoesFromDownloadToDownloadingToAvailable) {
    struct Case {
        bool downloading;
        bool local;
        QString error;
        HistoryEntryFileStatus status;
        QString tooltip;
        bool clickable;
        bool red;
    };
    // A running download comes first: with local and an old error both set, the status is still
    // downloading, and neither the error's text nor its red shows. Of these states only
    // needsDownload can be clicked, with or without an error, so a failed download can be started
    // again from the same place.
    const Case cases[] = {
        {false, false, {}, HistoryEntryFileStatus::needsDownload, "File available to download", true, false},
        {true, false, {}, HistoryEntryFileStatus::downloading, "Downloading file", false, false},
        {false, true, {}, HistoryEntryFileStatus::available, "File available", false, false},
        // The recorded failure is shown as it came, and the symbol turns red.
        {false, false, "The server said <b>no</b>", HistoryEntryFileStatus::needsDownload,
         "The server said <b>no</b>", true, true},
        {true, true, "old", HistoryEntryFileStatus::downloading, "Downloading file", false, false},
    };
    for (const auto& c : cases) {
        const auto indicator = row_actions::fileIndicator(c.downloading, c.local, c.error);
        EXPECT_EQ(indicator.status, c.status);
        EXPECT_EQ(indicator.tooltip, c.tooltip);
        EXPECT_EQ(indicator.isClickable, c.clickable);
        EXPECT_EQ(indicator.showsError, c.red);
    }
}

// MARK: Footer and confirmation

TEST(HistoryPopupCloudBadgeTest, StateTable) {
    using Case = ZelkoCloudStatus::Case;
    using Tone = HistoryPopupCloudBadge::Tone;
    // Named Row because Case already stands for the cloud status values in this test.
    struct Row {
        bool syncing;
        ZelkoCloudStatus status;
        QString label;
        QString symbol;
        Tone tone;
    };
    // The syncing flag is looked at before the status, so even a failed status reads "Syncing"
    // while it is set. Without the flag, Case::syncing looks the same as Case::ready. A failure
    // shows the fixed label "Error"; the message it carries is not part of the label.
    const Row rows[] = {
        {true, ZelkoCloudStatus::failed("boom"), "Syncing", "arrow.triangle.2.circlepath", Tone::accent},
        {false, Case::disabled, "Off", "icloud.slash", Tone::secondary},
        {false, Case::accountRequired, "Off", "icloud.slash", Tone::secondary},
        {false, Case::iCloudRequired, "Off", "icloud.slash", Tone::secondary},
        {false, Case::deviceInactive, "Off", "icloud.slash", Tone::secondary},
        {false, Case::checking, "Checking", "icloud.slash", Tone::orange},
        {false, Case::ready, "Synced", "icloud.fill", Tone::primary},
        {false, Case::syncing, "Synced", "icloud.fill", Tone::primary},
        {false, Case::temporarilyUnavailable, "Retrying", "arrow.clockwise.icloud", Tone::orange},
        {false, Case::rateLimited, "Retrying", "arrow.clockwise.icloud", Tone::orange},
        {false, Case::encryptionKeyUnavailable, "Locked", "icloud.slash", Tone::red},
        {false, ZelkoCloudStatus::failed("The server's message"), "Error", "icloud.slash", Tone::red},
    };
    for (const auto& row : rows) {
        const auto badge = HistoryPopupCloudBadge::forState(row.syncing, row.status);
        EXPECT_EQ(badge.label, row.label);
        EXPECT_EQ(badge.symbol, row.symbol);
        EXPECT_EQ(badge.tone, row.tone);
    }
}

TEST(ClearConfirmationTest, MessageAndButtonsFollowCloudAndPinnedEntries) {
    struct Case {
        bool cloud;
        bool pinned;
        QString message;
        QStringList buttons;
        // Three answers in one field: true clears the pinned entries too, false keeps them, and no
        // value stands for Cancel. Testing only whether a value is present would treat "Keep
        // Pinned" like "Clear All".
        QList<std::optional<bool>> clears;
    };
    // The two flags work on different parts. Cloud decides the message first, and pinned chooses
    // the message only when cloud is off. The buttons depend on pinned alone. Without pinned
    // entries the single "Clear" passes true.
    const Case cases[] = {
        {false, false, "This will remove all clipboard history.", {"Clear", "Cancel"}, {true, std::nullopt}},
        {false,
         true,
         "Do you want to clear the pinned items too?",
         {"Keep Pinned", "Clear All", "Cancel"},
         {false, true, std::nullopt}},
        {true,
         false,
         "This removes the selected history from Zelko Cloud and every connected device.",
         {"Clear", "Cancel"},
         {true, std::nullopt}},
        {true,
         true,
         "This removes the selected history from Zelko Cloud and every connected device.",
         {"Keep Pinned", "Clear All", "Cancel"},
         {false, true, std::nullopt}},
    };
    for (const auto& c : cases) {
        const auto confirmation = clearConfirmation(c.cloud, c.pinned);
        EXPECT_EQ(confirmation.title, "Clear history?");
        EXPECT_EQ(confirmation.message, c.message);
        QStringList titles;
        QList<std::optional<bool>> clears;
        for (const auto& button : confirmation.buttons) {
            titles.append(button.title);
            clears.append(button.includePinned);
        }
        EXPECT_EQ(titles, c.buttons);
        EXPECT_EQ(clears, c.clears);
    }
}

// MARK: Floating Paste

TEST(FloatingPasteEntriesTest, CountFollowsTheDisplayedHeight) {
    // Only cards that fit whole are counted: at 203.9 there is still one, and the second comes at
    // exactly 204. The result is at least one, even for a height of 0.
    const std::pair<double, int> cases[] = {{0, 1}, {116, 1}, {203.9, 1}, {204, 2}, {300, 3}, {1200, 10}};
    for (const auto& [height, count] : cases)
        EXPECT_EQ(visibleFloatingPasteCount(height), count) << height;
}

// Which entries are listed depends on the size. At the default size the named ids decide, and once
// the window is resized the displayed height does.
TEST(FloatingPasteEntriesTest, DefaultSizeListsTheShownEntriesResizedEveryLiveEntryThatFits) {
    QList<ClipboardEntry> entries;
    QList<QUuid> ids;
    // The dates fall as the index rises, so e0 is the newest and ids[i] belongs to entries[i].
    for (int i = 0; i < 8; ++i) {
        entries.append(textEntry(QStringLiteral("e%1").arg(i), Date(1000 - i)));
        ids.append(entries.last().id());
    }
    // Passed both as the current size and, by its height of 116, as the displayed height. That
    // height has room for one card, yet the next check expects five, so it doesn't limit the list
    // at the default size.
    const QSizeF defaultSize(380, 116);
    // Seven named entries: five cards, the named newest first.
    const auto atDefault = floatingPasteEntries(entries, ids[2], ids.mid(0, 7), defaultSize, 116);
    // ids[2] moves to the front and the others follow newest first. e5 and e6 are named too but
    // come after the fifth card, and e7 was not named.
    EXPECT_EQ(contents(atDefault), QStringList({"e2", "e0", "e1", "e3", "e4"}));
    // An id that names nothing: the newest leads.
    EXPECT_EQ(contents(floatingPasteEntries(entries, QUuid::createUuid(), {}, defaultSize, 116)),
              QStringList({"e0"}));
    // Resized: every live entry up to what fits, tombstones never.
    entries[1] = textEntry(QStringLiteral("gone"), Date(999), false, Date(1001));
    // A height of 300 has room for three. The tombstone in e1's place doesn't use up one of them:
    // e3 moves up, and the result isn't cut to e0 and e2.
    EXPECT_EQ(contents(floatingPasteEntries(entries, std::nullopt, {}, QSizeF(380, 300), 300)),
              QStringList({"e0", "e2", "e3"}));
    // After a clear only the one new copy is live.
    QList<ClipboardEntry> cleared;
    // Every entry is rebuilt with a deletion date of 2000, and the new copy, dated 2001, goes in
    // front. The height of 600 would show more than one card, so the single result comes from the
    // tombstones and not from a lack of room.
    for (const auto& entry : entries)
        cleared.append(textEntry(entry.content(), entry.date(), false, Date(2000)));
    cleared.prepend(textEntry(QStringLiteral("new"), Date(2001)));
    EXPECT_EQ(contents(floatingPasteEntries(cleared, std::nullopt, {}, QSizeF(380, 600), 600)),
              QStringList({"new"}));
    // The count that fits is at least one, but with no entries there is still nothing to list.
    EXPECT_TRUE(floatingPasteEntries({}, std::nullopt, {}, defaultSize, 116).isEmpty());
}

TEST(FloatingPasteEntriesTest, OnEqualDatesTheEarlierEntryLeads) {
    // Equal dates are settled by the place in the list. A search for the newest must replace its
    // candidate only on a strictly later date; replacing it on an equal one would return "b".
    const QList<ClipboardEntry> entries{textEntry("a", Date(5)), textEntry("b", Date(5))};
    EXPECT_EQ(primaryFloatingPasteEntry(entries, std::nullopt)->content(), "a");
}

// MARK: Length-dependent look

TEST(ListLengthTest, MotionAndShadowsThinOutAsTheListGrows) {
    struct Case {
        qsizetype count;
        double motion;
        double selectedOpacity;
        double radius;
        double offset;
    };
    // The rows sit on both sides of the two limits: up to 24 entries the full look, from 25 to 80
    // a reduced one, and from 81 no motion and no shadow at all.
    const Case cases[] = {
        {0, 0.14, 0.08, 8, 2},  {24, 0.14, 0.08, 8, 2}, {25, 0.08, 0.04, 2, 1},
        {80, 0.08, 0.04, 2, 1}, {81, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(entryMotionDuration(c.count), c.motion) << c.count;
        // The arguments after the count are selected and hovered. With both set the shadow is that
        // of a selected card, so hovering adds nothing to it.
        const auto shadow = cardShadow(c.count, true, true);
        EXPECT_DOUBLE_EQ(shadow.opacity, c.selectedOpacity) << c.count;
        EXPECT_DOUBLE_EQ(shadow.radius, c.radius);
        EXPECT_DOUBLE_EQ(shadow.offsetY, c.offset);
    }
    // Hovered but not selected is lighter than selected, resting lighter still.
    EXPECT_DOUBLE_EQ(cardShadow(3, false, true).opacity, 0.05);
    EXPECT_DOUBLE_EQ(cardShadow(3, false, false).opacity, 0.025);
    // In the middle range the hover shadow is half as strong as in a short list, 0.025 against
    // 0.05, just as the selected one falls from 0.08 to 0.04.
    EXPECT_DOUBLE_EQ(cardShadow(30, false, true).opacity, 0.025);
}

TEST(CardRulesTest, LineLimitAndLeadingColumn) {
    // The setting is held between 1 and 5, so a stored value of -3 gives one line and 9 gives
    // five.
    const std::pair<int, int> limits[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {5, 5}, {9, 5}};
    for (const auto& [setting, lines] : limits)
        EXPECT_EQ(cardLineLimit(setting), lines) << setting;
    // No value means that there is no leading column, which a caller can tell from a column of
    // some width.
    EXPECT_EQ(cardLeadingColumnWidth(false, false, false), std::nullopt);
    EXPECT_EQ(cardLeadingColumnWidth(false, true, true), 12.0);
    EXPECT_EQ(cardLeadingColumnWidth(true, false, false), 22.0);
    // With the first flag set, the third widens the column by 20, from 22 to 42.
    EXPECT_EQ(cardLeadingColumnWidth(true, false, true), 42.0);
}

TEST(CardRulesTest, TimeTextIsTodayYesterdayOrTheDateWithA24HourTime) {
    const QTimeZone zone("Europe/Paris");
    // Builds a moment from the time a clock in the given zone shows. The zone also goes to
    // cardTimeText, so the zone of the machine plays no part in this test.
    auto at = [&zone](int y, int m, int d, int h, int min) {
        return Date::fromQDateTime(QDateTime(QDate(y, m, d), QTime(h, min), zone));
    };
    // Paris is one hour ahead of UTC in December. The last case, 00:30 on the 16th, is therefore
    // 23:30 on the 15th in UTC, and a day taken from UTC would make it "Yesterday".
    const Date now = at(2026, 12, 16, 15, 0);
    const AppLocale usEnglish = AppLocale::fromIdentifier(QStringLiteral("en_US")); // 12-hour habit
    EXPECT_EQ(cardTimeText(at(2026, 12, 16, 9, 5), now, zone, usEnglish), "Today, 09:05");
    // Calendar days count, not hours passed: this moment is only 15 hours and one minute before
    // now and still belongs to yesterday.
    EXPECT_EQ(cardTimeText(at(2026, 12, 15, 23, 59), now, zone, usEnglish), "Yesterday, 23:59");
    EXPECT_EQ(cardTimeText(at(2026, 12, 14, 21, 30), now, zone, usEnglish), "Dec 14, 2026, 21:30");
    EXPECT_EQ(cardTimeText(at(2026, 12, 14, 21, 30), now, zone, french), "14 déc. 2026, 21:30");
    // Midnight belongs to the new day in the user's time zone, whatever UTC says.
    EXPECT_EQ(cardTimeText(at(2026, 12, 16, 0, 30), now, zone, usEnglish), "Today, 00:30");
}

// In the system's zone, and in the new one a second after the zone changed.
TEST(CardRulesTest, TimeTextFollowsTheSystemsZone) {
    // The variable belongs to the whole process, so its value is kept here and put back at the end
    // for the tests that run later.
    const QByteArray savedZone = qgetenv("TZ");
    const auto at = [](const char* zone, int y, int m, int d, int h, int min) {
        // The zone is named for each moment, so changing TZ alters how a moment is shown but not
        // which moment it is.
        return Date::fromQDateTime(QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone(zone)));
    };
    // The short form of cardTimeText takes neither zone nor locale. The override fixes the
    // language, leaving the zone as the one thing that changes.
    AppLocaleState::shared().setLocaleOverride(AppLocale::fromIdentifier(QStringLiteral("en_US")));
    qputenv("TZ", "Europe/Paris");
    const Date now = at("Europe/Paris", 2026, 12, 16, 15, 0);
    // These checks are EXPECTs, which go on after a failure. An ASSERT would return at once and
    // leave the changed zone and locale behind.
    EXPECT_EQ(cardTimeText(at("Europe/Paris", 2026, 12, 16, 0, 30), now), "Today, 00:30");
    EXPECT_EQ(cardTimeText(at("Europe/Paris", 2026, 12, 15, 23, 59), now), "Yesterday, 23:59");
    qputenv("TZ", "America/New_York");
    // 09:05 in Paris is 08:05 in UTC and 03:05 in New York. Now is 09:00 there, on the same date,
    // so the text still says "Today". The present is moved on by one second because the new zone
    // is expected from then on, not within the same second.
    EXPECT_EQ(cardTimeText(at("Europe/Paris", 2026, 12, 16, 9, 5), now + 1), "Today, 03:05");
    // A null value means the variable was not set, which differs from set but empty. Only the
    // first is undone by removing it.
    if (savedZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedZone);
    // Putting the variable back only changes the environment. tzset makes the C library read it
    // again, so it has to come after the restore.
    tzset();
    // The state is shared by the whole process. Other tests here compare English texts without
    // setting a locale, so an override left in place would reach them.
    AppLocaleState::shared().setLocaleOverride(std::nullopt);
}

TEST(CardRulesTest, MatchesIgnoreCaseAndAccentsAndBlankSearchesMarkNothing) {
    struct Case {
        QString text;
        QString query;
        // Start and length, counted in the UTF-16 units of the original text, not of a copy with
        // case and accents removed.
        QList<TextRange> ranges;
    };
    // The emoji takes two units and the space one, so the word starts at 3 and not at 2.
    const QString emoji = QString::fromUtf8("😀 café");
    // Blanks around the query are cut off before the search, and a query of blanks alone finds
    // nothing. The accent stored as its own character makes the second range 5 long for a query of
    // 4. Matches don't overlap: "aa" is found in "aaaa" at 0 and 2, not at 1. Markup is ordinary
    // text, so "<b>" doesn't match inside "</b>".
    const Case cases[] = {
        {"Café CAFE cafe", "  cafe \n", {{0, 4}, {5, 4}, {10, 4}}},
        {QString::fromUtf8("Cafe\xcc\x81 au lait"), "café", {{0, 5}}}, // a decomposed accent is part of it
        {"anything", "", {}},
        {"anything", " \t\n", {}},
        {"aaaa", "aa", {{0, 2}, {2, 2}}},
        {"Straße", "STRASSE", {}}, // one letter for two is not the same text
        {emoji, "CAFE", {{3, 4}}},
        {"<b>bold</b> &amp;", "<b>", {{0, 3}}},
        {"no match here", "zebra", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(highlightRanges(c.text, c.query), c.ranges)
            << c.text.toStdString() << " / " << c.query.toStdString();
}

// ASCII texts and searches mark what a plain search that ignores case finds, match after match.
TEST(CardRulesTest, AsciiMatchesAreThoseOfACaseInsensitiveSearch) {
    QString everyCharacter;
    // All 128 ASCII characters, the zero character and the other control characters included, each
    // at the index of its own code.
    for (char16_t c = 0; c < 0x80; ++c)
        everyCharacter.append(QChar(c));
    const QString texts[] = {everyCharacter, everyCharacter.toUpper() + everyCharacter.toLower(),
                             "Mixed CASE mixed case MiXeD", "a.b*c?[d]\\e"};
    // None of these starts or ends with a blank, since highlightRanges trims the query and the
    // plain search below does not. The signs with a meaning in patterns must be taken literally:
    // "." matches only a dot. '@' and '`' are 32 codes apart, like a capital and its small letter,
    // but must not be treated as one.
    const QString queries[] = {"a", "Z", "mixed", "MIXED c", "@[", "`{", ".", "[d]", "\\e", "~\x7f"};
    for (const QString& text : texts) {
        for (const QString& query : queries) {
            QList<TextRange> expected;
            // Each search goes on after the whole previous match, which keeps matches from
            // overlapping. The queries must not be empty, or the position would stop moving and
            // the loop would not end.
            for (qsizetype at = text.indexOf(query, 0, Qt::CaseInsensitive); at >= 0;
                 at = text.indexOf(query, at + query.size(), Qt::CaseInsensitive))
                expected.append({at, query.size()});
            EXPECT_EQ(highlightRanges(text, query), expected)
                << text.toStdString() << " / " << query.toStdString();
        }
    }
}

TEST(EditorRulesTest, SaveNeedsAChangedTextThatIsNotBlank) {
    struct Case {
        QString original;
        QString text;
        bool canSave;
    };
    // The texts are compared as they are, without trimming: " hello " differs from "hello" and can
    // be saved. Trimming matters only for the question whether anything but white space is left.
    const Case cases[] = {
        {"hello", "hello", false},                               // unchanged
        {"hello", "  \n\t ", false},                             // blank
        {"hello", "", false},        {"hello", " hello ", true}, // spaces count as a change and are kept
        {"hello", "hello!", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(canSaveEditedText(c.original, c.text), c.canSave) << c.text.toStdString();
}

TEST(HeaderRulesTest, SmartPasteHintFirstRuleThatHolds) {
    // When the first flag is set the second makes no difference; it decides only when the first is
    // not set.
    EXPECT_EQ(smartPasteHintText(true, true), "Zelko pasted normally. Choose an item here to replace it.");
    EXPECT_EQ(smartPasteHintText(true, false), "Zelko pasted normally. Choose an item here to replace it.");
    EXPECT_EQ(smartPasteHintText(false, true), "Choose an item, or wait to paste the original clipboard.");
    EXPECT_EQ(smartPasteHintText(false, false),
              "No selection? Zelko will paste the latest item from your history.");
    EXPECT_EQ(filterChipTooltip(Kind::url, false), "Filter by Links");
    EXPECT_EQ(filterChipTooltip(Kind::code, true), "Remove Code filter");
}

// Counts take the plural form of the interface language (Russian has three).
TEST(CountTextsTest, CountsUseThePluralFormOfTheLanguage) {
    struct Case {
        const char* locale;
        int count;
        const char* items;
        const char* pasteTitle;
    };
    // The Russian rows cover the points where a rule by the last digit or by "more than one" goes
    // wrong: 21 takes the same form as 1, while 11 takes the form of 5. In English 0 takes the
    // plural.
    const Case cases[] = {
        {"en_US", 1, "1 item", "Paste 1 selected item"},
        {"en_US", 0, "0 items", "Paste 0 selected items"},
        {"en_US", 3, "3 items", "Paste 3 selected items"},
        {"pt_BR", 1, "1 item", "Colar 1 item selecionado"},
        {"pt_BR", 2, "2 itens", "Colar 2 itens selecionados"},
        {"es_ES", 1, "1 elemento", "Pegar 1 elemento seleccionado"},
        {"es_ES", 4, "4 elementos", "Pegar 4 elementos seleccionados"},
        {"fr_FR", 1, "1 élément", "Coller 1 élément sélectionné"},
        {"fr_FR", 12, "12 éléments", "Coller 12 éléments sélectionnés"},
        {"ru_RU", 1, "1 элемент", "Вставить 1 выбранный элемент"},
        {"ru_RU", 3, "3 элемента", "Вставить 3 выбранных элемента"},
        {"ru_RU", 5, "5 элементов", "Вставить 5 выбранных элементов"},
        {"ru_RU", 11, "11 элементов", "Вставить 11 выбранных элементов"},
        {"ru_RU", 21, "21 элемент", "Вставить 21 выбранный элемент"},
    };
    for (const auto& c : cases) {
        // itemCountLabel and multiPasteTitle take no locale, so the language is switched through
        // the shared state for each row.
        AppLocaleState::shared().setLocaleOverride(AppLocale::fromIdentifier(QString::fromUtf8(c.locale)));
        EXPECT_EQ(itemCountLabel(c.count), QString::fromUtf8(c.items)) << c.locale << " " << c.count;
        EXPECT_EQ(multiPasteTitle(c.count), QString::fromUtf8(c.pasteTitle)) << c.locale << " " << c.count;
    }
    AppLocaleState::shared().setLocaleOverride(std::nullopt);
}

TEST(HeaderRulesTest, SelectionKeepsOnlyKindsThatHaveAChip) {
    using Set = QSet<Kind>;
    // The selection comes first, then the kinds that have a chip. The result is a new selection
    // only if something must change. An empty set says "clear the selection", while no value says
    // "leave it as it is", so a caller has to keep the two apart.
    EXPECT_EQ(sanitizedContentKindSelection({Kind::code}, {Kind::url, Kind::text}), Set());
    EXPECT_EQ(sanitizedContentKindSelection({Kind::code, Kind::url}, {Kind::url, Kind::text}),
              Set({Kind::url}));
    EXPECT_EQ(sanitizedContentKindSelection({Kind::url}, {Kind::url, Kind::text}), std::nullopt);
    // An empty selection has nothing to remove and counts as unchanged, not as cleared.
    EXPECT_EQ(sanitizedContentKindSelection({}, {Kind::url}), std::nullopt);
}

// MARK: List rows

ClipboardEntryGroup group(const QString& id, const QList<ClipboardEntry>& entries,
                          std::optional<QString> subtitle = std::nullopt) {
    // The second field is left at its default. The "3 copies grouped" expected in a header below
    // is therefore not set by this helper but comes from listRows.
    return {id, {}, subtitle, entries};
}

QStringList rowKinds(const QList<ListRow>& rows) {
    QStringList kinds;
    for (const auto& row : rows) {
        // There is no default branch, so a compiler can warn here when a row type is added.
        switch (row.type) {
        case ListRow::Type::sectionHeader:
            kinds.append(QStringLiteral("section ") + row.title);
            break;
        case ListRow::Type::groupHeader:
            kinds.append(QStringLiteral("group ") + row.title);
            break;
        case ListRow::Type::entry:
            kinds.append(QStringLiteral("entry"));
            break;
        }
    }
    return kinds;
}

TEST(ListRowsTest, SectionHeadersAppearOnlyWhereTheyTellSomething) {
    const auto a = textEntry("a", Date(1));
    const auto b = textEntry("b", Date(2));
    const auto c = textEntry("c", Date(3));
    const auto d = textEntry("d", Date(4));
    // Groups of a single entry get no group header, and without pinned entries there is no
    // "Recent" header either.
    EXPECT_EQ(rowKinds(listRows({}, {group("g1", {a}), group("g2", {b})})), QStringList({"entry", "entry"}));
    // "Pinned" is shown even when nothing follows it, whereas "Recent" appears only to part the
    // other entries from the pinned ones.
    EXPECT_EQ(rowKinds(listRows({group("p", {a})}, {})), QStringList({"section Pinned", "entry"}));
    EXPECT_EQ(rowKinds(listRows({group("p", {a})}, {group("g", {b, c, d}, QStringLiteral("example.com"))})),
              QStringList({"section Pinned", "entry", "section Recent", "group 3 copies grouped", "entry",
                           "entry", "entry"}));
    // With no pinned groups there is no section header. Row 0 is the group header and rows 1 to 3
    // are its entries.
    const auto rows = listRows({}, {group("g", {b, c, d}, QStringLiteral("example.com"))});
    EXPECT_EQ(rows[0].subtitle, "example.com");
    EXPECT_FALSE(rows[1].isLastInGroup);
    EXPECT_TRUE(rows[3].isLastInGroup);
    // The size counts the entries of the group and not the header row.
    EXPECT_EQ(rows[3].groupSize, 3);
    EXPECT_TRUE(listRows({}, {}).isEmpty());
}

TEST(ListRowsTest, TheFocusedEntrysGroupIsFoundPinnedGroupsFirst) {
    const auto a = textEntry("a", Date(1));
    const auto b = textEntry("b", Date(2));
    // The entry a is in both lists. The pinned groups are searched first, so the answer is "p"; b
    // is only in the other list and gives "r".
    EXPECT_EQ(groupIDContainingEntry({group("p", {a})}, {group("r", {a, b})}, a.id()), "p");
    EXPECT_EQ(groupIDContainingEntry({group("p", {a})}, {group("r", {a, b})}, b.id()), "r");
    EXPECT_EQ(groupIDContainingEntry({}, {}, a.id()), std::nullopt);
}

// MARK: Symbols

TEST(SymbolCatalogTest, EverySymbolThePopupNamesHasAnIcon) {
    // These names are kept by hand: one that the popup uses directly has to be added here to be
    // checked. The names that the rule functions return are collected from them below.
    QStringList used{"star",
                     "star.fill",
                     "star.slash",
                     "gearshape",
                     "doc.on.clipboard",
                     "xmark",
                     "shippingbox.fill",
                     "pin.circle.fill",
                     "timer",
                     "square.grid.2x2",
                     "arrow.up.left.and.arrow.down.right",
                     "trash",
                     "chevron.left",
                     "chevron.right",
                     "checklist",
                     "rectangle.stack.badge.play",
                     "text.insert",
                     "list.bullet.clipboard",
                     "arrow.right.doc.on.clipboard"};
    for (const auto kind : content_kind::allCases())
        used.append(entry_menu::kindSymbol(kind));
    // The content counts as here in all four combinations, because a file that is elsewhere shows
    // only a few of these buttons. Kind::url adds the globe when the entry is not a file. Empty
    // symbols, such as that of the download button, are left out, as they name no icon.
    for (const bool file : {false, true})
        for (const bool pinned : {false, true})
            for (const auto& button : row_actions::buttons({file, true, pinned, Kind::url}))
                if (!button.symbol.isEmpty())
                    used.append(button.symbol);
    for (const auto& status : {ZelkoCloudStatus(ZelkoCloudStatus::Case::ready), ZelkoCloudStatus(),
                               ZelkoCloudStatus(ZelkoCloudStatus::Case::rateLimited)})
        used.append(HistoryPopupCloudBadge::forState(false, status).symbol);
    // The syncing flag has a symbol of its own whatever the status, so a default status is enough.
    used.append(HistoryPopupCloudBadge::forState(true, {}).symbol);
    used.append(row_actions::fileIndicator(false, false, {}).symbol);
    used.append(row_actions::fileIndicator(false, true, {}).symbol);
    for (const QString& symbol : used) {
        SCOPED_TRACE(symbol.toStdString());
        // Stops at the first name missing from the catalogue, before its icon is asked for; the
        // trace above tells which one it was.
        ASSERT_TRUE(symbol_catalog::iconName(symbol).has_value());
        EXPECT_FALSE(symbol_catalog::icon(symbol).isNull());
    }
}

// MARK: Menus

// A menu stays whole on the screen it opens on, however close to an edge the click was.
TEST(PopupMenuPlacementTest, MenusLieOnTheScreenBesideTheirAnchorOrRow) {
    const QRectF screen(0, 0, 1600, 1000);
    // Its left edge is at 1600, not 0. Code that compared positions with the width of the area
    // instead of its right edge would turn the menu at 1650 to the left, although it ends at 1850
    // and the screen at 2880.
    const QRectF second(1600, 0, 1280, 1024);
    struct Case {
        QRectF area;
        QPointF anchor;
        QSizeF size;
        QPointF origin;
    };
    // A menu without room goes to the other side of the click instead of sliding back by the
    // missing part. At x 1500 a width of 200 would end at 1700, so the menu starts at 1500 - 200 =
    // 1300, not at 1400. If the other side is too small as well, as with 200 - 250 = -50, the menu
    // starts at the edge of the area, here 0.
    const Case menus[] = {
        {screen, {100, 100}, {200, 300}, {100, 100}},                // room right and below
        {screen, {1500, 100}, {200, 300}, {1300, 100}},              // left of a click near the right edge
        {screen, {100, 900}, {200, 300}, {100, 600}},                // above a click near the bottom
        {screen, {1550, 950}, {200, 300}, {1350, 650}},              // both
        {screen, {100, 200}, {200, 250}, {100, 200}},                // just fits below
        {screen, {100, 200}, {200, 1200}, {100, 0}},                 // taller than the screen: from its top
        {QRectF(0, 0, 1600, 300), {100, 200}, {200, 250}, {100, 0}}, // fits neither way: moved up
        {second, {1650, 950}, {200, 300}, {1650, 650}},              // a screen right of the primary one
        {second, {1610, 20}, {200, 300}, {1610, 20}},
    };
    for (const Case& c : menus)
        EXPECT_EQ(menuOrigin(c.area, c.anchor, c.size), c.origin) << c.anchor.x() << "," << c.anchor.y();

    struct SubmenuCase {
        QRectF menu;
        QRectF row;
        QPointF origin;
    };
    const QSizeF size(150, 200);
    // Sideways a submenu changes sides like a menu: 1600 + 150 is past the edge, so it starts at
    // 1400 - 150 = 1250. Downwards it slides instead, only as far as needed: 900 + 200 is 100 too
    // much, so it starts at 800 and ends at the bottom of the screen.
    const SubmenuCase submenus[] = {
        {{100, 100, 200, 300}, {100, 160, 200, 24}, {300, 160}},    // right of the menu, level with the row
        {{1400, 100, 200, 300}, {1400, 160, 200, 24}, {1250, 160}}, // on the left at the right edge
        {{100, 600, 200, 390}, {100, 900, 200, 24}, {300, 800}},    // moved up at the bottom
    };
    for (const SubmenuCase& c : submenus)
        EXPECT_EQ(submenuOrigin(screen, c.menu, c.row, size), c.origin) << c.row.y();
}

} // namespace
} // namespace zelko
