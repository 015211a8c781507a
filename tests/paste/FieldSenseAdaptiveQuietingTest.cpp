// Field Sense's per-application learning over the manual clock: ignored opens quiet an
// application, a copy boosts it, an interaction forgets it, and the state survives in settings.
#include "paste/FieldSenseAdaptiveQuieting.h"

#include "foundation/Scheduler.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace zelko {
namespace {

const QString app = QStringLiteral("org.gnome.TextEditor");

// Runs the learning on a manual clock and in-memory settings, so seconds pass only through
// scheduler.advance and the saved JSON can be read back directly.
class AdaptiveQuieting : public ::testing::Test {
protected:
    // Ignored opens at these seconds from now (the clock ends at the last).
    void ignoreAt(const QList<double>& offsets) {
        // Offsets count from the call, not from the clock's zero, and must ascend because each
        // step advances by the difference: {0, 30, 61} advances 0, 30 and 31 seconds.
        double at = 0;
        for (const double offset : offsets) {
            scheduler.advance(offset - at);
            at = offset;
            quieting.recordIgnoredOpen(app);
        }
    }
    // Not a pure query: while a boost is running, a true answer uses up the open and starts the
    // spacing, so a second call right after it can return false.
    bool allowed() { return quieting.adaptiveGateAllowsOpen(app); }
    // Reads what was saved, not the object's memory. With nothing saved, the empty bytes parse to
    // a null document and the result is an empty object.
    QJsonObject stored() const {
        return QJsonDocument::fromJson(
                   defaults.dataValue(FieldSenseAdaptiveQuieting::stateKey).value_or(QByteArray()))
            .object();
    }

