// The paste road for real under an X server with a window manager: a text field of another
// program has the keyboard, the popup shows the history, a click on an entry closes the popup,
// gives the keyboard back and the entry arrives through a real Ctrl+V.
#include "capture/ClipboardViewModelTestSupport.h"
#include "common/ClipboardOwnerProcess.h"
#include "common/DesktopRequirement.h"
#include "common/WaitUntil.h"
#include "platform/OwnEventLedger.h"
#include "platform/TextFieldProcess.h"
#include "platform/linux/QtClipboardPasteboard.h"
#include "platform/linux/X11AccessibilityProbe.h"
#include "platform/linux/X11EventMonitors.h"
#include "platform/linux/X11KeyboardLayout.h"
#include "platform/linux/X11PopupWindowHost.h"
#include "platform/linux/X11ScreenList.h"
#include "platform/linux/X11SyntheticKeyPoster.h"
#include "platform/linux/X11WindowList.h"
#include "platform/linux/X11Workspace.h"
#include "popup/HistoryPopupContent.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/PopupAlertPresenter.h"

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace zelko {
namespace {

using namespace zelko::testing;
using Mode = HistoryPopupPresentationMode;

// Keeps warnings instead of showing them, so that expectPasted can require that a paste raised
// none.
class RecordingAlerts final : public PopupAlertPresenter {
public:
    void showWarning(const QString& title, const QString& message) override { shown.append(title + message); }
    QStringList shown;
};

// True if the command succeeded. SetUp also uses it to find out whether the tool is there at all.
bool xdotool(const QStringList& arguments) {
    return test::runDesktopCommand(QStringLiteral("xdotool"), arguments);
}

// What another program reads from the clipboard as `target`; the event loop runs meanwhile, so
// that this program answers.
QByteArray readClipboardAs(const QString& target) {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), target, QStringLiteral("-o")});
    // Gives back empty bytes if xclip does not start within five seconds or finish within ten. The
    // second wait polls instead of using waitForFinished, which would block the thread that has to
    // serve the clipboard.
    if (!xclip.waitForStarted(5000) ||
        !test::waitUntil([&] { return xclip.state() == QProcess::NotRunning; }, 10000))
        return {};
    return xclip.readAllStandardOutput();
}

