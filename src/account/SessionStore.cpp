/*
 * Reads and writes the account session as four separate secure items: access token, its expiry,
 * refresh token and user. Text goes through UTF-8 both ways, and the expiry is kept as decimal
 * text that formatExpiry writes and parseExpiry checks on the way back. A value that cannot be
 * read as text or as a number is reported like an absent one.
 */
#include "account/SessionStore.h"

#include <QStringDecoder>
#include <array>
#include <charconv>
#include <cmath>

namespace zelko {

void SessionStore::writeString(const QString& text, const QString& name) {
    m_items.write(name, text.toUtf8());
}

void SessionStore::saveUser(const ZelkoAccountUser& user) {
    m_items.write(userKey, user.toJsonBytes());
}

void SessionStore::writeExpiry(Date expiresAt) {
    writeString(formatExpiry(expiresAt.unixTime()), expiresAtKey);
}

std::optional<QString> SessionStore::readString(const QString& name) {
    const auto result = m_items.read(name);
    // A locked store and a missing item look the same here; callers that must tell them apart use
    // read.
    if (result.status != AccountItemRead::Status::Found)
        return std::nullopt;
    return decodeUtf8(result.data);
}

std::optional<Date> SessionStore::accessTokenExpiry() {
    const auto text = readString(expiresAtKey);
    if (!text)
        return std::nullopt;
    const auto seconds = parseExpiry(*text);
    if (!seconds)
        return std::nullopt;
    return Date::fromUnixTime(*seconds);
}

std::optional<ZelkoAccountUser> SessionStore::loadUser() {
    const auto result = m_items.read(userKey);
    if (result.status != AccountItemRead::Status::Found)
        return std::nullopt;
    return ZelkoAccountUser::fromJsonBytes(result.data);
}

void SessionStore::clear() {
    for (const auto& name : {accessTokenKey, refreshTokenKey, expiresAtKey, userKey})
        m_items.remove(name);
}

QString SessionStore::formatExpiry(double unixSeconds) {
    // 1700000000 gives "1700000000.0" and 1700000000.25 stays as it is. A value too long for 64
    // characters in fixed notation falls back to 17 significant digits, which also read back
    // exactly.
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), unixSeconds, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    if (result.ec != std::errc())
        text = QString::number(unixSeconds, 'g', 17);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

std::optional<double> SessionStore::parseExpiry(const QString& text) {
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QString> SessionStore::decodeUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding happens on the conversion to QString, so hasError is meaningful only after this
    // line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace zelko
