// The popup's QML views on the view state: every mode loads without a QML warning, the items
// show what the state says, clipboard text stays plain text, and screenshots in light and dark.
#include "app/TextFieldPasteFilter.h"
#include "cloud/ZelkoCloudStatus.h"
#include "common/DesktopRequirement.h"
#include "common/QmlViewHarness.h"
#include "common/WaitUntil.h"
#include "foundation/AppLocaleState.h"
#include "paste/MarkedKeyStrokes.h"
#include "paste/MultiPasteCoordinator.h"
#include "paste/PopupTriggerSuppression.h"
#include "platform/memory/MemoryAccessibilityProbe.h"
#include "platform/memory/MemoryPasteKeyInterceptor.h"
#include "popup/EntryCardColors.h"
#include "popup/PopupAlertOverlay.h"
#include "popup/PopupCommandKeyHints.h"
#include "popup/PopupQmlTypes.h"
#include "popup/PopupViewFixture.h"
#include "popup/RowButtonList.h"
#include "ui/SettingsSection.h"

#include <QBuffer>
#include <QClipboard>
#include <QColor>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJSValue>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace zelko {
namespace {

using namespace zelko::testing;
using Mode = HistoryPopupPresentationMode;

const QString viewUrl = QStringLiteral("qrc:/qt/qml/Zelko/Popup/HistoryPopupView.qml");

// What assistive technology reads of an item: its attached Accessible properties.
QVariant accessibleProperty(QQuickItem* item, const char* name) {
    for (QObject* child : item->children())
        if (QLatin1String(child->metaObject()->className()) == QLatin1String("QQuickAccessibleAttached"))
            return child->property(name);
    return {};
}

class PopupViewsTest : public PopupViewFixture {
protected:
    void SetUp() override {
        PopupViewFixture::SetUp();
        registerPopupQmlTypes();
    }
    void TearDown() override {
        harness.reset();
        AppLocaleState::shared().setLocaleOverride(std::nullopt);
        PopupViewFixture::TearDown();
    }

    QQuickItem* load(bool dark = false, QSize size = QSize(420, 468)) {
        harness.reset(); // one harness at a time
        harness = std::make_unique<QmlViewHarness>(dark);
        addPopupImageProvider(harness->engine());
        harness->rootContext().setContextProperty(QStringLiteral("popup"), popup.get());
        harness->rootContext().setContextProperty(QStringLiteral("viewState"), view.get());
        QQuickItem* root = harness->loadUrl(QUrl(viewUrl), {{QStringLiteral("dark"), dark}}, size);
        if (root)
            harness->render();
        return root;
    }

    bool isShown(const QString& objectName) {
        QQuickItem* item = harness->findItem(objectName);
        return item && item->isVisible();
    }

    bool flag(const QString& objectName, const char* property) {
        return harness->property(objectName, property).toBool();
    }

    // A small PNG in the files folder, and an image entry for it.
    ClipboardEntry imageEntry(const QString& name, Date date, QSize size = QSize(64, 48)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(0x3b, 0x82, 0xf6));
        const QString path = temp.path() + QStringLiteral("/docs/") + name;
        QDir().mkpath(temp.path() + QStringLiteral("/docs"));
        EXPECT_TRUE(image.save(path));
        ClipboardEntry entry = fileEntry(name, date, std::nullopt, path);
        ClipboardEntry::Fields fields = entry.fields();
        fields.fileMetadata->isImage = true;
        return ClipboardEntry(std::move(fields));
    }

    // Pinned and recent entries, a group of three, an image and a file.
    void plantRichHistory() {
        const QString path = makeFile(QStringLiteral("quarterly report.pdf"));
        const Date now = scheduler.now();
        setHistory({textEntry("Meeting notes: ship the popup views on Friday", now - 600, true),
                    textEntry("https://example.com/docs/getting-started", now - 700),
                    textEntry("https://example.com/docs/install", now - 800),
                    textEntry("https://example.com/docs/faq", now - 900),
                    textEntry("for (const auto& entry : entries) {\n    show(entry);\n}", now - 90000),
                    imageEntry(QStringLiteral("screenshot.png"), now - 200000),
                    fileEntry(QStringLiteral("quarterly report.pdf"), now - 300000, std::nullopt, path),
                    textEntry("42.5", now - 400000)});
    }

    std::unique_ptr<QmlViewHarness> harness;
};

TEST_F(PopupViewsTest, EveryModeLoadsWithoutWarningsAndShowsItsParts) {
    plantRichHistory();
    ASSERT_TRUE(load());
    struct Case {
        Mode mode;
        QStringList shown;
        QStringList hidden;
    };
    const Case cases[] = {
        {Mode::standard,
         {"historyColumn", "popupFooter", "searchField", "filterBar", "historyList", "resizeHandles"},
         {"smartPasteNotice", "floatingPasteLayout", "emptyState"}},
        {Mode::fieldSense, {"historyColumn", "popupFooter"}, {"smartPasteNotice", "floatingPasteLayout"}},
        {Mode::smartPaste, {"historyColumn", "smartPasteNotice"}, {"floatingPasteLayout"}},
        {Mode::floatingPaste, {"floatingPasteLayout", "resizeHandles"}, {"historyColumn", "popupFooter"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        show(c.mode);
        harness->render();
        for (const QString& name : c.shown)
            EXPECT_TRUE(isShown(name)) << name.toStdString();
        for (const QString& name : c.hidden)
            EXPECT_FALSE(isShown(name)) << name.toStdString();
        popup->dismiss();
    }
}

TEST_F(PopupViewsTest, ClipboardTextIsShownLiterallyNeverAsMarkup) {
    const QString text = QStringLiteral("<b>bold</b> <img src=\"https://example.com/x.png\"> &amp; <i>x");
    setHistory({textEntry(text, Date(1))});
    show();
    ASSERT_TRUE(load(false, QSize(760, 300)));
    QQuickItem* title = harness->item(QStringLiteral("cardTitle"));
    EXPECT_EQ(title->property("text").toString(), text);
    EXPECT_EQ(title->property("shownText").toString(), text);
    harness->saveScreenshot(QStringLiteral("popup-card-markup"));
}

// The marks come with the cards, and follow the search typed while the cards show.
TEST_F(PopupViewsTest, SearchMarksReachTheCards) {
    plantRichHistory();
    show();
    view->setQuery(QStringLiteral("DOCS"));
    ASSERT_TRUE(load());
    // The marks on the card of the list's row of one entry (none while the list has no such row).
    const auto titleMarks = [&] {
        harness->render();
        QList<QPair<int, int>> marks;
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(
            harness->item(QStringLiteral("historyList")), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
            Q_ARG(int, view->rows().rowOfEntry(idOf("https://example.com/docs/getting-started"))));
        if (!row)
            return marks;
        for (const QVariant& range :
             QmlViewHarness::findItemUnder(row, QStringLiteral("cardTitle"))->property("ranges").toList())
            marks.append({range.toList().value(0).toInt(), range.toList().value(1).toInt()});
        return marks;
    };
    // Every card the list holds shows the texts and marks of its row, also the cards of rows that
    // moved and those handed to other rows.
    const auto expectCardsShowTheirRows = [&] {
        harness->render();
        QQuickItem* list = harness->item(QStringLiteral("historyList"));
        const HistoryPopupRowModel& rows = view->rows();
        int cards = 0;
        for (int i = 0; i < rows.rowCount(); ++i) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, i));
            const QModelIndex index = rows.index(i);
            if (!row || index.data(HistoryPopupRowModel::RowTypeRole).toInt() != HistoryPopupRowModel::Entry)
                continue;
            ++cards;
            SCOPED_TRACE(index.data(HistoryPopupRowModel::TitleRole).toString().toStdString());
            const QQuickItem* title = QmlViewHarness::findItemUnder(row, QStringLiteral("cardTitle"));
            const QQuickItem* body = QmlViewHarness::findItemUnder(row, QStringLiteral("cardBody"));
            EXPECT_EQ(title->property("text").toString(),
                      index.data(HistoryPopupRowModel::TitleRole).toString());
            EXPECT_EQ(title->property("ranges"), index.data(HistoryPopupRowModel::TitleRangesRole));
            EXPECT_EQ(body->property("text").toString(),
                      index.data(HistoryPopupRowModel::BodyRole).toString());
            EXPECT_EQ(body->property("ranges"), index.data(HistoryPopupRowModel::BodyRangesRole));
        }
        EXPECT_GT(cards, 0);
    };
    EXPECT_EQ(titleMarks(), (QList<QPair<int, int>>{{20, 4}}));
    expectCardsShowTheirRows();
    harness->saveScreenshot(QStringLiteral("popup-search-highlights"));
    struct Case {
        const char* query;
        QList<QPair<int, int>> marks;
    };
    const Case cases[] = {{"docs/", {{20, 5}}},
                          {"e", {{8, 1}, {14, 1}, {26, 1}, {38, 1}}},
                          {"", {}},
                          {"ex", {{8, 2}}},
                          {"entr", {}},
                          {"a", {{10, 1}, {35, 1}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        view->setQuery(QString::fromUtf8(c.query));
        EXPECT_EQ(titleMarks(), c.marks);
        expectCardsShowTheirRows();
    }
}

// A card's colours are the theme's tints of its kind in every state and both looks, as the card
// made them itself.
TEST_F(PopupViewsTest, CardColoursAreTheThemesTintsOfTheirKind) {
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Zelko/Popup/PopupTheme.qml")));
    for (const bool dark : {false, true}) {
        const std::unique_ptr<QObject> theme(component.createWithInitialProperties({{"dark", dark}}));
        ASSERT_TRUE(theme) << component.errorString().toStdString();
        const auto call = [&](const char* function, const QVariant& a, const QVariant& b) {
            QVariant result;
            QMetaObject::invokeMethod(theme.get(), function, Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, a), Q_ARG(QVariant, b));
            return result.value<QColor>();
        };
        const QColor accent = theme->property("accent").value<QColor>();
        const QColor pillFill = theme->property("pillFill").value<QColor>();
        for (const ClipboardContentKind kind : content_kind::allCases()) {
            const QColor kindColor = content_kind::accentColor(kind);
            const double fillOpacity = popup_view::kindFillOpacity(kind);
            const double strokeOpacity = popup_view::kindStrokeOpacity(kind);
            for (const bool selected : {false, true}) {
                for (const bool hovered : {false, true}) {
                    SCOPED_TRACE(content_kind::rawValue(kind).toStdString() + (dark ? " dark" : " light") +
                                 (selected ? " selected" : "") + (hovered ? " hovered" : ""));
                    EntryCardColors colors;
                    colors.setKindColor(kindColor);
                    colors.setFillOpacity(fillOpacity);
                    colors.setStrokeOpacity(strokeOpacity);
                    colors.setSelected(selected);
                    colors.setHovered(hovered);
                    colors.setKind(content_kind::rawValue(kind));
                    colors.setAccent(accent);
                    colors.setBase(pillFill);
                    EXPECT_EQ(colors.fill(),
                              call("over",
                                   selected ? call("alpha", accent, 0.14)
                                            : call("alpha", kindColor, fillOpacity * (hovered ? 1.45 : 1)),
                                   pillFill));
                    EXPECT_EQ(colors.border(),
                              selected ? call("alpha", accent, 0.32)
                                       : call("alpha", kindColor, strokeOpacity * (hovered ? 1.25 : 1)));
                    EXPECT_EQ(colors.iconFill(), call("alpha", kindColor, 0.14));
                    EXPECT_EQ(colors.kindPillFill(),
                              call("alpha", kindColor, kind == ClipboardContentKind::code ? 0.12 : 0.10));
                }
            }
        }
    }
}