// Joins the real X11 services, a history in memory and a text field in another process. A test
// shows the history, acts through xdotool and lets expectPasted check the outcome. Input and
// window changes arrive from other processes at their own pace, so the steps wait for a condition
// rather than assume that a command has already taken effect.
class PopupEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
        if (!probe.isTrusted())
            ZELKO_SKIP_WITHOUT_DESKTOP("needs XTEST and XInput 2");
        if (!xdotool({QStringLiteral("version")}))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs xdotool");
        ASSERT_TRUE(temp.isValid());
        // Popup and history need each other: the popup is built first, the history receives a
        // pointer to it, and setClipboardViewModel then closes the circle.
        popup = std::make_unique<HistoryPopupViewModel>(HistoryPopupViewModel::Dependencies{
            scheduler,
            defaults,
            workspace,
            pasteboard,
            window,
            screens,
            monitors,
            poster,
            layout,
            alerts,
            nullptr,
            nullptr,
            {},
            {},
            [this](HistoryPopupViewModel& owner) {
                // Builds the views on the host's window, if it has one. It dereferences the
                // popup's history, so it must not run before setClipboardViewModel.
                if (window.quickWindow())
                    content = std::make_unique<HistoryPopupContent>(
                        *window.quickWindow(),
                        HistoryPopupViewState::Dependencies{owner, *owner.clipboardViewModel(), scheduler,
                                                            defaults, screens, alerts});
            },
            QCoreApplication::applicationPid()});
        history = std::make_unique<ClipboardViewModel>(ClipboardViewModel::Dependencies{
            store, [] { return HistoryLimits{}; }, pasteboard, scheduler, defaults, workspace, paths,
            temp.path() + QStringLiteral("/data/files"), runner, popup.get()});
        popup->setClipboardViewModel(history.get());
        // Last, so that the field holds the keyboard when a test begins and is the application
        // that a paste should return to.
        startField();
    }

    void TearDown() override {
        // The popup points to the history. Members are destroyed in reverse order, which would
        // take the history first, so the popup is released here while the history still lives.
        // After an early exit from SetUp both pointers are empty and the resets do nothing.
        popup.reset();
        owner.reset();
    }

    void startField() {
        field.emplace(QStringLiteral("Zelko test field"));
        ASSERT_TRUE(field->waitUntilActive()) << "the field never got the keyboard";
        // The field reporting itself active is not enough: the workspace must also see it as
        // frontmost, as that is the view of the desktop the popup is given.
        ASSERT_TRUE(test::waitUntil([&] { return fieldIsFrontmost(); }));
    }

    bool fieldIsFrontmost() const {
        const auto frontmost = workspace.frontmostApplication();
        // Compared by process, so no window title or application name has to match.
        return frontmost && frontmost->processIdentifier == field->processId();
    }

    // Returns once the popup has the keyboard and the first card exists. Keys sent earlier could
    // land in the field, and clickRow would find no card.
    void showHistory(const QList<ClipboardEntry>& entries) {
        history->setEntries(entries);
        popup->show(Mode::standard, *history);
        ASSERT_TRUE(test::waitUntil([&] { return popupHasKeyboard(); })) << "the popup never showed";
        ASSERT_TRUE(test::waitUntil([&] { return row(0) != nullptr; }));
    }

    // The popup shows and the field has lost the keyboard: Qt keeps a window it has just hidden
    // active for a moment, so the popup shown again right away may say that it has the keyboard
    // before the window manager has moved it there.
    bool popupHasKeyboard() const { return window.isVisible() && window.isKey() && !field->isActive(); }

    // Delegates are visual children only, so the search walks the item tree.
    static QQuickItem* findItem(QQuickItem* item, const QString& name) {
        // Depth first, the item itself before its children. A null item comes straight back, which
        // ends the search on an empty tree.
        if (!item || item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    // Null if the views are not built or the list has no card for that index at the moment, so
    // callers can poll it or use it to end a loop.
    QQuickItem* row(int index) const {
        return content ? findItem(content->rootItem(), QStringLiteral("entryRow%1").arg(index)) : nullptr;
    }

    // Clicks the middle of a row of the popup, as the user does.
    void clickRow(int index) {
        QQuickItem* item = row(index);
        ASSERT_TRUE(item);
        // xdotool takes screen coordinates, so the point goes from the item to the scene and from
        // there to the screen.
        const QPointF scene = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const QPoint global = window.quickWindow()->mapToGlobal(scene.toPoint());
        ASSERT_TRUE(
            xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())}));
        ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    }

    // Checks in the order of the paste: popup closed, keyboard returned, text arrived, no warning.
    // Expectations rather than assertions let a failure report all of the stages that went wrong.
    void expectPasted(const QString& text) {
        EXPECT_TRUE(test::waitUntil([&] { return !popup->isVisible(); })) << "the popup stayed open";
        EXPECT_TRUE(test::waitUntil([&] { return fieldIsFrontmost(); }))
            << "the field did not get the keyboard back";
        EXPECT_TRUE(field->waitForText(text)) << "the field shows: " << field->text().toStdString();
        EXPECT_TRUE(alerts.shown.isEmpty()) << alerts.shown.join(QLatin1Char('|')).toStdString();
    }

    X11AccessibilityProbe probe;
    QTemporaryDir temp;
    FolderStoragePaths paths{temp.path()};
    // Comes before the store, the ledger and the other members that take its clock or a reference
    // to it, since members are built in this order and destroyed in the reverse.
    QtScheduler scheduler;
    RecordingHistoryStore store{scheduler.clock()};
    MemoryUserDefaults defaults;
    QtClipboardPasteboard pasteboard;
    X11WindowList windowList;
    X11Workspace workspace{windowList};
    ManualBackgroundRunner runner;
    X11PopupWindowHost window;
    X11ScreenList screens;
    X11KeyboardLayout layout;
    // One ledger shared by the monitors and the key poster, so both work from the same record; it
    // must be declared before them.
    OwnEventLedger ledger{scheduler.clock()};
    X11EventMonitors monitors{layout, ledger};
    X11SyntheticKeyPoster poster{ledger};
    RecordingAlerts alerts;
    std::unique_ptr<HistoryPopupContent> content;
    std::unique_ptr<HistoryPopupViewModel> popup;
    std::unique_ptr<ClipboardViewModel> history;
    std::optional<test::TextFieldProcess> field;
    std::optional<test::ClipboardOwnerProcess> owner;
};

