/*
 * Checks how error codes become sentences for the user. A code is normalised, compared with groups
 * of known fragments in a fixed order, and given a fallback for its context if no group matches.
 * settingsStatusText stands in front of this for input that may already be a sentence: it passes a
 * sentence through trimmed and maps a code. The texts are compared literally, so a change of
 * wording must be made here too.
 */
#include "settings/SettingsErrorText.h"
#include "SettingsTestSupport.h"

namespace zelko {
namespace {

using SettingsErrorTextTest = SettingsLocaleTest;

// Sentences that do not depend on the context, each expected by several rows. Texts that vary with
// the context are written out in the table.
const QString sessionExpired = "Your session has expired. Sign in again to continue.";
const QString appleFailed = "We couldn't complete Sign in with Apple. Please try again.";
const QString deviceGone = "That device is no longer linked to your account. Refresh the list and try again.";
const QString recoveryKey =
    "This Recovery Key couldn't unlock your Cloud history. Check the key and try again.";
const QString offline = "Zelko couldn't connect. Check your internet connection and try again.";
const QString unavailable = "Zelko is temporarily unavailable. Please try again in a moment.";

TEST_F(SettingsErrorTextTest, CodesMapToTheirSentences) {
    struct Case {
        std::optional<QString> code;
        SettingsErrorContext context;
        QString expected;
    };
    using C = SettingsErrorContext;
    // Fragments match anywhere in the normalised code, so "request_timed_out_after_30s" counts as
    // offline. "NSURLErrorNotConnectedToInternet" becomes a single word without underscores and
    // misses "not_connected_to_internet", which leaves the general fallback. Order decides when
    // two groups fit: "token_expired_while_offline" is a session error. "invalid" alone does not
    // select the load form: "invalid_response" does, "invalid_parameter" does not.
    const Case cases[] = {
        // No code at all: the context's general fallback.
        {std::nullopt, C::Account, "We couldn't update your account. Please try again."},
        {QString(""), C::Account, "We couldn't update your account. Please try again."},
        {QString("   \n "), C::Account, "We couldn't update your account. Please try again."},
        // Case, hyphens and spaces do not matter.
        {QString("  SESSION-EXPIRED \n"), C::General, sessionExpired},
        {QString("not signed in"), C::Cloud, sessionExpired},
        {QString("invalid_refresh_token"), C::Account, sessionExpired},
        {QString("invalid_apple_identity_token"), C::Account, appleFailed},
        {QString("invalid-web-callback"), C::Account, appleFailed},
        {QString("account_device_not_found"), C::Devices, deviceGone},
        {QString("invalid_device_ids"), C::Account, deviceGone},
        {QString("encryption_epoch_mismatch"), C::Cloud, recoveryKey},
        {QString("CryptoKitError"), C::RecoveryKey, recoveryKey},
        {QString("timed out"), C::Account, offline},
        {QString("request_timed_out_after_30s"), C::Devices, offline},
        {QString("NSURLErrorNotConnectedToInternet"), C::General,
         "Zelko couldn't complete that action. Please try again."},
        {QString("not_connected_to_internet"), C::General, offline},
        {QString("rate-limited"), C::Updates, unavailable},
        {QString("too_many_requests"), C::Cloud, unavailable},
        // The earliest group wins.
        {QString("token_expired_while_offline"), C::Cloud, sessionExpired},
        // Unreadable responses take the load form.
        {QString("invalid_response"), C::Devices, "We couldn't load your devices. Please try again."},
        {QString("decoding_failed"), C::Account, "We couldn't load your account. Please try again."},
        {QString("response was invalid"), C::Devices, "We couldn't load your devices. Please try again."},
        {QString("invalid_parameter"), C::Devices, "We couldn't update your devices. Please try again."},
        // Contexts without a load form.
        {QString("invalid_response"), C::Cloud,
         "Zelko Cloud couldn't complete that action. Please try again."},
        {QString("something_else"), C::RecoveryKey,
         "We couldn't complete that Recovery Key action. Please try again."},
        {QString("http_500"), C::Updates, "We couldn't check for updates. Please try again later."},
        {QString("could_not_decode"), C::Updates, "We couldn't check for updates. Please try again later."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.value_or("<none>").toStdString());
        EXPECT_EQ(settingsErrorText(c.code, c.context), c.expected);
    }
}

TEST_F(SettingsErrorTextTest, NormalisingKeepsOtherCharacters) {
    // The ends are trimmed, letters lowered, and inner hyphens and spaces turned into underscores.
    // The dot and the inner line break stay, so a code containing them matches only a fragment
    // that avoids them.
    EXPECT_EQ(normalizedSettingsErrorCode(QString(" A-b c.D\n1 ")), "a_b_c.d\n1");
    EXPECT_EQ(normalizedSettingsErrorCode(std::nullopt), "");
    // One contained fragment is enough, and it may stand at the end of the code. An empty list
    // matches nothing.
    EXPECT_TRUE(settingsErrorCodeMatches("abc_timed_out", {"x", "timed_out"}));
    EXPECT_FALSE(settingsErrorCodeMatches("abc", {}));
}

// The operation is compared as it is given, not normalised like a code: "Load" gets the update
// sentence, the same as no operation at all.
TEST_F(SettingsErrorTextTest, FallbackLoadFormOnlyForTheExactOperation) {
    EXPECT_EQ(settingsFallbackErrorText(SettingsErrorContext::Account, QString("load")),
              "We couldn't load your account. Please try again.");
    EXPECT_EQ(settingsFallbackErrorText(SettingsErrorContext::Account, QString("Load")),
              "We couldn't update your account. Please try again.");
    EXPECT_EQ(settingsFallbackErrorText(SettingsErrorContext::Account),
              "We couldn't update your account. Please try again.");
}

TEST_F(SettingsErrorTextTest, AStatusSentenceIsShownAsItStandsAndACodeIsMapped) {
    // Hides the constant of the same name above, whose sentence is worded differently. This text
    // is not one that the code table produces, so getting it back shows that it was passed through
    // and not mapped.
    const QString offline =
        QStringLiteral("Zelko couldn't reach the server. Check your internet connection and try again.");
    EXPECT_EQ(settingsStatusText(offline, SettingsErrorContext::Account), offline);
    // Only the surrounding whitespace goes. The number inside the sentence does not make it a
    // code.
    EXPECT_EQ(
        settingsStatusText(QStringLiteral("  Zelko Account returned 500.\n"), SettingsErrorContext::Devices),
        QStringLiteral("Zelko Account returned 500."));
    EXPECT_EQ(settingsStatusText(QStringLiteral("timed_out"), SettingsErrorContext::Account),
              settingsErrorText(QStringLiteral("timed_out"), SettingsErrorContext::Account));
    // Blank text and no text both count as having no code and reach the context's fallback.
    EXPECT_EQ(settingsStatusText(QStringLiteral("  "), SettingsErrorContext::Account),
              "We couldn't update your account. Please try again.");
    EXPECT_EQ(settingsStatusText(std::nullopt, SettingsErrorContext::Account),
              "We couldn't update your account. Please try again.");
}

// Codes are matched without regard to the language; only the resulting sentence is translated.
TEST_F(SettingsErrorTextTest, SentencesFollowTheInterfaceLanguage) {
    useLocale("fr_FR");
    EXPECT_EQ(settingsErrorText(QString("timed_out"), SettingsErrorContext::Account),
              "Zelko n’a pas pu se connecter. Vérifiez votre connexion Internet et réessayez.");
}

} // namespace
} // namespace zelko
