/*
 * Parses locale identifiers into language, script and region, and writes them back with
 * underscores. fromIdentifier cuts off the POSIX suffix and then judges the parts by position and
 * shape; a part that does not fit leaves its field empty and raises no error.
 */
#include "foundation/AppLocale.h"

namespace zelko {

namespace {

bool isLetters(const QString& part, qsizetype minimum, qsizetype maximum) {
    if (part.size() < minimum || part.size() > maximum)
        return false;
    // QChar::isLetter also accepts letters such as "é", so the range is limited to ASCII as well.
    for (const QChar c : part)
        if (!(c.isLetter() && c.unicode() < 128))
            return false;
    return true;
}

bool isDigits(const QString& part, qsizetype length) {
    if (part.size() != length)
        return false;
    for (const QChar c : part)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return false;
    return true;
}

} // namespace

AppLocale AppLocale::fromIdentifier(const QString& identifier) {
    // POSIX forms carry an encoding and a modifier that say nothing about the language.
    // Plain scans, not regular expressions: every text lookup comes through here.
    QString text = identifier.trimmed();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('.') || text[i] == QLatin1Char('@')) {
            text.truncate(i);
            break;
        }
    }
    text.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QStringList parts = text.split(QLatin1Char('-'));

    AppLocale locale;
    const QString first = parts.value(0);
    // "C" and "POSIX" have one and five letters, so both leave the language empty.
    if (isLetters(first, 2, 3) && first != QLatin1String("C"))
        locale.languageCode = first.toLower();
    qsizetype index = 1;
    // The index moves on just when a script is found: "zh-Hant-TW" has its region in part 2,
    // "pt-BR" in part 1.
    if (index < parts.size() && isLetters(parts[index], 4, 4)) {
        locale.scriptCode = parts[index].left(1).toUpper() + parts[index].mid(1).toLower();
        ++index;
    }
    // Three digits are a region too, so "es-419" keeps "419".
    if (index < parts.size() && (isLetters(parts[index], 2, 2) || isDigits(parts[index], 3)))
        locale.regionCode = parts[index].toUpper();
    return locale;
}

AppLocale AppLocale::fromQLocale(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        return {};
    AppLocale result;
    result.languageCode = QLocale::languageToCode(locale.language());
    if (locale.territory() != QLocale::AnyTerritory)
        result.regionCode = QLocale::territoryToCode(locale.territory());
    return result;
}

QString AppLocale::identifier() const {
    if (languageCode.isEmpty() && scriptCode.isEmpty() && regionCode.isEmpty())
        return {};
    // Without a language the text starts with the underscore, as in "_BR", which fromIdentifier
    // reads back to the same fields.
    QString result = languageCode;
    if (!scriptCode.isEmpty())
        result += QLatin1Char('_') + scriptCode;
    if (!regionCode.isEmpty())
        result += QLatin1Char('_') + regionCode;
    return result;
}

} // namespace zelko