// The badges come with the held modifier; the view reads them from its state, so the controller
// going away first (as at teardown) leaves the view without a warning.
TEST_F(PopupViewsTest, NumberBadgesFollowTheHintsAndTheViewOutlivesTheController) {
    plantRichHistory();
    show();
    ASSERT_TRUE(load());
    QQuickItem* card =
        harness->item(QStringLiteral("entryCard_") + idOf("https://example.com/docs/getting-started"));
    ASSERT_NE(card, nullptr);
    QQuickItem* badge = QmlViewHarness::findItemUnder(card, QStringLiteral("numberBadge"));
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isVisible());
    popup->commandKeyHints().update(PopupModifiers{.command = true});
    scheduler.advance(PopupCommandKeyHints::revealDelay);
    harness->render();
    EXPECT_TRUE(badge->isVisible());

    popup.reset();
    harness->render();
    EXPECT_TRUE(harness->takeWarnings().isEmpty());
}

// Pictures load on the image loader's thread at the size shown, from any file name; a file that is
// gone shows the kind's symbol instead.
TEST_F(PopupViewsTest, ImageCardsAndThePreviewShowTheirPicturesAtTheirSizes) {
    const Date now = scheduler.now();
    setHistory({imageEntry(QStringLiteral("shot #1?.png"), now - 10, QSize(400, 300)),
                imageEntry(QStringLiteral("gone.png"), now - 20)});
    QFile::remove(temp.path() + QStringLiteral("/docs/gone.png"));
    show();
    ASSERT_TRUE(load());
    auto pictureOf = [&](const QString& content) {
        QQuickItem* card = harness->item(QStringLiteral("entryCard_") + idOf(content));
        return card ? QmlViewHarness::findItemUnder(card, QStringLiteral("thumbnail")) : nullptr;
    };
    QQuickItem* shot = pictureOf(QStringLiteral("shot #1?.png"));
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return shot->isVisible(); }));
    EXPECT_EQ(shot->property("sourceSize").toSize(), QSize(96, 72));
    QQuickItem* gone = pictureOf(QStringLiteral("gone.png"));
    ASSERT_NE(gone, nullptr);
    EXPECT_FALSE(gone->isVisible());
    EXPECT_TRUE(gone->property("source").toString().isEmpty());
    harness->saveScreenshot(QStringLiteral("popup-image-cards"));

    view->setImagePreviewOpen(idOf(QStringLiteral("shot #1?.png")), true);
    harness->render();
    QQuickItem* preview = harness->findItem(QStringLiteral("imagePreviewPicture"));
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return preview->property("status").toInt() == 1; }));
    EXPECT_EQ(preview->property("sourceSize").toSize(), QSize(400, 300)) << "never enlarged";
    // The card's texts under the picture.
    const ClipboardEntryPreview texts =
        history->entryPreview(entryNamed(*history, QStringLiteral("shot #1?.png")));
    QQuickItem* title = harness->item(QStringLiteral("imagePreviewTitle"));
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->property("text").toString(), texts.title);
    EXPECT_FALSE(texts.title.isEmpty());
    EXPECT_EQ(harness->property(QStringLiteral("imagePreviewBody"), "text").toString(),
              texts.body.value_or(QString()));
    harness->saveScreenshot(QStringLiteral("popup-image-preview"));
    view->setImagePreviewOpen(idOf(QStringLiteral("shot #1?.png")), false);
}

TEST_F(PopupViewsTest, ScreenshotsInLightAndDark) {
    plantRichHistory();
    defaults.setString(QStringLiteral("clipboardContentKindFavorites"), QStringLiteral("code"));
    for (const bool dark : {false, true}) {
        const QString look = dark ? QStringLiteral("dark") : QStringLiteral("light");
        show();
        ASSERT_TRUE(load(dark));
        harness->saveScreenshot(QStringLiteral("popup-standard-") + look);

        view->requestClearHistory();
        harness->render();
        EXPECT_TRUE(isShown(QStringLiteral("clearConfirmation")));
        harness->saveScreenshot(QStringLiteral("popup-clear-confirmation-") + look);
        view->answerClearHistory(2);

        view->beginEntryEditing(idOf("42.5"));
        harness->render();
        EXPECT_TRUE(isShown(QStringLiteral("entryTextEditor")));
        EXPECT_FALSE(isShown(QStringLiteral("resizeHandles")));
        harness->saveScreenshot(QStringLiteral("popup-editor-") + look);
        view->endEntryEditing();

        popup->dismiss();
        popup->showFloatingPaste(entryNamed(*history, "42.5").id(), {}, 5);
        harness->render();
        harness->saveScreenshot(QStringLiteral("popup-floating-paste-") + look);
        popup->dismiss();

        view->setQuery(QStringLiteral("nothing matches this"));
        show();
        harness->render();
        EXPECT_TRUE(isShown(QStringLiteral("emptyState")));
        harness->saveScreenshot(QStringLiteral("popup-empty-") + look);
        view->setQuery({});
        popup->dismiss();
        harness.reset();
    }
}

// At its real size, one entry of two lines (or more, with the two body lines cards show by
// default): the whole card lies inside the panel, above its bottom padding, with its time on the
// badge row, and the resize marks in the corners cover none of its texts.
TEST_F(PopupViewsTest, AFloatingPasteCardOfTwoLinesFitsItsPanel) {
    const QString texts[] = {
        QStringLiteral(
            "Deploy notes for the release\nrun the migration before noon, then restart the workers"),
        QStringLiteral(
            "Deploy notes for the release\nrun the migration before noon\nthen restart the workers")};
    for (const QString& text : texts) {
        setHistory({textEntry(text, scheduler.now() - 60)});
        popup->showFloatingPaste(entryNamed(*history, text).id(), {}, 5);
        for (const bool dark : {false, true}) {
            SCOPED_TRACE((text + (dark ? QStringLiteral(" dark") : QString())).toStdString());
            QQuickItem* root = load(dark, QSize(380, 116));
            ASSERT_TRUE(root);
            QQuickItem* card = harness->item(QStringLiteral("entryCard_") + idOf(text));
            const QRectF cardRect = harness->sceneRect(card);
            EXPECT_GE(cardRect.top(), 0);
            EXPECT_LE(cardRect.bottom(), 116 - 5);
            EXPECT_FALSE(QmlViewHarness::findItemUnder(card, QStringLiteral("metaRow"))->isVisible());
            for (const char* part : {"cardTitle", "cardBody", "badgeMetaRow"}) {
                SCOPED_TRACE(part);
                QQuickItem* item = QmlViewHarness::findItemUnder(card, QString::fromLatin1(part));
                ASSERT_NE(item, nullptr);
                EXPECT_TRUE(item->isVisible());
                const QRectF rect = harness->sceneRect(item);
                EXPECT_LE(rect.bottom(), cardRect.bottom() - 4);
                for (const char* handle : {"resizeHandleBottomLeft", "resizeHandleBottomRight"}) {
                    QQuickItem* mark = QmlViewHarness::findItemUnder(
                        harness->item(QString::fromLatin1(handle)), QStringLiteral("resizeMark"));
                    ASSERT_NE(mark, nullptr);
                    EXPECT_FALSE(rect.intersects(harness->sceneRect(mark))) << handle;
                }
            }
            harness->saveScreenshot(dark ? QStringLiteral("popup-floating-paste-real-size-dark")
                                         : QStringLiteral("popup-floating-paste-real-size-light"));
        }
        popup->dismiss();
    }
}

