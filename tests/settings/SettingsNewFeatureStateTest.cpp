#include "settings/SettingsNewFeatureState.h"
#include "platform/memory/MemoryUserDefaults.h"

#include "common/SignalCounter.h"
#include <QJsonArray>
#include <gtest/gtest.h>

namespace zelko {
namespace {

using Feature = SettingsNewFeature;
const QString key = SettingsNewFeatureState::defaultsKey;

TEST(SettingsNewFeature, RawValuesRoundTripCaseSensitively) {
    for (const auto feature : allSettingsNewFeatures())
        EXPECT_EQ(settingsNewFeatureFromRawValue(rawValue(feature)), feature);
    EXPECT_FALSE(settingsNewFeatureFromRawValue(QStringLiteral("FloatingPasteSection")));
    EXPECT_FALSE(settingsNewFeatureFromRawValue(QString()));
}

TEST(SettingsNewFeatureState, EverythingIsNewWithoutAStoredValue) {
    MemoryUserDefaults defaults;
    SettingsNewFeatureState state(defaults);
    for (const auto feature : allSettingsNewFeatures())
        EXPECT_TRUE(state.isNew(feature));
    EXPECT_TRUE(state.hasNewFeature(SettingsSection::FloatingPaste));
    EXPECT_TRUE(state.hasNewFeature(SettingsSection::ZelkoCloud));
    EXPECT_TRUE(state.hasNewFeature(SettingsSection::ZelkoAccount));
    EXPECT_FALSE(state.hasNewFeature(SettingsSection::General));
    EXPECT_FALSE(defaults.contains(key)); // reading writes nothing
}

TEST(SettingsNewFeatureState, AMistypedValueReadsAsEmptyAndIsReplacedByASortedArray) {
    MemoryUserDefaults defaults;
    defaults.setString(key, QStringLiteral("floatingPasteSection"));
    SettingsNewFeatureState state(defaults);
    EXPECT_TRUE(state.isNew(Feature::floatingPasteSection));

    state.markRead({Feature::zelkoCloudSectionV3Launch});
    state.markRead({Feature::floatingPasteSection});
    EXPECT_EQ(defaults.stringArrayValue(key), QStringList({QStringLiteral("floatingPasteSection"),
                                                           QStringLiteral("zelkoCloudSectionV3Launch")}));
    EXPECT_FALSE(state.hasNewFeature(SettingsSection::FloatingPaste));
    // The row features are not part of the section.
    EXPECT_TRUE(state.isNew(Feature::floatingPasteEnabled));
}

TEST(SettingsNewFeatureState, UnknownIdsSurviveEveryWrite) {
    MemoryUserDefaults defaults;
    defaults.setStringArray(key, {QStringLiteral("zzFromANewerVersion"), QStringLiteral("aaOld")});
    SettingsNewFeatureState state(defaults);
    state.markRead({Feature::zelkoAccountSectionV3Launch});
    EXPECT_EQ(defaults.stringArrayValue(key),
              QStringList({QStringLiteral("aaOld"), QStringLiteral("zelkoAccountSectionV3Launch"),
                           QStringLiteral("zzFromANewerVersion")}));
}

TEST(SettingsNewFeatureState, MarkingNothingNewPublishesAndWritesNothing) {
    MemoryUserDefaults defaults;
    SettingsNewFeatureState state(defaults);
    state.markRead({Feature::zelkoCloudSectionV3Launch});
    test::SignalCounter published(&state, &SettingsNewFeatureState::readIDsChanged);
    test::SignalCounter written(&defaults, &UserDefaults::changed);
    state.markRead({});
    state.markRead({Feature::zelkoCloudSectionV3Launch});
    state.markRead(settingsNewFeatures(SettingsSection::General));
    EXPECT_EQ(published.count(), 0);
    EXPECT_EQ(written.count(), 0);

    state.markRead({Feature::floatingPasteEnabled, Feature::floatingPasteVisibleTime});
    EXPECT_EQ(published.count(), 1); // one change for the whole call
    EXPECT_EQ(written.count(), 1);
}

} // namespace
} // namespace zelko
