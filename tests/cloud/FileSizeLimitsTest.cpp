/*
 * Checks the limits on file sizes for upload and automatic download: how they load from and save
 * to user defaults, how a size is matched against them, and how the editor model changes them.
 * Limits are kept in megabytes and compared in bytes, and an unset limit leaves that side open.
 * Unreadable storage gives the default record as a whole, whereas a readable empty object means no
 * limits. The editor saves each accepted change, so the stored record and its own limits must
 * agree.
 */
#include "cloud/ZelkoCloudFileSizeLimits.h"
#include "cloud/ZelkoCloudFileSizeLimitsEditorModel.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <limits>

using namespace zelko;
using Field = ZelkoCloudFileSizeLimitsEditorModel::Field;
using Section = ZelkoCloudFileSizeLimitsEditorModel::Section;

namespace {
constexpr qint64 MB = 1048576;
const QString kKey = QStringLiteral("zelkoCloudFileSizeLimits");
constexpr qint64 kMaxBytes = std::numeric_limits<qint64>::max();

// Dereferences the stored value directly, so something must have been saved under kKey first.
QJsonObject storedObject(const MemoryUserDefaults& defaults) {
    return QJsonDocument::fromJson(*defaults.dataValue(kKey)).object();
}
} // namespace

TEST(FileSizeLimitsTest, NothingStoredGivesTheDefaultRecord) {
    MemoryUserDefaults defaults;
    const auto limits = ZelkoCloudFileSizeLimits::load(defaults);
    EXPECT_EQ(limits, ZelkoCloudFileSizeLimits::defaults());
    EXPECT_TRUE(limits.allowsUpload(0));
    EXPECT_TRUE(limits.allowsUpload(kMaxBytes));
    // The default download maximum is inclusive: 10485760 bytes pass and 10485761 do not.
    EXPECT_TRUE(limits.allowsAutomaticDownload(10 * MB));
    EXPECT_FALSE(limits.allowsAutomaticDownload(10 * MB + 1));
}

TEST(FileSizeLimitsTest, UnreadableStoredValuesGiveTheDefaultRecord) {
    // These cover broken JSON, a number given as text, a fraction, an array at the top level and
    // values not stored as bytes. None is partly used or rounded.
    const DefaultsValue unreadable[] = {
        QByteArray("not json"),
        QByteArray(R"({"uploadMaxMegabytes":"50"})"),
        QByteArray(R"({"uploadMaxMegabytes":1.5})"),
        QByteArray("[1,2]"),
        DefaultsValue(QStringLiteral(R"({"uploadMaxMegabytes":50})")), // text, not data
        DefaultsValue(QJsonObject{{"uploadMaxMegabytes", 50}}),
    };
    for (const auto& value : unreadable) {
        MemoryUserDefaults defaults;
        defaults.plant(kKey, value);
        EXPECT_EQ(ZelkoCloudFileSizeLimits::load(defaults), ZelkoCloudFileSizeLimits::defaults());
    }
}

TEST(FileSizeLimitsTest, EmptyObjectMeansNoLimitsAtAll) {
    MemoryUserDefaults defaults;
    // The record is readable, so the default maximum of 10 MB is not filled in for the absent
    // field.
    defaults.setData(kKey, "{}");
    const auto limits = ZelkoCloudFileSizeLimits::load(defaults);
    EXPECT_EQ(limits, ZelkoCloudFileSizeLimits{});
    EXPECT_TRUE(limits.allowsAutomaticDownload(kMaxBytes));
}

TEST(FileSizeLimitsTest, SaveWritesOnlyPresentFieldsAsIntegers) {
    MemoryUserDefaults defaults;
    ZelkoCloudFileSizeLimits limits;
    limits.uploadMaxMegabytes = 50;
    limits.autoDownloadMaxMegabytes = 10;
    limits.save(defaults);
    // The two minimums are unset and must not appear in the object at all.
    EXPECT_EQ(storedObject(defaults),
              (QJsonObject{{"uploadMaxMegabytes", 50}, {"autoDownloadMaxMegabytes", 10}}));
    EXPECT_EQ(ZelkoCloudFileSizeLimits::load(defaults), limits);
}