TEST_F(PopupViewsTest, RussianFollowsTheInterfaceLanguage) {
    AppLocaleState::shared().setLocaleOverride(AppLocale::fromIdentifier(QStringLiteral("ru_RU")));
    plantRichHistory();
    view->applyLanguageChange();
    show();
    ASSERT_TRUE(load());
    EXPECT_EQ(view->itemCountLabel(), QString::fromUtf8("8 элементов"));
    EXPECT_EQ(harness->property(QStringLiteral("countLabel"), "text").toString(),
              QString::fromUtf8("8 элементов"));
    harness->saveScreenshot(QStringLiteral("popup-standard-russian"));
}

TEST_F(PopupViewsTest, TheFilterBarHasArrowsOnlyWhileItsChipsOverflow) {
    plantRichHistory();
    show();
    ASSERT_TRUE(load(false, QSize(760, 468)));
    EXPECT_FALSE(isShown(QStringLiteral("carouselBack")));
    EXPECT_FALSE(isShown(QStringLiteral("carouselForward")));
    EXPECT_FALSE(isShown(QStringLiteral("carouselTrailingFade")));

    ASSERT_TRUE(load(false, QSize(300, 468)));
    harness->render(); // the arrows come in the pass after the row was measured
    ASSERT_TRUE(isShown(QStringLiteral("carouselForward")));
    EXPECT_TRUE(isShown(QStringLiteral("carouselBack")));
    EXPECT_FALSE(flag(QStringLiteral("carouselBack"), "enabled")) << "nothing lies before the start";
    EXPECT_TRUE(flag(QStringLiteral("carouselForward"), "enabled"));
    EXPECT_TRUE(isShown(QStringLiteral("carouselTrailingFade")));
    EXPECT_FALSE(isShown(QStringLiteral("carouselLeadingFade")));
    harness->saveScreenshot(QStringLiteral("popup-filter-bar-arrows"));

    // Scrolled to the end, the ends swap.
    QQuickItem* scroller = harness->item(QStringLiteral("carouselScroller"));
    scroller->setProperty("contentX", scroller->property("contentWidth").toDouble() - scroller->width());
    harness->render();
    EXPECT_TRUE(flag(QStringLiteral("carouselBack"), "enabled"));
    EXPECT_FALSE(flag(QStringLiteral("carouselForward"), "enabled"));
    EXPECT_TRUE(isShown(QStringLiteral("carouselLeadingFade")));
    EXPECT_FALSE(isShown(QStringLiteral("carouselTrailingFade")));
}

// A chip's menu is made at its first right click; it makes the kind a favourite and back.
TEST_F(PopupViewsTest, AChipsMenuComesWithARightClickAndTogglesTheFavourite) {
    plantRichHistory();
    show();
    ASSERT_TRUE(load(false, QSize(760, 468)));
    QQuickWindow* window = harness->window();
    const auto favoriteItem = [window] {
        return QmlViewHarness::findItemUnder(window->contentItem(), QStringLiteral("favoriteItem"));
    };
    EXPECT_EQ(favoriteItem(), nullptr) << "no menu before one is asked for";
    for (const char* expected : {"code", ""}) {
        // A favourite moves its chip with a short animation: click where it comes to rest.
        QQuickItem* chip = harness->item(QStringLiteral("filterChip_code"));
        QQuickItem* chipRow = harness->item(QStringLiteral("chipRow"));
        ASSERT_TRUE(test::waitUntil([chip, chipRow] {
            QVariant target;
            QMetaObject::invokeMethod(chipRow, "xOf", Q_RETURN_ARG(QVariant, target),
                                      Q_ARG(QVariant, chip->property("order")));
            return qFuzzyCompare(chip->x() + 1, target.toReal() + 1);
        }));
        const QPointF at = harness->sceneRect(chip).center();
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, at, window->mapToGlobal(at), Qt::RightButton,
                              type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(window, &event);
        }
        harness->render();
        QQuickItem* item = favoriteItem();
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(test::waitUntil([item] { return item->isVisible(); }));
        EXPECT_EQ(item->property("text").toString(),
                  *expected ? QStringLiteral("Add to Favorites") : QStringLiteral("Remove from Favorites"));
        EXPECT_EQ(QmlViewHarness::findItemUnder(item, QStringLiteral("favoriteItemSymbol"))->property("name"),
                  *expected ? QStringLiteral("star") : QStringLiteral("star.slash"));
        // The chip tells assistive technology whether it is a favourite and whether it filters.
        EXPECT_EQ(accessibleProperty(chip, "description").toString(),
                  *expected ? QString() : QStringLiteral("Favorite"));
        EXPECT_EQ(accessibleProperty(chip, "selected").toBool(), false);
        harness->click(item);
        EXPECT_EQ(defaults.stringValue(QStringLiteral("clipboardContentKindFavorites")).value_or(QString()),
                  QString::fromUtf8(expected));
        ASSERT_TRUE(test::waitUntil([item] { return !item->isVisible(); }));
    }
    view->toggleFilter(QStringLiteral("code"));
    harness->render();
    EXPECT_EQ(accessibleProperty(harness->item(QStringLiteral("filterChip_code")), "selected").toBool(),
              true);
}

// The list hands row items from row to row as it scrolls: every row, whatever kind of row or
// entry its item showed before, shows only its own header or card, and a card shows its own
// entry's buttons in order, with the file status only for a file.
TEST_F(PopupViewsTest, RowsHandedToOtherRowsShowOnlyTheirOwnPartsAndButtons) {
    const QString kept = makeFile(QStringLiteral("kept.pdf"));
    const Date now = scheduler.now();
    QList<ClipboardEntry> entries{textEntry("pinned note", now, true)};
    for (int i = 0; i < 12; ++i) {
        const Date date = now - 1000 * (i + 1);
        switch (i % 4) {
        case 0:
            entries.append(fileEntry(QStringLiteral("kept %1.pdf").arg(i), date, std::nullopt, kept));
            break;
        case 1:
            entries.append(fileEntry(QStringLiteral("gone %1.pdf").arg(i), date));
            break;
        case 2:
            entries.append(textEntry(QStringLiteral("https://example.com/page/%1").arg(i), date));
            break;
        default:
            entries.append(textEntry(QStringLiteral("plain words %1").arg(i), date));
        }
    }
    setHistory(entries);
    show();
    ASSERT_TRUE(load());
    QQuickItem* list = harness->item(QStringLiteral("historyList"));

    auto byX = [](QList<QQuickItem*> items) {
        std::sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
        return items;
    };
    auto checkRow = [&](QQuickItem* row) {
        const int type = row->property("rowType").toInt();
        SCOPED_TRACE(row->objectName().toStdString() + " " + std::to_string(type));
        QQuickItem* card = nullptr;
        for (QQuickItem* child : row->childItems())
            if (child->objectName().startsWith(QStringLiteral("entryCard_")))
                card = child;
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(QmlViewHarness::findItemUnder(row, QStringLiteral("sectionHeader"))->isVisible(),
                  type == HistoryPopupRowModel::Section);
        EXPECT_EQ(QmlViewHarness::findItemUnder(row, QStringLiteral("groupHeader"))->isVisible(),
                  type == HistoryPopupRowModel::Group);
        EXPECT_EQ(card->isVisible(), type == HistoryPopupRowModel::Entry);
        if (type != HistoryPopupRowModel::Entry)
            return;
        // A card handed from row to row shows its row's texts.
        const QModelIndex index = view->rows().index(row->property("index").toInt());
        EXPECT_EQ(
            QmlViewHarness::findItemUnder(card, QStringLiteral("cardTitle"))->property("text").toString(),
            index.data(HistoryPopupRowModel::TitleRole).toString());
        EXPECT_EQ(
            QmlViewHarness::findItemUnder(card, QStringLiteral("cardBody"))->property("text").toString(),
            index.data(HistoryPopupRowModel::BodyRole).toString());
        const auto* buttons = qobject_cast<RowButtonList*>(card->property("buttons").value<QObject*>());
        ASSERT_NE(buttons, nullptr);
        QStringList expected;
        bool file = false;
        for (int i = 0; i < buttons->count(); ++i) {
            if (buttons->at(i)->style() == RowButtonInfo::FileStatus)
                file = true;
            else
                expected.append(QStringLiteral("rowButton_") + buttons->at(i)->action());
        }
        EXPECT_EQ(file, card->property("isFile").toBool());
        QStringList shown;
        bool fileStatusShown = false;
        QQuickItem* actions = QmlViewHarness::findItemUnder(card, QStringLiteral("actionRow"));
        for (QQuickItem* item : byX(actions->childItems())) {
            if (!item->isVisible())
                continue;
            if (item->objectName().startsWith(QStringLiteral("fileStatus_")))
                fileStatusShown = true;
            else if (item->objectName().startsWith(QStringLiteral("rowButton_")))
                shown.append(item->objectName());
        }
        EXPECT_EQ(fileStatusShown, file);
        EXPECT_EQ(shown, expected);
    };
    auto checkShownRows = [&] {
        harness->render();
        const double top = list->property("contentY").toDouble();
        QSet<QQuickItem*> rows;
        for (double y = top; y < top + list->height(); y += 8) {
            int index = -1;
            QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, index),
                                      Q_ARG(qreal, list->width() / 2), Q_ARG(qreal, y));
            QQuickItem* row = nullptr;
            if (index >= 0)
                QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                          Q_ARG(int, index));
            if (row && !rows.contains(row)) {
                rows.insert(row);
                checkRow(row);
            }
        }
        EXPECT_FALSE(rows.isEmpty());
    };
    // Down a page at a time to the end and back up, so items change hands both ways.
    const double end = list->property("contentHeight").toDouble() - list->height();
    ASSERT_GT(end, 2 * list->height()) << "the rows must outnumber the items shown";
    for (double y = 0; y < end + list->height(); y += list->height() * 0.7) {
        list->setProperty("contentY", std::min(y, end));
        checkShownRows();
    }
    for (double y = end; y > -list->height(); y -= list->height() * 0.7) {
        list->setProperty("contentY", std::max(y, 0.0));
        checkShownRows();
    }
    const QStringList warnings = harness->takeWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