TEST_F(PopupEndToEnd, ChoosingAnEntryPastesItIntoTheFieldThatHadTheKeyboard) {
    showHistory({textEntry(QStringLiteral("pasted by zelko"), scheduler.now())});
    clickRow(0);
    expectPasted(QStringLiteral("pasted by zelko"));
}

TEST_F(PopupEndToEnd, TheShortcutsShiftStillHeldDoesNotChangeThePaste) {
    showHistory({textEntry(QStringLiteral("with shift held"), scheduler.now())});
    // A Shift-click on a card extends the selection, so the entry is chosen with Shift+Return.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Down")}));
    // The key travels through the X server, so the focus is awaited before Shift and Return
    // follow; otherwise Return could arrive with no entry focused.
    ASSERT_TRUE(test::waitUntil([&] { return history->selection().focusedEntryID().has_value(); }));
    ASSERT_TRUE(xdotool({QStringLiteral("keydown"), QStringLiteral("shift")}));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    expectPasted(QStringLiteral("with shift held"));
    // The X server keeps the key down beyond this process, so without the release later tests
    // would type with Shift held.
    xdotool({QStringLiteral("keyup"), QStringLiteral("shift")});
}

TEST_F(PopupEndToEnd, AFileEntryPastesItsFile) {
    const QString path = temp.path() + QStringLiteral("/report.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("report");
    file.close();
    showHistory({fileEntry(QStringLiteral("report.txt"), scheduler.now(), std::nullopt, path)});
    clickRow(0);
    // A text field takes the text form of the clipboard, and for a file that is its path.
    expectPasted(path);
}

TEST_F(PopupEndToEnd, AnImageEntryOffersItsPictureAndItsFileToOtherPrograms) {
    if (!test::runDesktopCommand(QStringLiteral("xclip"), {QStringLiteral("-version")}))
        ZELKO_SKIP_WITHOUT_DESKTOP("needs xclip");
    QImage picture(QSize(7, 5), QImage::Format_RGB32);
    picture.fill(qRgb(220, 90, 30));
    const QString path = temp.path() + QStringLiteral("/shot.png");
    ASSERT_TRUE(picture.save(path, "PNG"));
    // The helper makes an ordinary file entry; its fields are copied, marked as an image and
    // turned into an entry again.
    ClipboardEntry::Fields image =
        fileEntry(QStringLiteral("shot.png"), scheduler.now(), std::nullopt, path).fields();
    image.fileMetadata->isImage = true;
    showHistory({ClipboardEntry(image)});
    clickRow(0);
    expectPasted(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared with the file byte for byte, so the picture must be offered as it was saved;
    // encoding it again could give other bytes for the same pixels.
    EXPECT_EQ(readClipboardAs(QStringLiteral("image/png")), file.readAll());
    // Lines of a URI list end in a line break, which is trimmed before the comparison.
    EXPECT_EQ(readClipboardAs(QStringLiteral("text/uri-list")).trimmed(),
              QUrl::fromLocalFile(path).toEncoded());
}

TEST_F(PopupEndToEnd, AClickInAnotherWindowClosesThePopup) {
    // The popup opens beside the pointer: far from the field, so the click lands on the field.
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("1500"), QStringLiteral("950")}));
    showHistory({textEntry(QStringLiteral("stays unpasted"), scheduler.now())});
    // Near the bottom right corner the popup opens left of the pointer and above it (X counts y
    // downwards), a gap away from it.
    const auto besidePointer = [&] {
        // The gap is 6 % of the shorter side but at least 8: a popup of 400 by 500 keeps 24 away,
        // with its right edge at 1476 and its bottom edge at 926. One pixel of rounding is
        // allowed. The edges are x + width and y + height, as QRect::right() and bottom() lie one
        // less.
        const QRect placed = window.quickWindow()->geometry();
        const double gap = std::max(0.06 * std::min(placed.width(), placed.height()), 8.0);
        return std::abs(placed.x() + placed.width() - (1500 - gap)) <= 1 &&
               std::abs(placed.y() + placed.height() - (950 - gap)) <= 1;
    };
    // Polled, because the window manager moves the window in its own time.
    EXPECT_TRUE(test::waitUntil(besidePointer))
        << "placed at " << window.quickWindow()->x() << "," << window.quickWindow()->y();
    // With --window the 30, 30 counts from the field's own corner, wherever the window manager has
    // put it.
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"),
                         QString::number(field->windowId()), QStringLiteral("30"), QStringLiteral("30")}));
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    EXPECT_TRUE(test::waitUntil([&] { return !popup->isVisible(); }));
    // That nothing is pasted cannot be waited for, so the event loop runs for a while to give a
    // mistaken paste time to arrive.
    test::runEventLoopFor(300);
    EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(PopupEndToEnd, FloatingPasteAppearsOnANewCopyWithoutTakingTheKeyboard) {
    // Another process owns the clipboard, so the copy is noticed as one from a foreign program
    // would be. No call here shows the popup.
    owner.emplace(temp.path(), test::ClipboardForms{{QStringLiteral("UTF8_STRING"), "copied elsewhere"}});
    ASSERT_TRUE(owner->isStarted());
    ASSERT_TRUE(test::waitUntil([&] { return popup->isVisible(); }, 10000)) << "Floating Paste never showed";
    EXPECT_EQ(popup->presentationMode(), Mode::floatingPaste);
    // Leaves time for a late change of focus before checking that the field still has the
    // keyboard.
    test::runEventLoopFor(300);
    EXPECT_TRUE(fieldIsFrontmost());
    EXPECT_FALSE(window.isKey());
}

