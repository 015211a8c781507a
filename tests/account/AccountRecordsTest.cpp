/*
 * Pins down how account records turn to and from JSON, how server errors are classified and
 * worded, and how the session expiry is stored as text. Most tests decode a small literal and then
 * check the fields, the re-encoded object or the JsonError that a bad shape must raise. The cases
 * are independent and share just the object helper, with no server or event loop. Much of what
 * they protect is the difference between an absent value, a null one and one of the wrong type.
 */
#include "account/AccountProtocol.h"
#include "account/SessionStore.h"
#include "account/ZelkoAccountAPIError.h"
#include "foundation/Json.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace zelko;

namespace {

// A literal that doesn't parse, or whose top level isn't an object, becomes an empty object
// without failing here, so expected values must be written as valid JSON objects.
QJsonObject object(const char* json) {
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace

TEST(AccountRecords, UserWithOnlyIdRoundTrips) {
    const auto user = ZelkoAccountUser::fromJson(object(R"({"id":"u1","displayName":null})"));
    EXPECT_EQ(user.id, "u1");
    EXPECT_FALSE(user.displayName);
    EXPECT_FALSE(user.email);
    // A null displayName decodes like an absent one, and encoding leaves the key out instead of
    // writing null back.
    EXPECT_EQ(user.toJson(), object(R"({"id":"u1"})"));
    EXPECT_EQ(ZelkoAccountUser::fromJsonBytes(user.toJsonBytes()), user);
}

TEST(AccountRecords, UserRefusesMissingOrWrongTypes) {
    // The three ways to be refused: the required id is missing, the id is a number, and an
    // optional field is present with the wrong type. Optional means absent or null, not malformed.
    for (const char* json : {R"({"displayName":"A"})", R"({"id":7})", R"({"id":"u","email":3})"})
        EXPECT_THROW(ZelkoAccountUser::fromJson(object(json)), JsonError) << json;
    // Input that isn't a JSON object gives an empty result from fromJsonBytes, whereas fromJson
    // throws when a field is wrong.
    EXPECT_FALSE(ZelkoAccountUser::fromJsonBytes("not json"));
    EXPECT_FALSE(ZelkoAccountUser::fromJsonBytes("[1]"));
}

TEST(AccountRecords, DeviceDecodesOptionalsAndNeedsActive) {
    const auto device = ZelkoAccountDevice::fromJson(object(
        R"({"id":"r1","deviceId":"d1","deviceName":"Desk","updateAvailable":null,"active":true,
            "extra":"ignored","lastSeenAt":"2026-01-02T03:04:05Z"})"));
    EXPECT_EQ(device.deviceName, QStringLiteral("Desk"));
    EXPECT_FALSE(device.updateAvailable);
    EXPECT_TRUE(device.active);
    // The unknown "extra" key doesn't stop decoding, and the device still equals itself after a
    // trip through toJson.
    EXPECT_EQ(ZelkoAccountDevice::fromJson(device.toJson()), device);
    EXPECT_FALSE(device.toJson().contains(QStringLiteral("updateAvailable")));

    auto withFalse = device;
    withFalse.updateAvailable = false;
    EXPECT_NE(withFalse, device); // absent differs from false

    // A device without "active" is refused instead of being taken as inactive, and the string
    // "yes" in the next check isn't converted to a bool.
    EXPECT_THROW(ZelkoAccountDevice::fromJson(object(R"({"id":"r","deviceId":"d"})")), JsonError);
    EXPECT_THROW(ZelkoAccountDevice::fromJson(object(R"({"id":"r","deviceId":"d","active":"yes"})")),
                 JsonError);
}

TEST(AccountRecords, RequestBodiesCarryExactlyTheirKeys) {
    // The fields are filled by position, so their declaration order matters. All six values
    // differ, which makes a swapped pair show up in the comparison below.
    DeviceRequest device{QStringLiteral("d"),   QStringLiteral("n"), QStringLiteral("direct"),
                         QStringLiteral("1.0"), QStringLiteral("7"), QStringLiteral("os")};
    EXPECT_EQ(device.toJson(), object(R"({"deviceId":"d","deviceName":"n","distribution":"direct",
                                           "appVersion":"1.0","appBuild":"7","osVersion":"os"})"));

    // With no displayName the key must be missing altogether. Once it is set below, the key
    // appears, and the device is nested as the same object it encodes to alone.
    AppleRequest apple{QStringLiteral("it"), QStringLiteral("c"), QStringLiteral("n"), std::nullopt, device};
    EXPECT_FALSE(apple.toJson().contains(QStringLiteral("displayName")));
    apple.displayName = QStringLiteral("Ada");
    EXPECT_EQ(apple.toJson().value(QStringLiteral("displayName")).toString(), "Ada");
    EXPECT_EQ(apple.toJson().value(QStringLiteral("device")).toObject(), device.toJson());

    EXPECT_EQ((AppleReauthenticationRequest{QStringLiteral("it"), QStringLiteral("c"), QStringLiteral("n")}
                   .toJson()),
              object(R"({"identityToken":"it","authorizationCode":"c","nonce":"n"})"));
    EXPECT_EQ(RefreshRequest{QStringLiteral("r")}.toJson(), object(R"({"refreshToken":"r"})"));

    // platform and environment are not assigned here yet are expected in the JSON as "macos" and
    // "production", so they must come from the request type itself.
    ZelkoPushSubscriptionRequest push;
    push.deviceToken = QStringLiteral("0aff");
    push.bundleId = QStringLiteral("app.zelko.Zelko");
    push.language = QStringLiteral("fr");
    push.cloudItemNotificationsEnabled = false;
    push.appVersion = QStringLiteral("1");
    push.appBuild = QStringLiteral("2");
    EXPECT_EQ(push.toJson(), object(R"({"deviceToken":"0aff","platform":"macos","environment":"production",
        "bundleId":"app.zelko.Zelko","language":"fr","cloudItemNotificationsEnabled":false,
        "appVersion":"1","appBuild":"2"})"));
}

TEST(AccountRecords, ResponsesDecodeWithTheirEdgeCases) {
    const auto auth =
        AuthResponse::decode(R"({"accessToken":"a","refreshToken":"r","expiresIn":12.5,"user":{"id":"u"}})");
    // The lifetime may be fractional: 12.5 has to survive without being rounded to whole seconds.
    EXPECT_EQ(auth.expiresIn, 12.5);
    EXPECT_EQ(auth.user.id, "u");
    EXPECT_THROW(AuthResponse::decode(R"({"accessToken":"a","refreshToken":"r","expiresIn":1})"), JsonError);

    // A refresh answer may leave out refreshToken but not expiresIn; the second body has a new
    // refresh token and still fails.
    const auto token = TokenResponse::decode(R"({"accessToken":"a","expiresIn":60})");
    EXPECT_FALSE(token.refreshToken);
    EXPECT_THROW(TokenResponse::decode(R"({"accessToken":"a","refreshToken":"r"})"), JsonError);

    struct ProfileCase {
        const char* body;
        const char* id; // nullptr: fails
    };
    // A nested user wins over a top-level id, so the second body gives "inner". A null user falls
    // back to the top level, which works only if an id is there. An array and an empty body fail.
    for (const auto& c :
         {ProfileCase{R"({"id":"top"})", "top"},
          ProfileCase{R"({"user":{"id":"inner"},"id":"top"})", "inner"},
          ProfileCase{R"({"user":null,"id":"top"})", "top"}, ProfileCase{R"({"user":null})", nullptr},
          ProfileCase{R"([{"id":"x"}])", nullptr}, ProfileCase{"", nullptr}}) {
        if (c.id)
            EXPECT_EQ(ProfileResponse::decodeUser(c.body).id, QString::fromLatin1(c.id)) << c.body;
        else
            EXPECT_THROW(ProfileResponse::decodeUser(c.body), JsonError) << c.body;
    }

    const auto devices = ZelkoAccountDevicesResponse::decode(
        R"({"devices":[{"id":"1","deviceId":"a","active":false}],"maxDevices":5})");
    EXPECT_EQ(devices.devices.size(), 1);
    EXPECT_EQ(devices.maxDevices, 5);
    // One bad entry fails the whole list: a device without "active" or the bare number 3 isn't
    // skipped. maxDevices is required and must be whole, so 2.5 is refused.
    for (const char* bad :
         {R"({"devices":[{"id":"1","deviceId":"a"}],"maxDevices":5})", R"({"devices":[],"maxDevices":2.5})",
          R"({"devices":[]})", R"({"devices":[3],"maxDevices":1})"})
        EXPECT_THROW(ZelkoAccountDevicesResponse::decode(bad), JsonError) << bad;
}

TEST(AccountRecords, AcknowledgementsAcceptNullButNotEmptyBodies) {
    EXPECT_FALSE(BasicResponse::decodeOptional("null"));
    // This checks that an acknowledgement was decoded, not that it says yes: "ok" is false here
    // and the result is still present.
    EXPECT_TRUE(BasicResponse::decodeOptional(R"({"ok":false})"));
    EXPECT_THROW(BasicResponse::decodeOptional(""), JsonError);
    EXPECT_THROW(BasicResponse::decodeOptional("{}"), JsonError);
    // Null is accepted by decodeOptional alone; decode needs a real object.
    EXPECT_THROW(BasicResponse::decode("null"), JsonError);
}

TEST(AccountRecords, ErrorEnvelopeGivesTheMessageOnlyWhenThereIsOne) {
    EXPECT_EQ(decodeErrorEnvelopeMessage(R"({"message":"token_expired"})"), QStringLiteral("token_expired"));
    // Bodies that aren't JSON, lack "message" or hold a non-string there give no message and don't
    // throw, so an HTML error page can't hide the HTTP status behind a decoding failure.
    EXPECT_FALSE(decodeErrorEnvelopeMessage("<html>busy</html>"));
    EXPECT_FALSE(decodeErrorEnvelopeMessage(R"({"error":"x"})"));
    EXPECT_FALSE(decodeErrorEnvelopeMessage(R"({"message":5})"));
}

TEST(AccountRecords, ServerCodesCompareLowerCasedAndExactly) {
    EXPECT_TRUE(ZelkoAccountAPIError::server(QStringLiteral("Token_EXPIRED"), 401).isAccessTokenRejection());
    // The code decides, not the status: token_expired counts even with 500, while an empty message
    // with 401 below does not.
    EXPECT_TRUE(ZelkoAccountAPIError::server(QStringLiteral("token_expired"), 500).isAccessTokenRejection());
    EXPECT_TRUE(ZelkoAccountAPIError::server(QStringLiteral("SESSION_REVOKED"), 400).isSessionEnding());
    EXPECT_FALSE(ZelkoAccountAPIError::server(QStringLiteral("session revoked"), 401).isSessionEnding());
    // Only letter case is forgiven. A leading space, or a space in place of the underscore, makes
    // it a different code.
    EXPECT_FALSE(ZelkoAccountAPIError::server(QStringLiteral(" session_revoked"), 401).isSessionEnding());
    EXPECT_FALSE(ZelkoAccountAPIError::server(QString(), 401).isAccessTokenRejection());
    // Adding or removing a session-ending code must be a deliberate change here too.
    EXPECT_EQ(sessionEndingErrorCodes().size(), 7);
}

// The server's message is shown as it came, as one line of plain text of at most 200
// characters; codes and answers without a message get our own sentences.
TEST(AccountRecords, ServerMessagesAreShownAsPlainShortTextAndCodesNever) {
    // Twelve characters repeated 30 times make 360. The first 199 end in "Mainten", so trimming
    // takes nothing off, and the ellipsis brings the expected text to exactly 200.
    const QString longText = QStringLiteral("Maintenance ").repeated(30);
    struct Case {
        QString message;
        int status;
        QString shown;
    };
    const QList<Case> cases{
        {QStringLiteral("<b>Try again\n\tlater</b>"), 500, QStringLiteral("<b>Try again later</b>")},
        {QString(), 503, QStringLiteral("Zelko Account returned 503.")},
        {QStringLiteral("invalid_request"), 400, QStringLiteral("Zelko Account returned 400.")},
        {QStringLiteral("Service Unavailable"), 503, QStringLiteral("Zelko Account returned 503.")},
        {QStringLiteral("  \u202e\n "), 502, QStringLiteral("Zelko Account returned 502.")},
        {QStringLiteral("SESSION_REVOKED"), 401,
         QStringLiteral("Your Zelko Account session has ended. Sign in with Apple to continue.")},
        {longText, 500, longText.left(199).trimmed() + QChar(0x2026)},
    };
    for (const auto& c : cases) {
        const auto error = ZelkoAccountAPIError::server(c.message, c.status);
        EXPECT_EQ(error.userMessage(), c.shown) << c.message.toStdString();
        // Cleaning and shortening affect userMessage alone; serverMessage keeps the text as
        // received, which the code comparisons rely on.
        EXPECT_EQ(error.serverMessage(), c.message);
        EXPECT_LE(error.userMessage().size(), 200);
    }
    EXPECT_EQ(ZelkoAccountAPIError::notSignedIn().userMessage(),
              QStringLiteral("Sign in with Apple to continue."));
}

TEST(AccountRecords, ExpiryTextIsShortestAndReadsBack) {
    // A whole number of seconds keeps its ".0" in the text.
    EXPECT_EQ(SessionStore::formatExpiry(1700000000.0), QStringLiteral("1700000000.0"));
    EXPECT_EQ(SessionStore::formatExpiry(1700000000.25), QStringLiteral("1700000000.25"));
    const double odd = 1700000000.1234567;
    // Compared with plain equality on purpose: the text must carry enough digits to give back the
    // very same double.
    EXPECT_EQ(SessionStore::parseExpiry(SessionStore::formatExpiry(odd)), odd);
    // The whole string must be a finite number, so spaces at either end, trailing letters, "nan"
    // and "inf" are refused.
    for (const char* bad : {"", " 12", "12 ", "abc", "12abc", "nan", "inf"})
        EXPECT_FALSE(SessionStore::parseExpiry(QString::fromLatin1(bad))) << bad;
    // The byte 0xff can't occur in UTF-8, so decoding must fail instead of yielding replacement
    // characters.
    EXPECT_FALSE(SessionStore::decodeUtf8(QByteArray("\xff\xfe", 2)));
}