// A file that is being downloaded turns a spinner on its card, only while the download runs.
TEST_F(PopupViewsTest, ADownloadingFileTurnsASpinnerOnlyWhileItRuns) {
    setHistory({fileEntry(QStringLiteral("remote.pdf"), scheduler.now() - 10)});
    const QUuid id = entryNamed(*history, QStringLiteral("remote.pdf")).id();
    show();
    ASSERT_TRUE(load());
    QQuickItem* card = harness->item(QStringLiteral("entryCard_") + idOf(QStringLiteral("remote.pdf")));
    ASSERT_NE(card, nullptr);
    const auto spinner = [&] {
        return QmlViewHarness::findItemUnder(card, QStringLiteral("downloadSpinner"));
    };
    EXPECT_EQ(spinner(), nullptr);

    cloud.downloading.insert(id);
    Q_EMIT cloud.downloadsChanged();
    harness->render();
    ASSERT_TRUE(test::waitUntil([&] { return spinner() != nullptr; }));
    EXPECT_TRUE(spinner()->isVisible());
    EXPECT_TRUE(spinner()->property("running").toBool());
    EXPECT_NE(QmlViewHarness::findItemUnder(card, QStringLiteral("fileStatus_downloading")), nullptr);

    cloud.downloading.clear();
    Q_EMIT cloud.downloadsChanged();
    harness->render();
    EXPECT_TRUE(test::waitUntil([&] { return spinner() == nullptr; }));
    const QStringList warnings = harness->takeWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

// The list is given rows for its first screens; scrolled down page by page as far as it goes, it
// builds them on to the end of a much longer history.
TEST_F(PopupViewsTest, ScrollingDownBuildsTheRowsOnToTheEnd) {
    const Date now = scheduler.now();
    QList<ClipboardEntry> entries;
    for (int i = 0; i < 150; ++i)
        entries.append(textEntry(QStringLiteral("copy number %1").arg(i), now - 1000 * (i + 1)));
    setHistory(entries);
    show();
    ASSERT_TRUE(load());
    QQuickItem* list = harness->item(QStringLiteral("historyList"));
    ASSERT_LT(view->rows().count(), entries.size());
    const QUuid last = entries.last().id();
    for (int page = 0; page < 500 && view->rows().rowOfEntry(last) < 0; ++page) {
        const double end = list->property("originY").toDouble() + list->property("contentHeight").toDouble() -
                           list->height();
        list->setProperty("contentY", std::min(list->property("contentY").toDouble() + list->height(), end));
        harness->render();
        QCoreApplication::processEvents();
    }
    EXPECT_GE(view->rows().rowOfEntry(last), 0);
    const QStringList warnings = harness->takeWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

// The header shows each banner above the search row with its texts and buttons; a narrow popup
// wraps the message instead of cutting it, and each button runs only its own banner's action.
TEST_F(PopupViewsTest, TheHeaderShowsEachBannerWithItsActions) {
    plantRichHistory();
    int grants = 0;
    int refreshes = 0;
    int unlocks = 0;
    banners.show({QStringLiteral("accessibility"), QStringLiteral("hand.raised.fill"),
                  QStringLiteral("Accessibility Access Required"),
                  QStringLiteral("Zelko pastes into other apps in an X11 session; Field Sense also needs the "
                                 "desktop's accessibility bus."),
                  QStringLiteral("Grant"), [&] { ++grants; }, [&] { ++refreshes; },
                  QStringLiteral("Refresh Accessibility permission")});
    show();
    ASSERT_TRUE(load(false, QSize(340, 468)));
    QQuickItem* strip = harness->item(QStringLiteral("banner_accessibility"));
    EXPECT_TRUE(strip->isVisible());
    EXPECT_LT(harness->sceneRect(strip).bottom(),
              harness->sceneRect(harness->item(QStringLiteral("searchField"))).top());
    QQuickItem* message = QmlViewHarness::findItemUnder(strip, QStringLiteral("bannerMessage"));
    EXPECT_GT(message->property("lineCount").toInt(), 1) << "a narrow popup wraps the message";
    EXPECT_FALSE(message->property("truncated").toBool());
    QQuickItem* grant = QmlViewHarness::findItemUnder(strip, QStringLiteral("bannerAction"));
    EXPECT_GE(grant->width(), grant->implicitWidth()) << "the button keeps its width";
    harness->saveScreenshot(QStringLiteral("popup-banner"));
    harness->click(grant);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(refreshes, 0);
    harness->click(QmlViewHarness::findItemUnder(strip, QStringLiteral("bannerRefresh")));
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(banners.isShown(QStringLiteral("accessibility"))) << "the banner does not hide itself";

    // A second banner, with one action and no refresh, comes below the first.
    PopupBanner keyring;
    keyring.id = QStringLiteral("keyring");
    keyring.title = QStringLiteral("Unlock");
    keyring.actionTitle = QStringLiteral("Unlock");
    keyring.action = [&] { ++unlocks; };
    banners.show(keyring);
    harness->render();
    // The rows are built anew for the new list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    strip = harness->item(QStringLiteral("banner_accessibility"));
    QQuickItem* second = harness->item(QStringLiteral("banner_keyring"));
    EXPECT_GT(harness->sceneRect(second).top(), harness->sceneRect(strip).bottom() - 1);
    EXPECT_FALSE(QmlViewHarness::findItemUnder(second, QStringLiteral("bannerRefresh"))->isVisible());
    EXPECT_FALSE(QmlViewHarness::findItemUnder(second, QStringLiteral("bannerMessage"))->isVisible());
    harness->click(QmlViewHarness::findItemUnder(second, QStringLiteral("bannerAction")));
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(grants, 1);
    banners.hide(QStringLiteral("accessibility"));
    harness->render();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(harness->findItem(QStringLiteral("banner_accessibility")), nullptr);
    EXPECT_NE(harness->findItem(QStringLiteral("banner_keyring")), nullptr);
    const QStringList warnings = harness->takeWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

// The popup comes up with the last search selected, so that typing starts a new one; a search
// that matches nothing in a history with entries says so, rather than that the history is empty.
TEST_F(PopupViewsTest, TheKeptSearchIsSelectedAndNoMatchesIsNoEmptyHistory) {
    plantRichHistory();
    show();
    ASSERT_TRUE(load());
    QQuickItem* search = harness->item(QStringLiteral("searchField"));
    // The keys reach the search only while the test's window has the keyboard, which the windows
    // of tests running beside this one may take.
    const auto withKeyboard = [&] {
        return test::waitUntil([&] {
            harness->window()->requestActivate();
            return search->hasActiveFocus();
        });
    };
    ASSERT_TRUE(withKeyboard());
    harness->type(QStringLiteral("vector"));
    EXPECT_EQ(view->query(), QStringLiteral("vector"));
    harness->render();
    EXPECT_TRUE(isShown(QStringLiteral("emptyState")));
    EXPECT_EQ(harness->property(QStringLiteral("emptyTitle"), "text").toString(),
              QStringLiteral("No matches"));
    EXPECT_EQ(harness->property(QStringLiteral("emptyDetail"), "text").toString(),
              QStringLiteral("Try another search or filter"));
    harness->saveScreenshot(QStringLiteral("popup-no-matches"));

    popup->dismiss();
    show();
    harness->render();
    EXPECT_TRUE(withKeyboard());
    EXPECT_EQ(search->property("selectedText").toString(), QStringLiteral("vector"));
    harness->type(QStringLiteral("cafe"));
    EXPECT_EQ(view->query(), QStringLiteral("cafe"));

    setHistory({});
    view->setQuery(QString());
    harness->render();
    EXPECT_EQ(harness->property(QStringLiteral("emptyTitle"), "text").toString(), QStringLiteral("No items"));
}

// A middle click in the search pastes the primary selection there, as in any field of the
// program: read off the main thread by the program's field filter, and searched for.
TEST_F(PopupViewsTest, AMiddleClickInTheSearchPastesThePrimarySelection) {
    // Qt's fields take the middle button only where the desktop has a primary selection.
    if (!QGuiApplication::clipboard()->supportsSelection())
        ZELKO_SKIP_WITHOUT_DESKTOP("needs a primary selection (X11)");
    plantRichHistory();
    show();
    ASSERT_TRUE(load());
    TextFieldPasteFilter filter(pasteboard);
    qApp->installEventFilter(&filter);
    pasteboard.primarySelection = QStringLiteral("vector");
    const QPointF at = harness->sceneRect(harness->item(QStringLiteral("searchField"))).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, harness->window()->mapToGlobal(at), Qt::MiddleButton,
                          type == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(harness->window(), &event);
    }
    EXPECT_TRUE(test::waitUntil([&] { return view->query() == QStringLiteral("vector"); }, 2000))
        << "the search holds " << view->query().toStdString();
    qApp->removeEventFilter(&filter);
}

// The editor: Save shows the new text on the card at once and gives the keys back to the search;
// Ctrl+S and Esc work wherever the focus is in the editor; a click beside its buttons keeps it
// open, and a click outside it keeps an edited text (only Save or Cancel end it).
TEST_F(PopupViewsTest, TheEditorSavesIntoTheCardAndNeverDropsAnEditSilently) {
    plantRichHistory();
    show();
    ASSERT_TRUE(load());
    const QString id = idOf("42.5");
    QQuickItem* search = harness->item(QStringLiteral("searchField"));
    const auto titleOfCard = [&] {
        harness->render();
        QQuickItem* card = harness->findItem(QStringLiteral("entryCard_") + id);
        return card ? QmlViewHarness::findItemUnder(card, QStringLiteral("cardTitle"))
                          ->property("text")
                          .toString()
                    : QString();
    };
    ASSERT_EQ(titleOfCard(), QStringLiteral("42.5"));
    const auto edit = [&](const QString& typed) {
        view->beginEntryEditing(id);
        harness->render();
        QQuickItem* area = harness->item(QStringLiteral("editorTextArea"));
        EXPECT_TRUE(area->hasActiveFocus());
        harness->key(Qt::Key_End);
        harness->type(typed);
    };

    edit(QStringLiteral("0"));
    harness->saveScreenshot(QStringLiteral("popup-editor"));
    // Beside Save, on the panel: the editor stays with its text.
    QQuickItem* save = harness->item(QStringLiteral("editorSave"));
    const QRectF saveRect = harness->sceneRect(save);
    harness->click(QPointF(saveRect.left() - 3, saveRect.center().y()));
    EXPECT_TRUE(view->isEditing());
    // Outside the panel, on the backdrop: an edited text is kept.
    harness->click(QPointF(8, 8));
    EXPECT_TRUE(view->isEditing());
    // The focus on a button: Ctrl+S still saves.
    save->forceActiveFocus();
    harness->key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(view->isEditing());
    EXPECT_EQ(titleOfCard(), QStringLiteral("42.50"));
    EXPECT_TRUE(search->hasActiveFocus());
    harness->saveScreenshot(QStringLiteral("popup-editor-saved"));

    // The Save button does the same.
    edit(QStringLiteral("1"));
    harness->click(harness->item(QStringLiteral("editorSave")));
    EXPECT_FALSE(view->isEditing());
    EXPECT_EQ(titleOfCard(), QStringLiteral("42.501"));

    // Esc with the focus on Cancel ends without saving; an unchanged editor closes on a click
    // outside.
    edit(QStringLiteral("2"));
    harness->item(QStringLiteral("editorCancel"))->forceActiveFocus();
    harness->key(Qt::Key_Escape);
    EXPECT_FALSE(view->isEditing());
    EXPECT_EQ(titleOfCard(), QStringLiteral("42.501"));
    view->beginEntryEditing(id);
    harness->render();
    harness->click(QPointF(8, 8));
    EXPECT_FALSE(view->isEditing());
    const QStringList warnings = harness->takeWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

// The Cloud pill tells what its state means in a tooltip, and opens the Cloud settings.
TEST_F(PopupViewsTest, TheCloudPillExplainsItselfAndOpensTheCloudSettings) {
    plantRichHistory();
    show();
    ASSERT_TRUE(load());
    QQuickItem* pill = harness->item(QStringLiteral("cloudBadge"));
    QQuickItem* tooltip = QmlViewHarness::findItemUnder(pill, QStringLiteral("cloudBadgeTooltip"));
    ASSERT_NE(tooltip, nullptr);
    harness->hover(pill);
    QQuickItem* bubble = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        bubble = QmlViewHarness::findItemUnder(tooltip, QStringLiteral("tooltipBubble"));
        return bubble && bubble->opacity() == 1;
    }));
    EXPECT_EQ(tooltip->property("text").toString(), ZelkoCloudStatus().detail());
    // The bubble of several lines stands above the pill, not over it, and inside the popup.
    const QRectF bubbleRect = harness->sceneRect(bubble);
    EXPECT_GT(bubble->height(), 30);
    EXPECT_LE(bubbleRect.bottom(), harness->sceneRect(pill).top());
    EXPECT_GE(bubbleRect.left(), 0);
    EXPECT_LE(bubbleRect.right(), harness->rootItem()->width());
    harness->saveScreenshot(QStringLiteral("popup-cloud-tooltip"));
    harness->click(pill);
    EXPECT_FALSE(popup->isVisible());
    scheduler.advance(HistoryPopupViewModel::settingsOpenDelay);
    EXPECT_EQ(openedSettings, QList<SettingsSection>{SettingsSection::ZelkoCloud});
}