// The views under the real keyboard and pointer: typing filters, the arrows move the selection,
// a right click opens the entry's menu, Esc closes, Ctrl+digit and Return paste.
// Built ahead while hidden, the list already has the cards of its first screen; the showing shows
// those very cards, laid out across the list, and they paste.
TEST_F(PopupEndToEnd, ThePopupBuiltAheadShowsTheCardsItBuiltWhileHidden) {
    const QStringList texts = {"apple", "river stone",     "42 Main Street", "https://example.org/a",
                               "blue",  "meeting at noon", "x = y + 1",      "Grüße",
                               "tea",   "the last one"};
    QList<ClipboardEntry> entries;
    // The size is read before the append, so the times run back by 0, 1, 2 and so on: "apple" is
    // the newest and takes row 0.
    for (const QString& text : texts)
        entries.append(textEntry(text, scheduler.now() - entries.size()));
    history->setEntries(entries);
    // Builds the content without showing the window; the two checks that follow hold it to both.
    popup->preparePanel();
    ASSERT_TRUE(content);
    EXPECT_FALSE(window.isVisible());
    QQuickItem* list = findItem(content->rootItem(), QStringLiteral("historyList"));
    ASSERT_TRUE(list);
    QList<QQuickItem*> builtAhead;
    QList<QRectF> placedAhead;
    double covered = 0;
    // Ends at the first index without a card, so it gathers the unbroken run from the top and the
    // lowest edge that run reaches.
    for (int i = 0; row(i); ++i) {
        builtAhead.append(row(i));
        placedAhead.append(QRectF(row(i)->position(), row(i)->size()));
        covered = std::max(covered, row(i)->y() + row(i)->height());
    }
    // The cards must reach the bottom of the list: a list 500 high with cards of 80 would need
    // seven of them, which reach 560.
    EXPECT_GE(covered, list->height()) << "the first screen was not built while hidden";
    // The fonts the cards fall back to for "Grüße" are looked up while the popup stays hidden.
    ASSERT_TRUE(content->fontFallbacks());
    EXPECT_TRUE(test::waitUntil([&] { return content->fontFallbacks()->isDone(); }));

    popup->show(Mode::standard, *history);
    ASSERT_TRUE(test::waitUntil([&] { return popupHasKeyboard(); })) << "the popup never showed";
    for (int i = 0; i < builtAhead.size(); ++i) {
        // Compares pointers, so an equal card built anew fails; the rectangles then show that the
        // old one was not moved or resized either.
        EXPECT_EQ(row(i), builtAhead[i]) << "row " << i << " was built again";
        EXPECT_EQ(QRectF(builtAhead[i]->position(), builtAhead[i]->size()), placedAhead[i])
            << "row " << i << " was laid out again";
    }
    clickRow(0);
    expectPasted(QStringLiteral("apple"));
}

