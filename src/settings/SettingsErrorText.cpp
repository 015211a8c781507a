/*
 * Maps failure codes to sentences for the user. A code is normalized and searched for the
 * substrings of an ordered table; the first group with a hit decides the sentence, and a code
 * without a hit gets a fallback chosen by context. Status texts take the same path unless they
 * already look like a written sentence. Sentences are held as English keys and looked up at each
 * call, so they follow the current interface language.
 */
#include "settings/SettingsErrorText.h"

#include "foundation/AppLocaleState.h"
#include "foundation/Text.h"

#include <array>

namespace zelko {

namespace {

// Needles must be lower case with underscores, because they are compared case-sensitively with a
// normalized code.
struct CodeGroup {
    QStringList needles;
    const char* sentence; // null: the context's load fallback
};

// The order decides when a code fits several groups: "crypto_timed_out" gets the Recovery Key
// sentence, as that group comes before the connection one. The table is built on first use and is
// constant afterwards.
const std::array<CodeGroup, 7>& codeGroups() {
    static const std::array<CodeGroup, 7> groups{{
        {{"invalid_refresh_token", "invalid_access_token", "missing_access_token", "token_expired",
          "not_signed_in", "session_expired"},
         "Your session has expired. Sign in again to continue."},
        {{"invalid_apple", "apple_credential", "invalid_nonce", "authorization_failed",
          "invalid_web_callback"},
         "We couldn't complete Sign in with Apple. Please try again."},
        {{"account_device_not_found", "invalid_device_ids"},
         "That device is no longer linked to your account. Refresh the list and try again."},
        {{"invalid_recovery", "encryption_key", "encryption_epoch", "unable_to_decrypt", "crypto"},
         "This Recovery Key couldn't unlock your Cloud history. Check the key and try again."},
        {{"not_connected_to_internet", "network_connection_lost", "timed_out", "cannot_find_host",
          "cannot_connect_to_host", "offline"},
         "Zelko couldn't connect. Check your internet connection and try again."},
        {{"service_unavailable", "temporarily_unavailable", "rate_limited", "too_many_requests"},
         "Zelko is temporarily unavailable. Please try again in a moment."},
        {{"invalid_account_response", "invalid_response", "decoding", "could_not_decode"}, nullptr},
    }};
    return groups;
}

} // namespace

QString normalizedSettingsErrorCode(const std::optional<QString>& code) {
    // An absent code becomes an empty string, which contains none of the needles and so ends at
    // the context's fallback.
    if (!code)
        return {};
    // Trimming comes first, so outer spaces don't turn into underscores: " Timed-Out " becomes
    // "timed_out".
    QString normalized = text::trimmedWhitespaceAndNewlines(*code).toLower();
    normalized.replace(QLatin1Char('-'), QLatin1Char('_'));
    normalized.replace(QLatin1Char(' '), QLatin1Char('_'));
    return normalized;
}

bool settingsErrorCodeMatches(const QString& normalizedCode, const QStringList& needles) {
    // A needle may sit anywhere in the code, so "request_timed_out" matches "timed_out". An empty
    // needle would match every code.
    for (const QString& needle : needles) {
        if (normalizedCode.contains(needle))
            return true;
    }
    return false;
}

QString settingsFallbackErrorText(SettingsErrorContext context, const std::optional<QString>& operation) {
    // Only Account and Devices have a separate load sentence; the other contexts ignore
    // `operation`.
    const bool load = operation && *operation == QLatin1String("load");
    const char* key = "Zelko couldn't complete that action. Please try again.";
    switch (context) {
    case SettingsErrorContext::Account:
        key = load ? "We couldn't load your account. Please try again."
                   : "We couldn't update your account. Please try again.";
        break;
    case SettingsErrorContext::Cloud:
        key = "Zelko Cloud couldn't complete that action. Please try again.";
        break;
    case SettingsErrorContext::Devices:
        key = load ? "We couldn't load your devices. Please try again."
                   : "We couldn't update your devices. Please try again.";
        break;
    case SettingsErrorContext::RecoveryKey:
        key = "We couldn't complete that Recovery Key action. Please try again.";
        break;
    case SettingsErrorContext::Updates:
        key = "We couldn't check for updates. Please try again later.";
        break;
    case SettingsErrorContext::General:
        break;
    }
    return appLocalizedString(QString::fromUtf8(key));
}

QString settingsErrorText(const std::optional<QString>& code, SettingsErrorContext context) {
    const QString normalized = normalizedSettingsErrorCode(code);
    for (const CodeGroup& group : codeGroups()) {
        if (!settingsErrorCodeMatches(normalized, group.needles))
            continue;
        // A response that couldn't be read gets the load form whatever the action was:
        // "decoding_failed" for Devices says that the devices couldn't be loaded.
        if (!group.sentence)
            return settingsFallbackErrorText(context, QStringLiteral("load"));
        return appLocalizedString(QString::fromUtf8(group.sentence));
    }
    // Catches codes in which the two words are apart, such as "invalid_server_response", which the
    // table's "invalid_response" misses.
    if (normalized.contains(QLatin1String("invalid")) && normalized.contains(QLatin1String("response")))
        return settingsFallbackErrorText(context, QStringLiteral("load"));
    return settingsFallbackErrorText(context);
}

QString settingsStatusText(const std::optional<QString>& status, SettingsErrorContext context) {
    if (status) {
        const QString trimmed = text::trimmedWhitespaceAndNewlines(*status);
        // Whitespace left inside the trimmed text marks a sentence, which is returned without
        // another lookup. A single word or an empty text goes on as a code.
        for (const QChar c : trimmed) {
            if (text::isWhitespaceOrNewline(c))
                return trimmed;
        }
    }
    return settingsErrorText(status, context);
}

} // namespace zelko
