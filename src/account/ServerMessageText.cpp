/*
 * Decides whether a server's message can be shown to the user and shapes it for display. The text
 * is first flattened to one line, then compared with the generic phrases and the form of a bare
 * code, and last cut to length. That order matters, because the checks rely on the cleaned text: "
 * Not  Found\n" becomes "Not Found" and is then recognised.
 */
#include "account/ServerMessageText.h"

namespace zelko {

const QStringList& genericErrorPhrases() {
    static const QStringList phrases{QStringLiteral("Bad Request"),
                                     QStringLiteral("Unauthorized"),
                                     QStringLiteral("Forbidden"),
                                     QStringLiteral("Not Found"),
                                     QStringLiteral("Conflict"),
                                     QStringLiteral("Too Many Requests"),
                                     QStringLiteral("Service Unavailable"),
                                     QStringLiteral("Internal Server Error")};
    return phrases;
}

bool isGenericErrorPhrase(const QString& text) {
    return genericErrorPhrases().contains(text);
}

std::optional<QString> displayableServerMessage(const std::optional<QString>& message,
                                                qsizetype maximumLength) {
    if (!message)
        return std::nullopt;
    // One line: controls, line breaks and invisible format characters (bidi overrides among
    // them) become spaces, and runs of white space one space.
    QString line;
    line.reserve(message->size());
    // A blank is only remembered here and written before the next visible character. Leading and
    // trailing blanks therefore vanish: " Trial\n\n ended " becomes "Trial ended".
    bool pendingSpace = false;
    for (const char32_t scalar : message->toUcs4()) {
        const auto category = QChar::category(scalar);
        const bool blank = QChar::isSpace(scalar) || category == QChar::Other_Control ||
                           category == QChar::Other_Format || category == QChar::Other_NotAssigned ||
                           category == QChar::Other_Surrogate;
        if (blank) {
            pendingSpace = !line.isEmpty();
            continue;
        }
        if (pendingSpace)
            line.append(QLatin1Char(' '));
        pendingSpace = false;
        line.append(QString::fromUcs4(&scalar, 1));
    }
    if (line.isEmpty() || isGenericErrorPhrase(line))
        return std::nullopt;
    // "invalid_request" is dropped, while "Field user_id is missing" has spaces and stays.
    if (!line.contains(QLatin1Char(' ')) && line.contains(QLatin1Char('_')))
        return std::nullopt;
    // Length is counted in code points, so a cut never splits a surrogate pair. With a limit of
    // 200, a text of 250 keeps 199 and gains the ellipsis; trimming avoids a space before it.
    const auto scalars = line.toUcs4();
    if (scalars.size() > maximumLength) {
        const auto kept = scalars.first(std::max<qsizetype>(1, maximumLength - 1));
        line = QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size()).trimmed() +
               QChar(0x2026);
    }
    return line;
}

} // namespace zelko
