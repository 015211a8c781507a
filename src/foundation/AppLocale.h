#pragma once

#include <QLocale>
#include <QString>

namespace zelko {

// A locale as the interface uses it: a language with optional script and region. Unlike
// QLocale it keeps any pairing, so French with the Brazilian region stays "fr_BR".
struct AppLocale {
    QString languageCode; // "fr"; empty for a locale without a language ("C", "POSIX")
    QString scriptCode;   // "Hant"
    QString regionCode;   // "BR"

    // Reads "pt-BR", "pt_BR", "zh-Hant-TW", "en_US.UTF-8", "de_DE@euro", "C".
    static AppLocale fromIdentifier(const QString& identifier);
    static AppLocale fromQLocale(const QLocale& locale);

    // "fr_BR", "zh_Hant_TW", "en"; empty for a locale without a language or region.
    QString identifier() const;
    QLocale toQLocale() const { return QLocale(identifier()); }

    bool operator==(const AppLocale&) const = default;
};

} // namespace zelko
