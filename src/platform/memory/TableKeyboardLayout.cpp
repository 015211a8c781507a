/*
 * Builds a key table by laying strings of characters over runs of consecutive key codes.
 */
#include "platform/memory/TableKeyboardLayout.h"

namespace zelko {

namespace {

// Consecutive keys from `first`, one character each.
void addRow(QMap<quint32, QString>& table, quint32 first, const QString& characters) {
    for (qsizetype i = 0; i < characters.size(); ++i)
        table.insert(first + static_cast<quint32>(i), characters.mid(i, 1));
}

} // namespace

TableKeyboardLayout TableKeyboardLayout::usQwerty() {
    QMap<quint32, QString> table;
    // Here '1' lands on 10, '0' on 19 and '=' on 21.
    addRow(table, 10, QStringLiteral("1234567890-="));
    addRow(table, 24, QStringLiteral("qwertyuiop[]"));
    addRow(table, 38, QStringLiteral("asdfghjkl;'`"));
    // The escaped backslash is one character, so 'z' lands on 52.
    addRow(table, 51, QStringLiteral("\\zxcvbnm,./"));
    table.insert(65, QStringLiteral(" "));
    return TableKeyboardLayout(std::move(table));
}

} // namespace zelko