TEST(FileSizeLimitsTest, BoundsAreInclusiveAndInvertedRangesMatchNothing) {
    const struct {
        std::optional<qint64> min, max;
        qint64 size;
        bool matches;
    } cases[] = {
        {std::nullopt, 10, 10 * MB, true}, {std::nullopt, 10, 10 * MB + 1, false},
        {10, 10, 10 * MB, true},           {10, 10, 10 * MB - 1, false},
        {20, 10, 15 * MB, false},          {0, std::nullopt, 0, true},
        {1, std::nullopt, MB - 1, false},  {std::nullopt, std::nullopt, kMaxBytes, true},
        {std::nullopt, 0, 0, true},        {std::nullopt, 0, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZelkoCloudFileSizeLimits::matches(c.size, c.min, c.max), c.matches) << c.size;
}

TEST(FileSizeLimitsTest, HugeLimitsSaturateInsteadOfOverflowing) {
    constexpr qint64 largest = ZelkoCloudFileSizeLimits::largestExactMegabytes;
    // A megabyte is 2^20 bytes and qint64 ends at 2^63 - 1, so 2^43 - 1 megabytes still convert
    // exactly, and one more would overflow.
    EXPECT_EQ(ZelkoCloudFileSizeLimits::saturatedBytes(largest), largest * MB);
    EXPECT_EQ(ZelkoCloudFileSizeLimits::saturatedBytes(largest + 1), kMaxBytes);
    EXPECT_EQ(ZelkoCloudFileSizeLimits::saturatedBytes(std::numeric_limits<qint64>::max()), kMaxBytes);
    EXPECT_EQ(ZelkoCloudFileSizeLimits::saturatedBytes(std::numeric_limits<qint64>::min()),
              std::numeric_limits<qint64>::min());

    // A maximum beyond the byte range allows every file; a minimum beyond it allows none in practice.
    EXPECT_TRUE(
        ZelkoCloudFileSizeLimits::matches(kMaxBytes - 1, std::nullopt, std::numeric_limits<qint64>::max()));
    EXPECT_FALSE(
        ZelkoCloudFileSizeLimits::matches(kMaxBytes - 1, std::numeric_limits<qint64>::max(), std::nullopt));
    EXPECT_TRUE(ZelkoCloudFileSizeLimits::matches(0, std::numeric_limits<qint64>::min(), std::nullopt));

    MemoryUserDefaults defaults;
    // 9007199254740991 is 2^53 - 1, still exact as a double but far too many megabytes for a byte
    // count, so the limit saturates and admits even kMaxBytes.
    defaults.setData(kKey, R"({"autoDownloadMaxMegabytes":9007199254740991})");
    EXPECT_TRUE(ZelkoCloudFileSizeLimits::load(defaults).allowsAutomaticDownload(kMaxBytes));
}

TEST(FileSizeLimitsTest, EditorFiltersWhatIsTypedAndSavesEveryChange) {
    MemoryUserDefaults defaults;
    ZelkoCloudFileSizeLimitsEditorModel editor(defaults);
    // Fixes the number format, so the expected texts do not depend on the machine's locale.
    editor.setLocale(QLocale::c());
    EXPECT_EQ(editor.fieldText(Field::autoDownloadMax), "10");
    EXPECT_EQ(editor.fieldText(Field::uploadMin), "");

    // A negative entry is stored as 0, not dropped or kept negative.
    editor.setFieldText(Field::uploadMin, "-5");
    EXPECT_EQ(editor.limits().uploadMinMegabytes, 0);
    EXPECT_EQ(storedObject(defaults).value("uploadMinMegabytes").toInteger(), 0);

    editor.setFieldText(Field::uploadMax, "250");
    EXPECT_EQ(editor.limits().uploadMaxMegabytes, 250);

    // Empty text removes the limit, and its key disappears from storage.
    editor.setFieldText(Field::autoDownloadMax, "");
    EXPECT_FALSE(editor.limits().autoDownloadMaxMegabytes);
    EXPECT_FALSE(storedObject(defaults).contains("autoDownloadMaxMegabytes"));

    // Text that is no number leaves the previous limit of 250 in force.
    editor.setFieldText(Field::uploadMax, "lots");
    EXPECT_EQ(editor.limits().uploadMaxMegabytes, 250);

    EXPECT_EQ(ZelkoCloudFileSizeLimits::load(defaults), editor.limits());
}

TEST(FileSizeLimitsTest, EditorReadsNumbersInTheLocale) {
    MemoryUserDefaults defaults;
    ZelkoCloudFileSizeLimitsEditorModel editor(defaults);
    editor.setLocale(QLocale(QLocale::German));
    // In German the point groups thousands, so this is 1500, not one and a half, and it is shown
    // again in the same form.
    editor.setFieldText(Field::uploadMax, "1.500");
    EXPECT_EQ(editor.limits().uploadMaxMegabytes, 1500);
    EXPECT_EQ(editor.fieldText(Field::uploadMax), "1.500");
}

TEST(FileSizeLimitsTest, EditorWarnsOnlyWhenTheMaximumIsBelowTheMinimum) {
    MemoryUserDefaults defaults;
    ZelkoCloudFileSizeLimitsEditorModel editor(defaults);
    editor.setLocale(QLocale::c());
    // With a minimum alone the range is open upwards, so there is nothing to warn about.
    editor.setFieldText(Field::uploadMin, "20");
    EXPECT_FALSE(editor.showsRangeWarning(Section::upload));
    editor.setFieldText(Field::uploadMax, "10");
    EXPECT_TRUE(editor.showsRangeWarning(Section::upload));
    EXPECT_FALSE(editor.showsRangeWarning(Section::autoDownload));
    // Equal bounds still match a file of exactly 20 MB, so the warning goes away.
    editor.setFieldText(Field::uploadMax, "20");
    EXPECT_FALSE(editor.showsRangeWarning(Section::upload));
    EXPECT_EQ(ZelkoCloudFileSizeLimitsEditorModel::rangeWarningText(),
              "The minimum is larger than the maximum, so no file matches.");
}