// A resize drag whose grab is taken away ends there, as a released one does; each handle has
// its own accessible name.
TEST_F(PopupViewsTest, ACancelledResizeDragEndsAndTheHandlesHaveNames) {
    plantRichHistory();
    show();
    ASSERT_TRUE(load());
    QQuickItem* handle = harness->item(QStringLiteral("resizeHandleBottomRight"));
    EXPECT_EQ(accessibleProperty(handle, "name").toString(),
              QStringLiteral("Resize from bottom right corner"));
    EXPECT_EQ(accessibleProperty(harness->item(QStringLiteral("resizeHandleBottomLeft")), "name").toString(),
              QStringLiteral("Resize from bottom left corner"));
    harness->press(handle);
    ASSERT_TRUE(popup->resizeSession().has_value());
    QmlViewHarness::findItemUnder(handle, QStringLiteral("resizeHandleArea"))->ungrabMouse();
    QCoreApplication::processEvents();
    EXPECT_FALSE(popup->resizeSession().has_value());
    harness->release(handle);
    EXPECT_FALSE(popup->resizeSession().has_value());
}

// The popup fades and scales in each time it comes up, on its brand gradient.
TEST_F(PopupViewsTest, ThePopupFadesInOnItsGradient) {
    plantRichHistory();
    ASSERT_TRUE(load());
    QQuickItem* root = harness->rootItem();
    show();
    EXPECT_TRUE(view->didAnimateIn());
    EXPECT_LT(root->opacity(), 1);
    EXPECT_LT(root->scale(), 1);
    EXPECT_TRUE(test::waitUntil([&] { return root->opacity() == 1 && root->scale() == 1; }));
    popup->dismiss();
    EXPECT_FALSE(view->didAnimateIn());
    // The background is the history gradient, top to bottom.
    QQuickItem* background = harness->item(QStringLiteral("popupBackground"));
    const QObject* gradient = background->property("gradient").value<QJSValue>().toQObject();
    ASSERT_NE(gradient, nullptr);
    const QVariantList expected = view->brandGradient(QStringLiteral("history"), false);
    QList<QColor> stops;
    QQmlListReference list(const_cast<QObject*>(gradient), "stops");
    for (qsizetype i = 0; i < list.count(); ++i)
        stops.append(list.at(i)->property("color").value<QColor>());
    ASSERT_EQ(stops.size(), 2);
    EXPECT_EQ(stops[0], expected[0].value<QColor>());
    EXPECT_EQ(stops[1], expected[1].value<QColor>());
}

// An entry's menu lies whole on the screen in windows of its own: opened near the screen's bottom
// from a popup smaller than the menu, it opens upwards, and its submenu lies beside it.
TEST_F(PopupViewsTest, AnEntrysMenuLiesWholeOnTheScreen) {
    plantRichHistory();
    show();
    ASSERT_TRUE(load());
    QQuickWindow* window = harness->window();
    const QRect screen = window->screen()->geometry();
    window->resize(380, 116);
    window->setPosition(screen.left() + 200, screen.bottom() + 1 - 116);
    ASSERT_TRUE(test::waitUntil([&] { return window->geometry().bottom() == screen.bottom(); }));
    auto* menu = qobject_cast<QQuickWindow*>(
        harness->rootItem()->findChild<QObject*>(QStringLiteral("entryContextMenu")));
    ASSERT_NE(menu, nullptr);
    QMetaObject::invokeMethod(menu, "openFor", Q_ARG(QVariant, idOf("42.5")),
                              Q_ARG(QVariant, QVariant::fromValue(QPointF(200, 104))));
    ASSERT_TRUE(test::waitUntil([&] { return menu->isExposed(); }));
    EXPECT_GT(menu->height(), window->height());
    EXPECT_LE(menu->geometry().bottom(), screen.bottom());
    EXPECT_EQ(menu->geometry().bottom() + 1, window->y() + 104); // above the click
    EXPECT_TRUE(popup->isShowingMenu());

    // The lifetime submenu beside its line, level with it or moved up to stay on the screen.
    int lifetimeLine = -1;
    for (int i = 0; i < menu->property("count").toInt(); ++i) {
        QQuickItem* line = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, line), Q_ARG(int, i));
        if (line && line->objectName() == QLatin1String("subMenu_lifetime"))
            lifetimeLine = i;
    }
    ASSERT_GE(lifetimeLine, 0);
    QMetaObject::invokeMethod(menu, "highlight", Q_ARG(QVariant, lifetimeLine), Q_ARG(QVariant, false));
    auto* submenu =
        qobject_cast<QQuickWindow*>(harness->rootItem()->findChild<QObject*>(QStringLiteral("entrySubmenu")));
    ASSERT_NE(submenu, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return submenu->isExposed(); }));
    EXPECT_EQ(submenu->x(), menu->geometry().right() + 1);
    EXPECT_LE(submenu->geometry().bottom(), screen.bottom());
    test::runEventLoopFor(100);
    const QString shot = screenshotDirectory() + QStringLiteral("/popup-context-menu-screen-bottom.png");
    QDir().mkpath(screenshotDirectory());
    window->screen()
        ->grabWindow(0, window->x() - 20, menu->y() - 20, 640, screen.bottom() - menu->y() + 21)
        .save(shot);

    // Esc, handed on by the popup, closes the submenu and then the menu, and the keys go back.
    QQuickItem* keys = harness->item(QStringLiteral("menuKeys"));
    EXPECT_TRUE(keys->hasActiveFocus());
    harness->key(Qt::Key_Escape);
    EXPECT_FALSE(submenu->isVisible());
    EXPECT_TRUE(menu->isVisible());
    harness->key(Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(popup->isShowingMenu());
    EXPECT_FALSE(keys->hasActiveFocus());
}

// Picking a line of the menu runs its action on the entry, by the pointer or by the keyboard.
TEST_F(PopupViewsTest, AMenuLineRunsItsActionOnTheEntry) {
    plantRichHistory();
    show();
    ASSERT_TRUE(load());
    auto* menu = harness->rootItem()->findChild<QObject*>(QStringLiteral("entryContextMenu"));
    ASSERT_NE(menu, nullptr);
    // The pointer away from where the menu opens: a line under it would take the highlight.
    QCursor::setPos(harness->window()->screen(), QPoint(0, 0));
    const auto open = [&](const QString& content) {
        QMetaObject::invokeMethod(menu, "openFor", Q_ARG(QVariant, idOf(content)),
                                  Q_ARG(QVariant, QVariant::fromValue(QPointF(100, 100))));
        ASSERT_TRUE(menu->property("visible").toBool());
    };
    open(QStringLiteral("42.5"));
    const bool wasPinned = entryNamed(*history, QStringLiteral("42.5")).isPinned();
    // Down to "Pin" / "Unpin" and Return.
    QStringList names;
    for (int i = 0; i < menu->property("count").toInt(); ++i) {
        QQuickItem* line = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, line), Q_ARG(int, i));
        names.append(line->objectName());
    }
    const qsizetype pin = names.indexOf(QStringLiteral("menuItem_togglePin"));
    ASSERT_GE(pin, 0) << names.join(QLatin1Char(',')).toStdString();
    int downs = 0;
    for (qsizetype i = 0; i <= pin; ++i)
        downs += names[i] != QLatin1String("menuSeparator");
    for (int i = 0; i < downs; ++i)
        harness->key(Qt::Key_Down);
    harness->key(Qt::Key_Return);
    EXPECT_FALSE(menu->property("visible").toBool());
    EXPECT_NE(entryNamed(*history, QStringLiteral("42.5")).isPinned(), wasPinned);
}

// A click beside the open menu only closes it, as a menu of the desktop does: the card under the
// pointer is not pasted, and the next click on it is.
TEST_F(PopupViewsTest, AClickBesideTheMenuOnlyClosesIt) {
    plantRichHistory();
    show();
    ASSERT_TRUE(load());
    auto* menu = harness->rootItem()->findChild<QObject*>(QStringLiteral("entryContextMenu"));
    ASSERT_NE(menu, nullptr);
    const QString link = QStringLiteral("https://example.com/docs/install");
    QQuickItem* card = harness->item(QStringLiteral("entryCard_") + idOf(link));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(QRectF(QPointF(), harness->window()->size()).contains(harness->sceneRect(card).center()));
    QMetaObject::invokeMethod(menu, "openFor", Q_ARG(QVariant, idOf(link)),
                              Q_ARG(QVariant, QVariant::fromValue(QPointF(8, 8))));
    ASSERT_TRUE(menu->property("visible").toBool());

    harness->click(card);
    EXPECT_FALSE(menu->property("visible").toBool());
    EXPECT_FALSE(popup->isShowingMenu());
    EXPECT_TRUE(pasted.isEmpty());
    EXPECT_TRUE(popup->isVisible());

    harness->click(card);
    ASSERT_TRUE(test::waitUntil([&] { return !pasted.isEmpty(); }));
    EXPECT_EQ(pasted.first(), QStringList{link});
}

// Typed, changed and cleared searches, with keystrokes faster than the rows' motion, leave on
// screen only the rows of the current list: each drawn row is the list's item for a current row
// and shows that row, at full strength, and the rows lie one after the other, without overlap or gap.
TEST_F(PopupViewsTest, SearchesLeaveNoGhostOrOverlappingRows) {
    const Date now = scheduler.now();
    const char* words[] = {"alpha", "beta", "gamma", "delta", "vector", "cafe"};
    QList<ClipboardEntry> entries;
    for (int i = 0; i < 20; ++i)
        entries.append(textEntry(QStringLiteral("%1 note %2").arg(QLatin1String(words[i % 6])).arg(i),
                                 now - 1000 * (i + 1), i % 7 == 0));
    setHistory(entries);
    show();
    ASSERT_TRUE(load());
    QQuickItem* list = harness->item(QStringLiteral("historyList"));
    QQuickItem* content = list->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(content, nullptr);

    // What is wrong with the drawn rows; empty when they are all right.
    const auto faults = [&] {
        QStringList found;
        const HistoryPopupRowModel& rows = view->rows();
        if (!list->isVisible())
            return found;
        QList<QQuickItem*> drawn;
        for (QQuickItem* item : content->childItems()) {
            if (!item->isVisible() || item->opacity() <= 0 ||
                !item->objectName().startsWith(QStringLiteral("entryRow")))
                continue;
            const double top = item->y() - list->property("contentY").toDouble();
            if (top + item->height() <= 0 || top >= list->height())
                continue;
            drawn.append(item);
            const int index = item->property("index").toInt();
            QQuickItem* current = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, current),
                                      Q_ARG(int, index));
            if (index < 0 || index >= rows.rowCount() || current != item) {
                found.append(QStringLiteral("a ghost of row %1 at %2").arg(index).arg(item->y()));
                continue;
            }
            const QModelIndex at = rows.index(index);
            if (item->property("rowType") != at.data(HistoryPopupRowModel::RowTypeRole) ||
                item->property("entryId") != at.data(HistoryPopupRowModel::EntryIdRole))
                found.append(QStringLiteral("row %1 shows another row").arg(index));
            if (item->opacity() < 1)
                found.append(QStringLiteral("row %1 is faded to %2").arg(index).arg(item->opacity()));
        }
        std::sort(drawn.begin(), drawn.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        for (qsizetype i = 1; i < drawn.size(); ++i) {
            if (drawn[i - 1]->y() + drawn[i - 1]->height() > drawn[i]->y() + 0.5)
                found.append(QStringLiteral("rows %1 (%2 high at %3) and %4 (at %5) overlap")
                                 .arg(drawn[i - 1]->property("index").toInt())
                                 .arg(drawn[i - 1]->height())
                                 .arg(drawn[i - 1]->y())
                                 .arg(drawn[i]->property("index").toInt())
                                 .arg(drawn[i]->y()));
            else if (drawn[i]->property("index").toInt() == drawn[i - 1]->property("index").toInt() + 1 &&
                     drawn[i - 1]->y() + drawn[i - 1]->height() < drawn[i]->y() - 0.5)
                found.append(QStringLiteral("a gap above row %1").arg(drawn[i]->property("index").toInt()));
        }
        return found;
    };
    const auto type = [&](const QString& text) {
        for (qsizetype n = 1; n <= text.size(); ++n) {
            view->setQuery(text.left(n));
            test::runEventLoopFor(25); // faster than the rows come and go
        }
    };
    const auto clear = [&] {
        while (!view->query().isEmpty()) {
            view->setQuery(view->query().chopped(1));
            test::runEventLoopFor(25);
        }
    };
    const auto expectSettled = [&](const char* step) {
        SCOPED_TRACE(step);
        QStringList last;
        EXPECT_TRUE(test::waitUntil(
            [&] {
                harness->render();
                last = faults();
                return last.isEmpty();
            },
            2000))
            << last.join(QLatin1Char('\n')).toStdString();
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        type(QStringLiteral("note 1"));
        expectSettled("typed");
        harness->saveScreenshot(QStringLiteral("popup-search-typed"));
        clear();
        expectSettled("cleared");
        type(QStringLiteral("vector"));
        expectSettled("typed another");
        view->setQuery(QStringLiteral("vecto"));
        test::runEventLoopFor(25);
        view->setQuery(QStringLiteral("ca"));
        test::runEventLoopFor(25);
        type(QStringLiteral("cafe"));
        expectSettled("changed");
        harness->saveScreenshot(QStringLiteral("popup-search-changed"));
        view->setQuery(QString());
        expectSettled("cleared at once");
    }
    harness->saveScreenshot(QStringLiteral("popup-search-cleared"));
}

// A button's bubble comes with the pointer and fades out after it, every time, without the view
// complaining.
TEST_F(PopupViewsTest, AButtonsTooltipComesWithThePointerAndFadesOutAfterIt) {
    plantRichHistory();
    show();
    ASSERT_TRUE(load());
    QQuickItem* card =
        harness->item(QStringLiteral("entryCard_") + idOf("https://example.com/docs/getting-started"));
    QQuickItem* copy = QmlViewHarness::findItemUnder(card, QStringLiteral("rowButton_copy"));
    ASSERT_NE(copy, nullptr);
    // The row's one bubble, which goes to the button under the pointer.
    QQuickItem* tooltip = QmlViewHarness::findItemUnder(card, QStringLiteral("actionTooltip"));
    ASSERT_NE(tooltip, nullptr);
    auto bubble = [&] { return QmlViewHarness::findItemUnder(tooltip, QStringLiteral("tooltipBubble")); };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        harness->hover(copy);
        ASSERT_TRUE(test::waitUntil([&] { return bubble() && bubble()->opacity() == 1; }));
        EXPECT_EQ(tooltip->property("text").toString(), QStringLiteral("Copy"));
        EXPECT_EQ(tooltip->mapToScene({}), copy->mapToScene({}));
        EXPECT_EQ(tooltip->size(), copy->size());
        harness->hover(QPointF(5, 5));
        ASSERT_TRUE(test::waitUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !bubble();
        }));
    }
    const QStringList warnings = harness->takeWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

// MARK: Alerts

// The failure alerts of the popup's actions, shown over the open popup by the overlay.
class PopupAlertViewsTest : public PopupViewsTest {
protected:
    void SetUp() override {
        PopupViewsTest::SetUp();
        auto window = std::make_unique<RecordingPopupAlerts>();
        elsewhere = window.get();
        overlay = std::make_unique<PopupAlertOverlay>(std::move(window));
        overlay->setPopupShown([this] { return popup->isVisible(); });
        alerts.forward = overlay.get();
        view = std::make_unique<HistoryPopupViewState>(HistoryPopupViewState::Dependencies{
            *popup, *history, scheduler, defaults, screens, *overlay, &cloud, &banners});
    }
    void TearDown() override {
        harness.reset();
        view.reset();
        alerts.forward = nullptr;
        PopupViewsTest::TearDown();
        overlay.reset();
    }

    RecordingPopupAlerts* elsewhere = nullptr;
    std::unique_ptr<PopupAlertOverlay> overlay;
};

// A link that no browser opens: the alert shows over the popup, which stays open and keeps the
// keyboard; Return answers the alert, and the keys go back to the search. Dark as the popup.
TEST_F(PopupAlertViewsTest, AFailedOpenShowsItsAlertOverTheOpenPopup) {
    plantRichHistory();
    workspace.opensLinks = false;
    show();
    ASSERT_TRUE(load(true));
    view->rowAction(idOf("https://example.com/docs/faq"), QStringLiteral("open"));
    harness->render();
    EXPECT_TRUE(popup->isVisible());
    ASSERT_TRUE(isShown(QStringLiteral("popupAlertBox")));
    EXPECT_EQ(harness->property(QStringLiteral("alertTitle"), "text").toString(),
              QStringLiteral("Open failed"));
    EXPECT_EQ(harness->property(QStringLiteral("alertMessage"), "text").toString(),
              QStringLiteral("Unable to open this link in your default browser."));
    EXPECT_TRUE(elsewhere->shown.isEmpty());
    EXPECT_TRUE(popup->isShowingMenu()) << "the alert takes the keys";
    harness->saveScreenshot(QStringLiteral("popup-alert-dark"));
    harness->key(Qt::Key_Return);
    harness->render();
    EXPECT_FALSE(isShown(QStringLiteral("popupAlertBox")));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(popup->isShowingMenu());
    EXPECT_TRUE(harness->item(QStringLiteral("searchField"))->hasActiveFocus());

    // OK answers it too; a hidden popup shows its alerts elsewhere, and hiding ends one shown.
    view->rowAction(idOf("https://example.com/docs/faq"), QStringLiteral("open"));
    harness->render();
    harness->click(harness->item(QStringLiteral("alertOkButton")));
    harness->render();
    EXPECT_FALSE(isShown(QStringLiteral("popupAlertBox")));
    view->rowAction(idOf("https://example.com/docs/faq"), QStringLiteral("open"));
    popup->dismiss();
    EXPECT_FALSE(overlay->isShown());
    overlay->showWarning(QStringLiteral("Paste failed"),
                         QStringLiteral("Unable to paste the selected text."));
    ASSERT_EQ(elsewhere->shown.size(), 1);
    EXPECT_EQ(elsewhere->shown[0].first, QStringLiteral("Paste failed"));
    const QStringList warnings = harness->takeWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

// MARK: Multi-paste options

// The buttons of the popup's own dialogs in the popup's colours: in light and in dark, every
// title stands out from its button, and only the choice that destroys something is red.
TEST_F(PopupAlertViewsTest, DialogButtonsAreReadableInLightAndDark) {
    // WCAG's contrast ratio of two opaque colours.
    const auto contrast = [](const QColor& a, const QColor& b) {
        const auto luminance = [](const QColor& c) {
            const auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    // A translucent fill laid over what is behind it.
    const auto over = [](const QColor& top, const QColor& base) {
        const double a = top.alphaF();
        return QColor::fromRgbF(float(top.redF() * a + base.redF() * (1 - a)),
                                float(top.greenF() * a + base.greenF() * (1 - a)),
                                float(top.blueF() * a + base.blueF() * (1 - a)));
    };
    // The title's colour, once checked against the button laid over `behind`.
    const auto readableTitle = [&](QQuickItem* button, const QColor& behind) {
        SCOPED_TRACE(button->objectName().toStdString());
        QQuickItem* title = nullptr;
        for (QQuickItem* child : button->childItems())
            if (child->inherits("QQuickText"))
                title = child;
        EXPECT_NE(title, nullptr);
        if (!title)
            return QColor();
        const QColor colour = title->property("color").value<QColor>();
        EXPECT_GE(contrast(colour, over(button->property("color").value<QColor>(), behind)), 3.0)
            << title->property("text").toString().toStdString();
        return colour;
    };
    plantRichHistory();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        show();
        ASSERT_TRUE(load(dark));
        view->requestClearHistory();
        harness->render();
        const QColor box = harness->property(QStringLiteral("clearConfirmation"), "color").value<QColor>();
        const QList<popup_view::ClearConfirmationButton> buttons = view->clearConfirmation().buttons;
        ASSERT_EQ(buttons.size(), 3);
        QList<QColor> titles;
        for (int i = 0; i < 3; ++i)
            titles.append(readableTitle(harness->item(QStringLiteral("clearButton_%1").arg(i)), box));
        // Clearing the pinned entries too is the one red choice.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(titles[i] == QColor(dark ? "#ff453a" : "#ff3b30"),
                      buttons[i].includePinned.value_or(false))
                << buttons[i].title.toStdString();
        view->answerClearHistory(2);

        view->beginEntryEditing(idOf("42.5"));
        harness->render();
        const QColor panel =
            harness->property(QStringLiteral("editorPanel"), "fill").toList().value(1).value<QColor>();
        readableTitle(harness->item(QStringLiteral("editorCancel")), panel);
        readableTitle(harness->item(QStringLiteral("editorSave")), panel);
        view->endEntryEditing();

        workspace.opensLinks = false;
        view->rowAction(idOf("https://example.com/docs/faq"), QStringLiteral("open"));
        harness->render();
        readableTitle(harness->item(QStringLiteral("alertOkButton")),
                      harness->property(QStringLiteral("popupAlertBox"), "color").value<QColor>());
        harness->key(Qt::Key_Return);
        workspace.opensLinks = true;
        popup->dismiss();
        harness.reset();
    }
}

// The options panel on the real coordinator, which the controller opens for several entries.
class MultiPastePanelTest : public PopupViewsTest {
protected:
    void SetUp() override {
        multiPaste = &coordinator;
        PopupViewsTest::SetUp();
    }

    // Shows the popup with the panel open for the entries of these contents.
    void openPanel(const QStringList& contents, bool dark = false) {
        show();
        ASSERT_TRUE(load(dark));
        QList<ClipboardEntry> entries;
        for (const QString& content : contents)
            entries.append(entryNamed(*history, content));
        popup->pasteEntries(entries, *history, PasteMode::standard, {}, true);
        ASSERT_TRUE(coordinator.hasPendingRequest());
        harness->render();
        ASSERT_TRUE(isShown(QStringLiteral("multiPastePanel")));
    }

    MemoryPasteKeyInterceptor interceptor;
    MemoryAccessibilityProbe accessibility;
    PopupTriggerSuppression suppression{scheduler.clock()};
    MarkedKeyStrokes strokes{poster, layout};
    MultiPasteCoordinator coordinator{
        {scheduler, defaults, workspace, interceptor, layout, accessibility, suppression, strokes, {}}};
};

TEST_F(MultiPastePanelTest, TextsOfferThePresetsAndACustomSeparatorThatFollowsTheKeyboard) {
    setHistory({textEntry("alpha", Date(3)), textEntry("beta", Date(2)), textEntry("gamma", Date(1))});
    openPanel({"alpha", "beta", "gamma"});
    EXPECT_EQ(harness->property(QStringLiteral("multiPasteTitle"), "text").toString(),
              "Paste 3 selected items");
    EXPECT_EQ(harness->property(QStringLiteral("multiPasteCount"), "text").toString(), "3");
    EXPECT_TRUE(isShown(QStringLiteral("separatorSection")));
    EXPECT_TRUE(flag(QStringLiteral("pasteStackRow"), "selected")) << "the stack is preselected";

    // An empty separator: the placeholder shows and the paste button does nothing.
    EXPECT_TRUE(isShown(QStringLiteral("customSeparatorPlaceholder")));
    EXPECT_FALSE(flag(QStringLiteral("customPasteButton"), "enabled"));
    harness->click(harness->item(QStringLiteral("customPasteButton")));
    EXPECT_TRUE(coordinator.hasPendingRequest());

    // Up from the stack wraps to the custom option, which takes the caret; Down gives it back.
    QQuickItem* field = harness->item(QStringLiteral("customSeparatorField"));
    coordinator.moveSelection(-1);
    harness->render();
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_TRUE(flag(QStringLiteral("customSeparatorFrame"), "chosen"));
    coordinator.moveSelection(1);
    harness->render();
    EXPECT_FALSE(field->hasActiveFocus());
    EXPECT_TRUE(flag(QStringLiteral("pasteStackRow"), "selected"));

    // Typing into the field reaches the coordinator; a line the controller adds reaches the field.
    QMetaObject::invokeMethod(field, "insert", Q_ARG(int, 0), Q_ARG(QString, QStringLiteral(" |")));
    EXPECT_EQ(coordinator.customSeparator(), " |");
    coordinator.setCustomSeparator(QStringLiteral(" |\n"));
    EXPECT_EQ(field->property("text").toString(), " |\n");
    harness->render();
    EXPECT_FALSE(isShown(QStringLiteral("customSeparatorPlaceholder")));
    EXPECT_TRUE(flag(QStringLiteral("customPasteButton"), "enabled"));
    harness->saveScreenshot(QStringLiteral("popup-multi-paste-custom"));

    harness->click(harness->item(QStringLiteral("customPasteButton")));
    EXPECT_FALSE(coordinator.hasPendingRequest());
    harness->render();
    EXPECT_FALSE(isShown(QStringLiteral("multiPastePanel")));
    EXPECT_EQ(pasteboard.string().value_or(QString()), "alpha |\nbeta |\ngamma");
    EXPECT_EQ(defaults.stringValue(MultiPasteCoordinator::lastCustomPasteSeparatorKey).value_or(QString()),
              " |\n");
}

TEST_F(MultiPastePanelTest, APresetPastesWithItsSeparatorAndHoverFillsOnlyItsButton) {
    setHistory({textEntry("alpha", Date(2)), textEntry("beta", Date(1))});
    openPanel({"alpha", "beta"});
    const QString comma = QStringLiteral("preset_%1").arg(int(MultiPasteKeyboardOption::pasteAllComma));
    const QString space = QStringLiteral("preset_%1").arg(int(MultiPasteKeyboardOption::pasteAllSpace));
    harness->hover(harness->item(comma));
    EXPECT_TRUE(flag(comma, "hovered"));
    EXPECT_FALSE(flag(space, "hovered"));
    EXPECT_FALSE(flag(comma, "chosen"));
    coordinator.selectOption(MultiPasteKeyboardOption::pasteAllSpace);
    EXPECT_TRUE(flag(space, "chosen"));

    harness->click(harness->item(comma));
    EXPECT_FALSE(coordinator.hasPendingRequest());
    EXPECT_EQ(pasteboard.string().value_or(QString()), "alpha, beta");
}

// Files and images join like texts: their paths stand in the pasted text, and without a
// separator each path keeps a line of its own.
TEST_F(MultiPastePanelTest, FilesAreJoinedByTheChosenSeparatorLikeTexts) {
    const QString notes = makeFile(QStringLiteral("notes.pdf"));
    QImage picture(QSize(6, 4), QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    const QString shot = makeFile(QStringLiteral("shot.png"), png);
    ClipboardEntry::Fields image =
        fileEntry(QStringLiteral("shot.png"), Date(1), std::nullopt, shot).fields();
    image.fileMetadata->isImage = true;
    setHistory({textEntry("alpha", Date(3)),
                fileEntry(QStringLiteral("notes.pdf"), Date(2), std::nullopt, notes), ClipboardEntry(image)});
    const QString comma = QStringLiteral("preset_%1").arg(int(MultiPasteKeyboardOption::pasteAllComma));
    const QString none = QStringLiteral("preset_%1").arg(int(MultiPasteKeyboardOption::pasteAllNoSeparator));
    openPanel({"alpha", "notes.pdf", "shot.png"});
    EXPECT_TRUE(isShown(QStringLiteral("separatorSection")));
    EXPECT_TRUE(isShown(QStringLiteral("customSeparatorField")));
    coordinator.selectOptionAtIndex(2);
    EXPECT_TRUE(flag(comma, "chosen"));
    harness->click(harness->item(comma));
    EXPECT_EQ(pasteboard.string().value_or(QString()), QStringLiteral("alpha, ") + notes + ", " + shot);

    openPanel({"alpha", "notes.pdf", "shot.png"});
    harness->click(harness->item(none));
    EXPECT_EQ(pasteboard.string().value_or(QString()), QStringLiteral("alpha\n") + notes + "\n" + shot);

    // Files alone stay a file list for the file manager; the text lists them by the separator.
    openPanel({"notes.pdf", "shot.png"});
    harness->click(harness->item(comma));
    EXPECT_EQ(pasteboard.fileURLs(), (QList<QUrl>{QUrl::fromLocalFile(notes), QUrl::fromLocalFile(shot)}));
    EXPECT_EQ(pasteboard.string().value_or(QString()), notes + ", " + shot);
}

TEST_F(MultiPastePanelTest, TheDimmedBackdropAndTheCloseButtonDismissWithoutPasting) {
    setHistory({textEntry("alpha", Date(2)), textEntry("beta", Date(1))});
    for (const char* dismisser : {"multiPasteBackdrop", "multiPasteClose"}) {
        SCOPED_TRACE(dismisser);
        openPanel({"alpha", "beta"});
        const QString name = QString::fromLatin1(dismisser);
        QQuickItem* item = harness->item(name);
        // The backdrop is clicked in a corner, outside the panel.
        if (name == QStringLiteral("multiPasteBackdrop"))
            harness->click(harness->sceneRect(item).topLeft() + QPointF(8, 8));
        else
            harness->click(item);
        EXPECT_FALSE(coordinator.hasPendingRequest());
        EXPECT_FALSE(popup->isPresentingTransientModal());
        EXPECT_TRUE(popup->isVisible());
        EXPECT_TRUE(pasted.isEmpty());
        popup->dismiss();
    }
}

TEST_F(MultiPastePanelTest, Screenshots) {
    const QString path = makeFile(QStringLiteral("notes.pdf"));
    setHistory({textEntry("alpha", Date(3)), textEntry("beta", Date(2)),
                fileEntry(QStringLiteral("notes.pdf"), Date(1), std::nullopt, path)});
    for (const bool dark : {false, true}) {
        const QString look = dark ? QStringLiteral("dark") : QStringLiteral("light");
        openPanel({"alpha", "beta"}, dark);
        harness->saveScreenshot(QStringLiteral("popup-multi-paste-") + look);
        popup->dismiss();
        openPanel({"alpha", "notes.pdf"}, dark);
        harness->saveScreenshot(QStringLiteral("popup-multi-paste-files-") + look);
        popup->dismiss();
    }
}

} // namespace
} // namespace zelko
