/*
 * Checks the model behind the Customization pane against an in-memory settings store, with no view
 * loaded. Values go in through the pane's setters or straight into the store and are read back
 * from both, so the stored key and the pane's answer have to agree. The tests call appear() before
 * they expect a line count to be clamped, and the texts follow the locale and the count current at
 * each read.
 */
#include "settings/CustomizationSettingsView.h"
#include "SettingsTestSupport.h"

#include "foundation/Scheduler.h"
#include "platform/memory/MemoryUserDefaults.h"

namespace zelko {
namespace {

const QString lineLimitKey = "historyCardTextLineLimit";

class CustomizationSettingsViewTest : public SettingsLocaleTest {
protected:
    MemoryUserDefaults defaults;
    ManualScheduler scheduler;
    // Built from the store and the scheduler, so it is declared after them: members are
    // constructed in this order and destroyed in reverse.
    CustomizationSettingsView pane{defaults, scheduler};
};

TEST_F(CustomizationSettingsViewTest, DetailsDefaultToShownAndWriteTheirKeys) {
    EXPECT_TRUE(pane.showsTimestamp());
    EXPECT_TRUE(pane.showsSourceApp());
    EXPECT_TRUE(pane.showsCategoryIcon());
    pane.setShowsTimestamp(false);
    pane.setShowsSourceApp(false);
    pane.setShowsCategoryIcon(false);
    EXPECT_EQ(defaults.boolValue("historyCardShowsTimestamp"), false);
    EXPECT_EQ(defaults.boolValue("historyCardShowsSourceApp"), false);
    EXPECT_EQ(defaults.boolValue("historyCardShowsCategoryIcon"), false);
    EXPECT_FALSE(pane.showsTimestamp());
}

TEST_F(CustomizationSettingsViewTest, TheLineCountIsClampedOnAppearAndCaptioned) {
    struct Case {
        std::optional<DefaultsValue> stored;
        qint64 written;
        QString caption;
        QString label;
    };
    // An absent or non-integer value becomes 2, while an integer out of range goes to the nearer
    // end of 1 to 5. The low 32 bits of 1 << 40 are all zero, so narrowing it to a 32-bit int
    // before clamping would give 1 instead of 5.
    const Case cases[] = {
        {std::nullopt, 2, "Balanced preview for quick scanning.", "2 lines"},
        {qint64(1), 1, "Compact cards with the shortest text preview.", "1 line"},
        {qint64(3), 3, "More context without making cards too tall.", "3 lines"},
        {qint64(4), 4, "Larger previews for longer text snippets.", "4 lines"},
        {qint64(5), 5, "Maximum preview before opening or pasting.", "5 lines"},
        {qint64(0), 1, "Compact cards with the shortest text preview.", "1 line"},
        {qint64(-7), 1, "Compact cards with the shortest text preview.", "1 line"},
        {qint64(9), 5, "Maximum preview before opening or pasting.", "5 lines"},
        {qint64(1) << 40, 5, "Maximum preview before opening or pasting.", "5 lines"},
        // Not an integer: the popup's default, as the popup reads it.
        {QString("three"), 2, "Balanced preview for quick scanning.", "2 lines"},
    };
    for (const Case& c : cases) {
        // A new store for each case, so a count written for one case cannot pass for the result of
        // the next.
        MemoryUserDefaults stored;
        if (c.stored)
            stored.plant(lineLimitKey, *c.stored);
        CustomizationSettingsView view(stored, scheduler);
        view.appear();
        EXPECT_EQ(stored.integerValue(lineLimitKey), c.written);
        EXPECT_EQ(view.textLineLimit(), c.written);
        EXPECT_EQ(view.lineLimitDescription(), c.caption);
        EXPECT_EQ(view.lineCountText(), c.label);
    }
}

TEST_F(CustomizationSettingsViewTest, EveryLaterChangeIsClampedWhileShown) {
    pane.appear();
    pane.setTextLineLimit(4);
    EXPECT_EQ(defaults.integerValue(lineLimitKey), 4);
    // Another writer.
    defaults.setInteger(lineLimitKey, 12);
    // The 12 is already 5 when setInteger returns: the shown pane corrects it during the write,
    // with no event loop or scheduler step between.
    EXPECT_EQ(defaults.integerValue(lineLimitKey), 5);
    pane.setTextLineLimit(0);
    EXPECT_EQ(defaults.integerValue(lineLimitKey), 1);
    // The selected button again stores the same number.
    int announced = 0;
    // Connected only now, so the earlier writes are not counted. The store already holds 1, from
    // the 0 clamped above.
    QObject::connect(&pane, &CustomizationSettingsView::changed, [&] { ++announced; });
    pane.setTextLineLimit(1);
    EXPECT_EQ(defaults.integerValue(lineLimitKey), 1);
    EXPECT_EQ(announced, 1);
}

TEST_F(CustomizationSettingsViewTest, LineLabelsUseEachLanguagesPluralForms) {
    struct Case {
        const char* locale;
        qint64 lines;
        QString label;
    };
    const Case cases[] = {
        {"ru_RU", 1, "1 строка"}, {"ru_RU", 3, "3 строки"}, {"ru_RU", 5, "5 строк"},
        {"fr_FR", 1, "1 ligne"},  {"fr_FR", 2, "2 lignes"}, {"es_ES", 1, "1 línea"},
        {"es_ES", 4, "4 líneas"}, {"pt_BR", 1, "1 linha"},  {"pt_BR", 2, "2 linhas"},
    };
    for (const Case& c : cases) {
        // The one pane serves every case, so its label has to follow both the new locale and the
        // new count. Russian needs three forms, hence 1, 3 and 5.
        useLocale(c.locale);
        defaults.setInteger(lineLimitKey, c.lines);
        EXPECT_EQ(pane.lineCountText(), c.label) << c.locale;
    }
    useLocale("fr_FR");
    defaults.setInteger(lineLimitKey, 5);
    EXPECT_EQ(pane.lineLimitDescription(), "Aperçu maximal avant d’ouvrir ou de coller.");
}

} // namespace
} // namespace zelko
