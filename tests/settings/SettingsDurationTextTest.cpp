#include "settings/SettingsDurationText.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

class SettingsDurationTextTest : public SettingsLocaleTest {};

TEST_F(SettingsDurationTextTest, ShowsMinutesAndSecondsLeavingOutZeroUnits) {
    const std::pair<qint64, const char*> cases[] = {
        {5, "5s"},      {59, "59s"}, {60, "1m"},    {61, "1m 1s"},
        {90, "1m 30s"}, {300, "5m"}, {3600, "60m"}, {-3, "0s"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(settingsDurationText(seconds), QString::fromUtf8(text)) << seconds;
    useLocale(QStringLiteral("ru_RU"));
    EXPECT_EQ(settingsDurationText(90), QStringLiteral("1 мин 30 с"));
}

} // namespace
} // namespace zelko
