/*
 * Turns a count of seconds into localized text through ICU. The public functions hand a list of
 * units to one formatter, which splits the seconds into counts, wraps them as ICU measures and
 * lets ICU choose names, plurals and separators. The two kinds of text differ in units, width and
 * negative input: the settings form clamps it to zero, the retention form keeps the sign.
 */
#include "settings/SettingsDurationText.h"

#include "foundation/AppLocaleState.h"

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace zelko {

namespace {

enum class DurationUnit { day, hour, minute, second };

struct UnitSize {
    DurationUnit unit;
    qint64 seconds;
};

icu::MeasureUnit* createUnit(DurationUnit unit, UErrorCode& status) {
    switch (unit) {
    case DurationUnit::day:
        return icu::MeasureUnit::createDay(status);
    case DurationUnit::hour:
        return icu::MeasureUnit::createHour(status);
    case DurationUnit::minute:
        return icu::MeasureUnit::createMinute(status);
    case DurationUnit::second:
        return icu::MeasureUnit::createSecond(status);
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return icu::MeasureUnit::createSecond(status);
}

// ICU's unit names and plural rules, so that every language gets its own forms (Russian's
// three among them). Units are given largest first; the last one also takes a zero duration.
QString formatDuration(qint64 seconds, const std::vector<UnitSize>& units, UMeasureFormatWidth width,
                       const AppLocale& locale) {
    const bool negative = seconds < 0;
    // The magnitude; the smallest qint64 has none, and no control comes near it.
    quint64 remaining = negative ? quint64(0) - quint64(seconds) : quint64(seconds);
    std::vector<std::pair<DurationUnit, qint64>> parts;
    // With minute and second, 90 splits into 1 and 30. With day, hour and minute, 108000 gives 1
    // day and 6 hours, and the zero minutes are skipped. Whatever is smaller than the last unit is
    // dropped.
    for (const UnitSize& size : units) {
        const quint64 count = remaining / quint64(size.seconds);
        remaining %= quint64(size.seconds);
        if (count > 0)
            parts.emplace_back(size.unit, qint64(count));
    }
    // Covers any magnitude below the smallest unit, not just zero: 59 seconds of retention become
    // 0 minutes. `units` must not be empty.
    if (parts.empty())
        parts.emplace_back(units.back().unit, 0);
    // The leading count alone carries the sign: -5400 as retention becomes -1 hour and 30 minutes.
    if (negative)
        parts.front().second = -parts.front().second;

    const QString identifier = locale.identifier();
    const QByteArray icuName = identifier.isEmpty() ? QByteArray("en") : identifier.toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    icu::MeasureFormat format(icu::Locale(icuName.constData()), width, status);
    std::vector<icu::Measure> measures;
    measures.reserve(parts.size());
    // Each Measure adopts the unit allocated by createUnit, so nothing is deleted here. `status`
    // runs through all the ICU calls, which do nothing once it holds a failure, so the one check
    // after formatting is enough.
    for (const auto& [unit, count] : parts)
        measures.emplace_back(icu::Formattable(int64_t(count)), createUnit(unit, status), status);
    icu::UnicodeString text;
    icu::FieldPosition position;
    format.formatMeasures(measures.data(), int32_t(measures.size()), text, position, status);
    if (U_FAILURE(status)) {
        // Without ICU's data the numbers still tell the duration.
        QStringList plain;
        // Counts without unit names: 90 seconds in minutes and seconds reads "1 30".
        for (const auto& part : parts)
            plain.append(QString::number(part.second));
        return plain.join(QLatin1Char(' '));
    }
    // The length is passed because ICU's buffer need not end in a null. fromUtf16 copies, so the
    // result outlives `text`.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.getBuffer()), text.length());
}

} // namespace

QString settingsDurationText(qint64 seconds) {
    return settingsDurationText(seconds, currentAppLocale());
}

QString settingsDurationText(qint64 seconds, const AppLocale& locale) {
    return formatDuration(std::max<qint64>(0, seconds),
                          {{DurationUnit::minute, 60}, {DurationUnit::second, 1}}, UMEASFMT_WIDTH_NARROW,
                          locale);
}

QString retentionDurationText(qint64 seconds) {
    return retentionDurationText(seconds, currentAppLocale());
}

QString retentionDurationText(qint64 seconds, const AppLocale& locale) {
    return formatDuration(
        seconds, {{DurationUnit::day, 86400}, {DurationUnit::hour, 3600}, {DurationUnit::minute, 60}},
        UMEASFMT_WIDTH_WIDE, locale);
}

} // namespace zelko
