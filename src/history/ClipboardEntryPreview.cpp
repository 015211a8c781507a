/*
 * Turns a clipboard entry into the short texts its card shows, and writes byte counts as readable
 * sizes. An entry with file metadata gets its title from the file name and its body from type,
 * size and reference state; other entries are split into first line and remainder. The source
 * application's name is then added on either path. Fixed words and number formats follow the
 * current interface language, so a preview is only right for the language it was built in.
 */
#include "history/ClipboardEntryPreview.h"

#include "foundation/AppLocaleState.h"
#include "foundation/Text.h"
#include "history/ClipboardEntry.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace zelko {

namespace {

const QString kBodySeparator = QStringLiteral(" \u2022 ");

ClipboardEntryPreview filePreview(const ClipboardFileMetadata& file) {
    ClipboardEntryPreview preview;
    const QString base = text::deletingPathExtension(file.displayName);
    preview.title = base.isEmpty() ? file.displayName : base;

    QStringList parts;
    if (file.fileExtension && !file.fileExtension->isEmpty())
        parts.append(QLatin1Char('.') + file.fileExtension->toUpper());
    else
        parts.append(appLocalizedString(QStringLiteral("FILE")));
    if (file.fileSizeBytes)
        parts.append(formattedFileSize(*file.fileSizeBytes));
    if (file.isReferenceOnly)
        parts.append(appLocalizedString(QStringLiteral("Reference only")));
    preview.body = parts.join(kBodySeparator);
    return preview;
}

ClipboardEntryPreview textPreview(const QString& content) {
    ClipboardEntryPreview preview;
    QString normalized = content;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = normalized.split(QLatin1Char('\n'));
    // Splitting yields at least one item even for empty text, so first() is valid here.
    preview.title = text::trimmedWhitespaceAndNewlines(lines.first());
    // A blank first line would leave the card without a headline, so the whole trimmed text stands
    // in.
    if (preview.title.isEmpty())
        preview.title = text::trimmedWhitespaceAndNewlines(normalized);
    if (lines.size() > 1) {
        const QString rest = text::trimmedWhitespaceAndNewlines(lines.mid(1).join(QLatin1Char('\n')));
        if (!rest.isEmpty())
            preview.body = rest;
    }
    return preview;
}

} // namespace

ClipboardEntryPreview makeEntryPreview(const ClipboardEntry& entry) {
    ClipboardEntryPreview preview =
        entry.fileMetadata() ? filePreview(*entry.fileMetadata()) : textPreview(entry.content());
    if (entry.sourceApp()) {
        const QString name = text::trimmedWhitespaceAndNewlines(entry.sourceApp()->name);
        // A blank name leaves the field unset, so callers need not test for an empty string.
        if (!name.isEmpty())
            preview.sourceAppName = name;
    }
    return preview;
}

QString formattedFileSize(qint64 bytes) {
    // Digits follow the interface language, like the unit names.
    const QLocale locale = currentAppLocale().toQLocale();
    if (bytes == 0)
        return appLocalizedString(QStringLiteral("Zero KB"));
    if (bytes == 1 || bytes == -1)
        return appLocalizedString(QStringLiteral("%1 byte")).arg(locale.toString(bytes));
    if (std::llabs(bytes) < 1000)
        return appLocalizedString(QStringLiteral("%1 bytes")).arg(locale.toString(bytes));

    // Kilobytes without decimals, megabytes with one, larger units with two.
    static const char* const units[] = {"%1 KB", "%1 MB", "%1 GB", "%1 TB", "%1 PB", "%1 EB"};
    static const int decimals[] = {0, 1, 2, 2, 2, 2};
    double value = static_cast<double>(bytes) / 1000.0;
    int unit = 0;
    while (unit < 5) {
        const double scale = std::pow(10.0, decimals[unit]);
        // The test uses the rounded value, so the display never reaches 1000 of a unit that has a
        // larger one: 999,500 bytes is 999.5 KB, rounds to 1000, and moves on to become "1 MB".
        if (std::fabs(std::round(value * scale) / scale) < 1000.0)
            break;
        value /= 1000.0;
        ++unit;
    }
    QString number = locale.toString(value, 'f', decimals[unit]);
    if (decimals[unit] > 0) {
        // "1.0 MB" reads as "1 MB".
        const QString point = locale.decimalPoint();
        // Zeros go only while a decimal point remains, so "1.50" becomes "1.5" and "2.00" becomes
        // "2." before the point itself is cut.
        while (number.endsWith(QLatin1Char('0')) && number.contains(point))
            number.chop(1);
        if (number.endsWith(point))
            number.chop(point.size());
    }
    return appLocalizedString(QString::fromLatin1(units[unit])).arg(number);
}

} // namespace zelko