// One session in a fixed order, as later steps rely on earlier ones: the filter is cleared before
// the rows are used, and the menu is closed before Ctrl+2. The falling times put alpha first, beta
// second and gamma third.
TEST_F(PopupEndToEnd, TheKeyboardAndPointerDriveTheViews) {
    showHistory({textEntry(QStringLiteral("alpha one"), scheduler.now()),
                 textEntry(QStringLiteral("beta two"), scheduler.now() - 1),
                 textEntry(QStringLiteral("gamma three"), scheduler.now() - 2)});
    ASSERT_TRUE(xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("gamma")}));
    EXPECT_TRUE(test::waitUntil([&] { return history->filteredEntries().size() == 1; }))
        << "typing never filtered; query: " << history->query().toStdString();
    // Selects the query and deletes it. All three entries must be back before the arrows and the
    // row numbers mean anything.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
    ASSERT_TRUE(test::waitUntil([&] { return history->filteredEntries().size() == 3; }));

    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Down")}));
    ASSERT_TRUE(test::waitUntil([&] { return history->selection().focusedEntryID().has_value(); }));
    // Read only after the first Down has taken effect. Taken earlier it would be empty, and the
    // first key alone would satisfy the wait for the second.
    const auto firstFocus = history->selection().focusedEntryID();
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Down")}));
    EXPECT_TRUE(test::waitUntil([&] { return history->selection().focusedEntryID() != firstFocus; }));

    // The entry's menu on a right click, with its items in their order.
    QQuickItem* item = row(0);
    ASSERT_TRUE(item);
    const QPoint global =
        window.quickWindow()->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, 20)).toPoint());
    ASSERT_TRUE(
        xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())}));
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
    // The menu is looked up among QObject children, since a popup of this kind need not be found
    // by walking the visual items as findItem does.
    QObject* menu = content->rootItem()->findChild<QObject*>(QStringLiteral("entryContextMenu"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(test::waitUntil([&] { return menu->property("visible").toBool(); })) << "no menu";
    QStringList titles;
    // The menu is known here only as a QObject, so its count and its items are reached by name. A
    // separator, or an index without an item, is recorded as a dash, which keeps the groups
    // visible in the comparison.
    for (int i = 0; i < menu->property("count").toInt(); ++i) {
        QQuickItem* line = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, line), Q_ARG(int, i));
        titles.append(line && !line->property("isSeparator").toBool() ? line->property("text").toString()
                                                                      : QStringLiteral("—"));
    }
    EXPECT_EQ(titles, QStringList({"Paste", "Paste as Plain Text", "Copy", "—", "Edit Text…", "Category",
                                   "Delete After", "Pin", "—", "Remove"}));
    // A click on the search field closes the menu and keeps the popup.
    QQuickItem* search = findItem(content->rootItem(), QStringLiteral("searchField"));
    ASSERT_TRUE(search);
    const QPoint searchPoint =
        window.quickWindow()->mapToGlobal(search->mapToScene(QPointF(20, 10)).toPoint());
    ASSERT_TRUE(xdotool(
        {QStringLiteral("mousemove"), QString::number(searchPoint.x()), QString::number(searchPoint.y())}));
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    EXPECT_TRUE(test::waitUntil([&] { return !menu->property("visible").toBool(); }));

    // Ctrl+2 picks the second entry; Return pastes it through the controller.
    ASSERT_TRUE(popup->isVisible());
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+2")}));
    // The size is tested first, so first() is not called on an empty selection. The content shows
    // that the digit counts from one: 2 is the entry in row 1.
    ASSERT_TRUE(test::waitUntil([&] {
        const auto picked = history->selection().orderedSelectedEntries();
        return picked.size() == 1 && picked.first().content() == QLatin1String("beta two");
    })) << "Ctrl+2 did not pick the second entry";
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    expectPasted(QStringLiteral("beta two"));

    // Esc closes a popup that shows the list.
    popup->show(Mode::standard, *history);
    // The paste gave the keyboard back to the field, so Esc is sent only after it has moved to the
    // popup again.
    ASSERT_TRUE(test::waitUntil([&] { return popupHasKeyboard(); }));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    EXPECT_TRUE(test::waitUntil([&] { return !popup->isVisible(); }));
}

} // namespace
} // namespace zelko
