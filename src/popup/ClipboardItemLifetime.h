#pragma once

#include "foundation/AppLocale.h"
#include "foundation/Date.h"

#include <QList>
#include <QString>
#include <optional>

namespace zelko {

// How long an entry lives after the user chose a lifetime for it. Declaration order is the
// order of the "Delete After" menu.
enum class ClipboardItemLifetime { fiveMinutes, oneHour, oneDay, oneWeek };

namespace item_lifetime {

const QList<ClipboardItemLifetime>& allCases();
double seconds(ClipboardItemLifetime lifetime);
// The duration written out in the locale ("5 minutes", "1 hour", ...).
QString title(ClipboardItemLifetime lifetime, const AppLocale& locale);
QString title(ClipboardItemLifetime lifetime); // in the interface locale
// Time left until `expiresAt` in the largest non-zero unit of days, hours and minutes, in the
// locale's short unit ("3d", "2h", "5m"); never less than one minute.
QString remainingTimeText(Date expiresAt, Date now, const AppLocale& locale);
QString remainingTimeText(Date expiresAt, Date now); // in the interface locale

// One choice of the "Delete After" menu: a lifetime, or none for "Keep Permanently", which
// follows a separator and is offered only to an entry that expires.
struct MenuItem {
    bool isSeparator = false;
    std::optional<ClipboardItemLifetime> lifetime{};
    QString title{};
};
QList<MenuItem> menuItems(bool hasExpiry);

} // namespace item_lifetime

// The list with `item` removed when it holds it exactly, else with `item` appended unchanged;
// joined with "," (the stored list comes back without empty pieces and repeats). Reads the list
// with `commaSeparatedItems`.
QString togglingCommaSeparatedItem(const QString& item, const QString& text);

} // namespace zelko
