// The popup's QML views on the view state: every mode loads without a QML warning, the items
// show what the state says, clipboard text stays plain text, and screenshots in light and dark.
#include "common/QmlViewHarness.h"
#include "foundation/AppLocaleState.h"
#include "popup/PopupQmlTypes.h"
#include "popup/PopupViewFixture.h"

#include <QBuffer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

namespace zelko {
namespace {

using namespace zelko::testing;
using Mode = HistoryPopupPresentationMode;

const QString viewUrl = QStringLiteral("qrc:/qt/qml/Zelko/Popup/HistoryPopupView.qml");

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
        harness = std::make_unique<QmlViewHarness>(dark);
        addPopupImageProvider(harness->engine(), history.get());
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

    // A small PNG in the files folder, and an image entry for it.
    ClipboardEntry imageEntry(const QString& name, Date date) {
        QImage image(64, 48, QImage::Format_RGB32);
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

TEST_F(PopupViewsTest, SearchMarksReachTheCards) {
    plantRichHistory();
    show();
    view->setQuery(QStringLiteral("DOCS"));
    ASSERT_TRUE(load());
    QQuickItem* title = harness->item(QStringLiteral("cardTitle"));
    const QVariantList ranges = title->property("ranges").toList();
    ASSERT_EQ(ranges.size(), 1);
    EXPECT_EQ(ranges[0].toList()[0].toInt(), 20);
    harness->saveScreenshot(QStringLiteral("popup-search-highlights"));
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

TEST_F(PopupViewsTest, RussianFollowsTheInterfaceLanguage) {
    AppLocaleState::shared().setLocaleOverride(AppLocale::fromIdentifier(QStringLiteral("ru_RU")));
    plantRichHistory();
    view->applyLanguageChange();
    show();
    ASSERT_TRUE(load());
    EXPECT_EQ(view->itemCountLabel(), QString::fromUtf8("Элементов: 8"));
    EXPECT_EQ(harness->property(QStringLiteral("countLabel"), "text").toString(),
              QString::fromUtf8("Элементов: 8"));
    harness->saveScreenshot(QStringLiteral("popup-standard-russian"));
}

} // namespace
} // namespace zelko