    ManualScheduler scheduler;
    MemoryUserDefaults defaults;
    // Declared after the settings and the scheduler because members are built in order and this
    // one takes both.
    FieldSenseAdaptiveQuieting quieting{defaults, scheduler.clock()};
};

TEST_F(AdaptiveQuieting, ThreeIgnoredOpensInAMinuteQuietTheApplicationForTwoMinutes) {
    ignoreAt({0, 10});
    EXPECT_TRUE(allowed());
    // Fields that are not set are left out of the JSON, so before any quieting or boost the
    // timestamps are the sole key.
    EXPECT_EQ(stored().value(app).toObject().keys(), QStringList{QStringLiteral("ignoredOpenTimestamps")});
    EXPECT_EQ(stored().value(app).toObject().value(QStringLiteral("ignoredOpenTimestamps")).toArray().size(),
              2);
    // The third open falls at second 20 and quiets until 140. The checks at 139 and 141 stand on
    // either side of that end.
    scheduler.advance(10);
    quieting.recordIgnoredOpen(app);
    EXPECT_FALSE(allowed()) << "the third one quiets";
    scheduler.advance(119);
    EXPECT_FALSE(allowed());
    scheduler.advance(2);
    EXPECT_TRUE(allowed());
}

TEST_F(AdaptiveQuieting, OpensOutsideTheWindowDoNotCount) {
    // At second 61 the first open is 61 s old and has left the 60 s window, so two remain, one
    // short of the default limit of three.
    ignoreAt({0, 30, 61});
    EXPECT_TRUE(allowed());
}

TEST_F(AdaptiveQuieting, WithALimitOfOneEveryIgnoredOpenQuiets) {
    defaults.setInteger(FieldSenseAdaptiveQuieting::ignoredOpenLimitKey, 1);
    ignoreAt({0});
    EXPECT_FALSE(allowed());
}

TEST_F(AdaptiveQuieting, ACopyLetsAQuietApplicationOpenOncePerSpacing) {
    // Quiet runs from second 2 to 122, and the boost below from 2 to 62. The gate is asked at 2,
    // 31, 33 and 63, so the last refusal comes after the boost but well inside the quiet period.
    ignoreAt({0, 1, 2});
    ASSERT_FALSE(allowed());
    // The identifier is padded on purpose: it has to be trimmed to reach the same state as the
    // plain one.
    quieting.boostApp(QStringLiteral("  ") + app + QStringLiteral("\n"));
    EXPECT_TRUE(allowed());
    scheduler.advance(29);
    EXPECT_FALSE(allowed()) << "within 30 s of the boosted open";
    scheduler.advance(2);
    EXPECT_TRUE(allowed()) << "later than 30 s, still within the 60 s boost";
    scheduler.advance(30);
    EXPECT_FALSE(allowed()) << "the boost has ended, the quiet period not";
}

TEST_F(AdaptiveQuieting, AnInteractionForgetsEverythingAboutTheApplication) {
    ignoreAt({0, 1, 2});
    ASSERT_FALSE(allowed());
    quieting.forgetAdaptiveState(app);
    EXPECT_TRUE(allowed());
    // Forgetting must also reach the settings, otherwise a restart would bring the quiet period
    // back.
    EXPECT_FALSE(stored().contains(app));
}

TEST_F(AdaptiveQuieting, AnEndedStateLeavesStorageAtTheNextSave) {
    ignoreAt({0, 1, 2});
    quieting.boostApp(QStringLiteral("org.other.App"));
    ASSERT_TRUE(stored().contains(app));
    // At second 202 the quiet period (to 122), the boost (to 62) and the timestamps have all run
    // out. Saving for a third application is what drops both old entries.
    scheduler.advance(200);
    quieting.recordIgnoredOpen(QStringLiteral("org.third.App"));
    EXPECT_FALSE(stored().contains(app));
    EXPECT_FALSE(stored().contains(QStringLiteral("org.other.App")));
    EXPECT_TRUE(stored().contains(QStringLiteral("org.third.App")));
}

TEST_F(AdaptiveQuieting, AnApplicationWithoutIdentifierIsNeverQuiet) {
    // With a limit of one, a single recorded open would be enough to quiet, so the gate staying
    // open shows that an empty identifier is not learned.
    defaults.setInteger(FieldSenseAdaptiveQuieting::ignoredOpenLimitKey, 1);
    quieting.recordIgnoredOpen(QString());
    EXPECT_TRUE(quieting.adaptiveGateAllowsOpen(std::nullopt));
    EXPECT_TRUE(quieting.adaptiveGateAllowsOpen(QString()));
    // Blank text trims to an empty identifier and must not create an entry.
    quieting.boostApp(QStringLiteral("   "));
    EXPECT_FALSE(stored().contains(QStringLiteral("   ")));
}

TEST_F(AdaptiveQuieting, AStoredValueOfTheWrongShapeIsReplacedByTheFirstSave) {
    // Decoding is all or nothing: one entry without its timestamps, or with a timestamp that is
    // not a number, rejects the whole value, as does a top level that is not an object.
    for (const QByteArray& bad : {QByteArray("not json"), QByteArray(R"({"a":{"quietUntil":5}})"),
                                  QByteArray(R"({"a":{"ignoredOpenTimestamps":["x"]}})"), QByteArray("[]")}) {
        EXPECT_EQ(FieldSenseAdaptiveQuieting::decode(bad), std::nullopt) << bad.toStdString();
    }
    defaults.setData(FieldSenseAdaptiveQuieting::stateKey, QByteArray(R"({"a":{"quietUntil":5}})"));
    EXPECT_TRUE(allowed());
    quieting.recordIgnoredOpen(app);
    // The save writes the whole state anew, so the entry "a" from the rejected value is gone
    // instead of being merged.
    EXPECT_EQ(stored().keys(), QStringList{app});
}

TEST_F(AdaptiveQuieting, SurvivesARestart) {
    ignoreAt({0, 1, 2});
    // A second object over the same settings and clock stands for the restarted program; it knows
    // the quiet period from the saved state alone.
    FieldSenseAdaptiveQuieting restarted(defaults, scheduler.clock());
    EXPECT_FALSE(restarted.adaptiveGateAllowsOpen(app));
    // One optional is left empty so that the round trip also proves a missing value comes back as
    // missing, not as zero.
    const FieldSenseAdaptiveAppStates states{{app, FieldSenseAdaptiveAppState{{1, 2.5}, 9, std::nullopt, 4}}};
    EXPECT_EQ(FieldSenseAdaptiveQuieting::decode(FieldSenseAdaptiveQuieting::encode(states)), states);
}

// Each row sets one key and checks the results that are not -1. A window row checks two, because
// the boost spacing is derived from the window.
struct SettingCase {
    const char* name;
    QString key;
    std::optional<DefaultsValue> stored;
    double limit;   // the ignored-open limit, or -1
    double window;  // the learning window, or -1
    double spacing; // the boost spacing, or -1
};

class AdaptiveSettings : public AdaptiveQuieting, public ::testing::WithParamInterface<SettingCase> {};

// The value is stored after the object was built, so these getters have to read the settings when
// called and not keep a copy from construction.
TEST_P(AdaptiveSettings, AreClamped) {
    const SettingCase& c = GetParam();
    if (c.stored)
        defaults.setValue(c.key, *c.stored);
    if (c.limit >= 0) {
        EXPECT_EQ(quieting.ignoredOpenLimit(), int(c.limit));
    }
    if (c.window >= 0) {
        EXPECT_EQ(quieting.learningWindowSeconds(), c.window);
    }
    if (c.spacing >= 0) {
        EXPECT_EQ(quieting.boostSpacing(), c.spacing);
    }
}

const QString limitKey = FieldSenseAdaptiveQuieting::ignoredOpenLimitKey;
const QString windowKey = FieldSenseAdaptiveQuieting::learningWindowKey;

// The limit is held to 1 to 10 and the window to 5 to 300 s. The spacing is half the clamped
// window, held to 5 to 30 s: 20 gives 10, 8 gives 4 and is raised to 5, 301 becomes 300 and its
// half is cut to 30. Text does not count as a number and yields the default.
INSTANTIATE_TEST_SUITE_P(
    Values, AdaptiveSettings,
    ::testing::Values(SettingCase{"LimitDefault", limitKey, std::nullopt, 3, -1, -1},
                      SettingCase{"LimitZero", limitKey, DefaultsValue(qint64(0)), 1, -1, -1},
                      SettingCase{"LimitTwo", limitKey, DefaultsValue(qint64(2)), 2, -1, -1},
                      SettingCase{"LimitEleven", limitKey, DefaultsValue(qint64(11)), 10, -1, -1},
                      SettingCase{"LimitText", limitKey, DefaultsValue(QStringLiteral("4")), 3, -1, -1},
                      SettingCase{"WindowDefault", windowKey, std::nullopt, -1, 60, 30},
                      SettingCase{"WindowTwenty", windowKey, DefaultsValue(qint64(20)), -1, 20, 10},
                      SettingCase{"WindowEight", windowKey, DefaultsValue(qint64(8)), -1, 8, 5},
                      SettingCase{"WindowFour", windowKey, DefaultsValue(qint64(4)), -1, 5, 5},
                      SettingCase{"WindowThreeHundredOne", windowKey, DefaultsValue(qint64(301)), -1, 300,
                                  30}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelko
