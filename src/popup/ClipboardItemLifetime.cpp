/*
 * Turns the lifetimes a user can choose into seconds, menu entries and localized text, and toggles
 * one item of a comma-separated list. Titles split a duration into units and write each with a
 * full word in the right plural; the remaining time shows a single unit with a short symbol. Both
 * go through word tables indexed by the unit, with English for a language that has no table. The
 * overloads without a locale pass on the interface's current one.
 */
#include "popup/ClipboardItemLifetime.h"

#include "foundation/AppLocaleState.h"
#include "history/ClipboardContentKind.h"

#include <cmath>

namespace zelko::item_lifetime {

namespace {

// The order is the row order of every word and symbol table below, so a unit added or moved here
// has to be added or moved in each of them.
enum class Unit { week, day, hour, minute };

constexpr double unitSeconds(Unit unit) {
    switch (unit) {
    case Unit::week:
        return 604800;
    case Unit::day:
        return 86400;
    case Unit::hour:
        return 3600;
    case Unit::minute:
        return 60;
    }
    // Reached only by a value outside the enum; being non-zero, it keeps the divisions by this
    // result valid.
    return 60;
}

// Plural category of `n` in the language: 0 one, 1 few, 2 many/other (Russian needs all three).
int pluralCategory(const QString& language, qint64 n) {
    if (language == QLatin1String("ru")) {
        // The last digit decides, except for 11 to 14: 21 is "one" and 3 is "few", but 11 and 13
        // are "other". The last two digits catch this beyond a hundred as well, so 112 is "other".
        const qint64 mod10 = n % 10;
        const qint64 mod100 = n % 100;
        if (mod10 == 1 && mod100 != 11)
            return 0;
        if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14))
            return 1;
        return 2;
    }
    // French and Portuguese use the singular for 0 too; the remaining languages use it for 1
    // alone.
    if (language == QLatin1String("fr") || language == QLatin1String("pt"))
        return n <= 1 ? 0 : 2;
    return n == 1 ? 0 : 2;
}

// Unit words written out, by language: {one, few, other}.
struct WideWords {
    const char* one;
    const char* few;
    const char* other;
};

// The language is compared exactly. Only Russian needs a separate `few`; the other tables repeat
// the plural there. The returned pointers lead to string literals and stay valid.
WideWords wideWords(const QString& language, Unit unit) {
    const int u = int(unit);
    if (language == QLatin1String("pt")) {
        static const WideWords w[] = {{"semana", "semanas", "semanas"},
                                      {"dia", "dias", "dias"},
                                      {"hora", "horas", "horas"},
                                      {"minuto", "minutos", "minutos"}};
        return w[u];
    }
    if (language == QLatin1String("es")) {
        static const WideWords w[] = {{"semana", "semanas", "semanas"},
                                      {"día", "días", "días"},
                                      {"hora", "horas", "horas"},
                                      {"minuto", "minutos", "minutos"}};
        return w[u];
    }
    if (language == QLatin1String("fr")) {
        static const WideWords w[] = {{"semaine", "semaines", "semaines"},
                                      {"jour", "jours", "jours"},
                                      {"heure", "heures", "heures"},
                                      {"minute", "minutes", "minutes"}};
        return w[u];
    }
    if (language == QLatin1String("ru")) {
        static const WideWords w[] = {{"неделя", "недели", "недель"},
                                      {"день", "дня", "дней"},
                                      {"час", "часа", "часов"},
                                      {"минута", "минуты", "минут"}};
        return w[u];
    }
    static const WideWords w[] = {{"week", "weeks", "weeks"},
                                  {"day", "days", "days"},
                                  {"hour", "hours", "hours"},
                                  {"minute", "minutes", "minutes"}};
    return w[u];
}

// The shortest unit symbols: the number is followed directly in English, by a space in Russian.
QString narrowText(const QString& language, Unit unit, qint64 n) {
    // Symbols do not change with the number, so no plural category is needed: three days are "3d"
    // in English, "3j" in French and "3 д" in Russian.
    const int u = int(unit);
    if (language == QLatin1String("ru")) {
        static const char* symbols[] = {"нед.", "д", "ч", "мин"};
        return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(symbols[u]));
    }
    if (language == QLatin1String("fr")) {
        static const char* symbols[] = {"sem.", "j", "h", "min"};
        return QStringLiteral("%1%2").arg(n).arg(QString::fromUtf8(symbols[u]));
    }
    if (language == QLatin1String("pt") || language == QLatin1String("es")) {
        static const char* symbols[] = {"sem.", "d", "h", "min"};
        return QStringLiteral("%1%2").arg(n).arg(QString::fromUtf8(symbols[u]));
    }
    static const char* symbols[] = {"w", "d", "h", "m"};
    return QStringLiteral("%1%2").arg(n).arg(QString::fromUtf8(symbols[u]));
}

// For five minutes in Russian the category is 2, which picks the third form and gives "5 минут";
// two would give "2 минуты".
QString wideText(const QString& language, Unit unit, qint64 n) {
    const WideWords words = wideWords(language, unit);
    const int category = pluralCategory(language, n);
    const char* word = category == 0 ? words.one : (category == 1 ? words.few : words.other);
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

QString languageOf(const AppLocale& locale) {
    return locale.languageCode.isEmpty() ? QStringLiteral("en") : locale.languageCode;
}

} // namespace

// The list is built once, so the reference stays good for the whole run. menuItems shows the
// lifetimes in this order, and one left out here would not be offered.
const QList<ClipboardItemLifetime>& allCases() {
    static const QList<ClipboardItemLifetime> cases{
        ClipboardItemLifetime::fiveMinutes, ClipboardItemLifetime::oneHour, ClipboardItemLifetime::oneDay,
        ClipboardItemLifetime::oneWeek};
    return cases;
}

// These values are also what title() splits, so a changed duration changes its menu text with it.
double seconds(ClipboardItemLifetime lifetime) {
    switch (lifetime) {
    case ClipboardItemLifetime::fiveMinutes:
        return 300;
    case ClipboardItemLifetime::oneHour:
        return 3600;
    case ClipboardItemLifetime::oneDay:
        return 86400;
    case ClipboardItemLifetime::oneWeek:
        return 604800;
    }
    return 300;
}

QString title(ClipboardItemLifetime lifetime, const AppLocale& locale) {
    // Every unit that is not zero, largest first (the four lifetimes each need one).
    const QString language = languageOf(locale);
    // Each unit takes what it can and leaves the rest to the next. 300 seconds give 0 weeks, days
    // and hours and then 5 minutes; 5400 would give "1 hour, 30 minutes". Anything under a minute
    // is dropped.
    qint64 rest = qint64(seconds(lifetime));
    QStringList parts;
    for (const Unit unit : {Unit::week, Unit::day, Unit::hour, Unit::minute}) {
        const qint64 n = rest / qint64(unitSeconds(unit));
        rest -= n * qint64(unitSeconds(unit));
        if (n > 0)
            parts.append(wideText(language, unit, n));
    }
    return parts.join(QStringLiteral(", "));
}

QString title(ClipboardItemLifetime lifetime) {
    return title(lifetime, currentAppLocale());
}

QString remainingTimeText(Date expiresAt, Date now, const AppLocale& locale) {
    // Raising the value to 60 makes an expired entry, or one with seconds left, read as one minute
    // instead of zero or a negative number.
    const double left = std::max(60.0, expiresAt - now);
    const QString language = languageOf(locale);
    // Weeks are left out on purpose of the loop, so a full week reads "7d". Rounding is downwards:
    // 5399 seconds are "1h", and 172799 are still "1d".
    for (const Unit unit : {Unit::day, Unit::hour, Unit::minute}) {
        const qint64 n = qint64(std::floor(left / unitSeconds(unit)));
        if (n > 0)
            return narrowText(language, unit, n);
    }
    return narrowText(language, Unit::minute, 1);
}

QString remainingTimeText(Date expiresAt, Date now) {
    return remainingTimeText(expiresAt, now, currentAppLocale());
}

// Gives four entries, or six for an entry that expires. The separator and "Keep Permanently" both
// have no lifetime, so isSeparator has to be checked before an empty lifetime is taken as the
// choice to keep.
QList<MenuItem> menuItems(bool hasExpiry) {
    QList<MenuItem> items;
    for (const auto lifetime : allCases())
        items.append({false, lifetime, title(lifetime)});
    if (hasExpiry) {
        items.append({true, std::nullopt, {}});
        items.append({false, std::nullopt, appLocalizedString(QStringLiteral("Keep Permanently"))});
    }
    return items;
}

} // namespace zelko::item_lifetime

namespace zelko {

// With a and b in the list, toggling b leaves "a" and toggling c gives "a,b,c". The comparison is
// case-sensitive, and removing the last item returns an empty string.
QString togglingCommaSeparatedItem(const QString& item, const QString& text) {
    QStringList items = commaSeparatedItems(text);
    if (items.contains(item))
        items.removeAll(item);
    else
        items.append(item);
    return items.join(QLatin1Char(','));
}

} // namespace zelko
