/*
 * Checks the two duration formatters against literal texts in five languages: a narrow one that
 * goes no higher than minutes, and a wide one made of days, hours and minutes. The first two tests
 * pass a locale with each row; the last omits it, so the interface language must decide.
 */
#include "settings/SettingsDurationText.h"
#include "SettingsTestSupport.h"

namespace zelko {
namespace {

using SettingsDurationTextTest = SettingsLocaleTest;

struct DurationCase {
    const char* locale;
    qint64 seconds;
    QString expected;
};

// Written as a code point so that it is visible in the source. French puts a no-break space
// between number and unit here, and an ordinary space would not compare equal.
const QString nbsp = QString(QChar(0x00A0));

TEST_F(SettingsDurationTextTest, TimeControlsShowMinutesAndSecondsInNarrowUnits) {
    // Parts that are zero are dropped, so 60 gives "1m" and not "1m 0s", but zero itself still
    // needs a text. Negative input is shown as zero.
    const DurationCase cases[] = {
        {"en_US", 5, "5s"},
        {"en_US", 59, "59s"},
        {"en_US", 60, "1m"},
        {"en_US", 61, "1m 1s"},
        {"en_US", 90, "1m 30s"},
        {"en_US", 300, "5m"},
        // No hour unit: an hour is told in minutes.
        {"en_US", 3600, "60m"},
        {"en_US", 0, "0s"},
        {"en_US", -3, "0s"},
        {"pt_BR", 90, "1 min 30 s"},
        {"pt_BR", 5, "5 s"},
        {"es_ES", 90, "1min 30s"},
        {"fr_FR", 300, "5min"},
        {"ru_RU", 90, "1 мин 30 с"},
        {"ru_RU", 60, "1 мин"},
    };
    for (const DurationCase& c : cases)
        EXPECT_EQ(settingsDurationText(c.seconds, AppLocale::fromIdentifier(c.locale)), c.expected)
            << c.locale << " " << c.seconds;
}

TEST_F(SettingsDurationTextTest, RetentionAgesUseWideUnitsWithEachLanguagesPluralForms) {
    // 20000 minutes are 13 days (18720 minutes) plus 1280, which is 21 hours and 20 minutes. In
    // Russian the last digit picks the form, so 21 goes with 1 and 22 with 2, but 11 takes the
    // "many" form.
    const DurationCase cases[] = {
        {"en_US", 15 * 86400, "15 days"},
        {"en_US", 86400, "1 day"},
        {"en_US", 3600, "1 hour"},
        {"en_US", 60, "1 minute"},
        {"en_US", 30 * 3600, "1 day, 6 hours"},
        // 20000 minutes, as the minutes unit allows.
        {"en_US", 20000 * 60, "13 days, 21 hours, 20 minutes"},
        {"pt_BR", 2 * 3600, "2 horas"},
        {"pt_BR", 30 * 3600, "1 dia e 6 horas"},
        {"es_ES", 5 * 86400, "5 días"},
        {"es_ES", 86400, "1 día"},
        {"fr_FR", 15 * 86400, "15" + nbsp + "jours"},
        {"fr_FR", 86400, "1" + nbsp + "jour"},
        // Russian's three forms: one, few, many.
        {"ru_RU", 86400, "1 день"},
        {"ru_RU", 2 * 3600, "2 часа"},
        {"ru_RU", 5 * 86400, "5 дней"},
        {"ru_RU", 21 * 60, "21 минута"},
        {"ru_RU", 22 * 60, "22 минуты"},
        {"ru_RU", 11 * 86400, "11 дней"},
        {"ru_RU", 15 * 86400, "15 дней"},
    };
    for (const DurationCase& c : cases)
        EXPECT_EQ(retentionDurationText(c.seconds, AppLocale::fromIdentifier(c.locale)), c.expected)
            << c.locale << " " << c.seconds;
}

TEST_F(SettingsDurationTextTest, FollowsTheInterfaceLanguage) {
    EXPECT_EQ(retentionDurationText(15 * 86400), "15 days");
    EXPECT_EQ(settingsDurationText(90), "1m 30s");
    useLocale("ru_RU");
    EXPECT_EQ(retentionDurationText(15 * 86400), "15 дней");
    EXPECT_EQ(settingsDurationText(90), "1 мин 30 с");
}

} // namespace
} // namespace zelko
