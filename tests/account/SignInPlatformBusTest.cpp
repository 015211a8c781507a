/*
 * Checks how a sign-in page is opened and how its callback address finds its way back to the
 * running app. The browser session tests use in-memory parts and a manual clock, so a result
 * appears when the scheduler runs. The opener tests start real shell scripts, and the bus test
 * needs a session bus and is skipped without one. The endpoint test covers which server addresses
 * are accepted and what replaces a refused one.
 */
#include "AccountTestSupport.h"
#include "common/DesktopRequirement.h"

#include "account/ZelkoServerEndpoints.h"
#include "foundation/Scheduler.h"
#include "platform/linux/BrowserWebAuthenticationSession.h"
#include "platform/linux/DBusUrlHandoff.h"
#include "platform/linux/DesktopUrlOpener.h"
#include "platform/memory/MemoryUrlHandoff.h"
#include "platform/memory/MemoryUrlOpener.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::test;

namespace {

using Outcome = WebAuthenticationResult::Outcome;

// The session is declared after the opener, handoff and scheduler it is built from, so they are
// constructed before it and destroyed after it. The lambda reads the offline flag when the session
// asks, so a test can change it after construction.
struct BrowserSessionTest : ::testing::Test {
    BrowserSessionTest() : session(opener, handoff, scheduler, 120, [this] { return offline; }) {}

    bool start() {
        return session.start(QUrl(QStringLiteral("https://zelko.example/api/apple-signin?state=s")),
                             QStringLiteral("zelko"),
                             [this](const WebAuthenticationResult& result) { results.append(result); });
    }

    bool offline = false;
    MemoryUrlOpener opener;
    MemoryUrlHandoff handoff;
    ManualScheduler scheduler;
    BrowserWebAuthenticationSession session;
    QList<WebAuthenticationResult> results;
};

} // namespace

TEST_F(BrowserSessionTest, CallbackOfTheRunningAttemptEndsIt) {
    handoff.deliver(QStringLiteral("zelko://auth/apple?state=early")); // no attempt: ignored
    ASSERT_TRUE(start());
    EXPECT_EQ(opener.opened.size(), 1);
    handoff.deliver(QStringLiteral("https://elsewhere.example/")); // another scheme: ignored
    handoff.deliver(QStringLiteral("zelko://AUTH/apple?state=s"));
    EXPECT_TRUE(results.isEmpty()); // never inline
    scheduler.runPending();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].outcome, Outcome::Callback);
    EXPECT_EQ(results[0].callbackText, "zelko://AUTH/apple?state=s"); // exactly as received
    EXPECT_FALSE(session.isRunning());

    // The attempt has ended, so a late callback adds no result. Going 1000 s ahead, far past the
    // 120 s limit, shows that its time-out adds none either.
    handoff.deliver(QStringLiteral("zelko://auth/apple?state=late"));
    scheduler.advance(1000);
    EXPECT_EQ(results.size(), 1);
}

TEST_F(BrowserSessionTest, CancelAndTimeOutEndAsCancelled) {
    ASSERT_TRUE(start());
    session.cancel();
    scheduler.runPending();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].outcome, Outcome::Cancelled);

    ASSERT_TRUE(start());
    // 119 s is one short of the limit of 120 given to the constructor; the next advance by 1
    // reaches it exactly, and that alone delivers the result.
    scheduler.advance(119);
    EXPECT_EQ(results.size(), 1);
    scheduler.advance(1);
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[1].outcome, Outcome::Cancelled);
    EXPECT_FALSE(session.isRunning());

    // A new attempt cancels the running one.
    ASSERT_TRUE(start());
    // The first attempt's cancellation is the one new result; the session still runs because it
    // now belongs to the second attempt.
    ASSERT_TRUE(start());
    scheduler.runPending();
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(results[2].outcome, Outcome::Cancelled);
    EXPECT_TRUE(session.isRunning());
}

TEST_F(BrowserSessionTest, BrowserThatCannotOpenMeansNoAttempt) {
    opener.succeeds = false;
    // A false return is the whole report here: no result follows, even long after the time limit,
    // so a caller must handle this case on its own.
    EXPECT_FALSE(start());
    EXPECT_FALSE(session.isRunning());
    scheduler.advance(1000);
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(BrowserSessionTest, ABrowserThatFailsLaterEndsTheAttemptAtOnce) {
    ASSERT_TRUE(start());
    opener.reportFailure();
    scheduler.runPending();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].outcome, Outcome::Failed);
    EXPECT_EQ(results[0].failure, WebAuthenticationResult::Failure::BrowserUnavailable);
    EXPECT_FALSE(session.isRunning());

    // A failure reported for an attempt that already ended touches the next one not at all.
    ASSERT_TRUE(start());
    // Taken while the second attempt is the latest one. Calling it after the third start plays a
    // browser that fails late, when its attempt has already been cancelled.
    auto stale = opener.lastFailureHandler;
    ASSERT_TRUE(start());
    scheduler.runPending();
    stale();
    scheduler.runPending();
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[1].outcome, Outcome::Cancelled);
    EXPECT_TRUE(session.isRunning());
}

TEST_F(BrowserSessionTest, OfflineTheAttemptFailsWithoutOpeningThePage) {
    offline = true;
    // Unlike a browser that cannot open, being offline still counts as a started attempt: start
    // returns true and the reason arrives through the result.
    ASSERT_TRUE(start());
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(results.isEmpty()); // never inline
    scheduler.runPending();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].outcome, Outcome::Failed);
    EXPECT_EQ(results[0].failure, WebAuthenticationResult::Failure::Offline);
    EXPECT_FALSE(session.isRunning());
}

// The desktop's launcher, replaced by a script that says what it got on both outputs and ends
// with the given status.
class DesktopUrlOpenerTest : public ::testing::Test {
protected:
    // Names the script after its exit status so that the two runs share no files: launcher(3)
    // writes launcher-3, which saves its argument in launcher-3.got and exits with 3.
    QString launcher(int status) {
        const QString path = folder.filePath(QStringLiteral("launcher-%1").arg(status));
        // The file is closed when this object goes out of scope, before the caller starts the
        // script; Linux refuses to execute a file that is still open for writing.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // QString::arg fills in %1 alone; $1 and '%s' reach the shell unchanged. printf adds no
        // line break, so the saved bytes can be compared with the page address.
        file.write(QStringLiteral("#!/bin/sh\necho \"opening $1\"\necho \"no browser for $1\" >&2\n"
                                  "printf '%s' \"$1\" >\"$0.got\"\nexit %1\n")
                       .arg(status)
                       .toUtf8());
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }
    QTemporaryDir folder;
    const QUrl page{
        QStringLiteral("https://zelko.example/api/apple-signin?state=S3CRETSTATE&nonce=S3CRETNONCE")};
};

TEST_F(DesktopUrlOpenerTest, ALauncherErrorIsReportedAndItsOutputNeverReachesTheLog) {
    for (const int status : {0, 3}) {
        SCOPED_TRACE(status);
        DesktopUrlOpener opener(launcher(status));
        bool failed = false;
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        const bool started = opener.openUrl(page, [&failed] { failed = true; });
        QFile got(folder.filePath(QStringLiteral("launcher-%1.got").arg(status)));
        // With status 0 no failure is expected, so the saved argument ends the wait. With status 3
        // the failure handler must have run as well.
        const bool launched = waitUntil([&] { return got.exists() && (status == 0 || failed); });
        // Both captures end before the first ASSERT, since its early return would otherwise leave
        // them switched on for the code that follows.
        const std::string errors = ::testing::internal::GetCapturedStderr();
        const std::string output = ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(started);
        ASSERT_TRUE(launched);
        ASSERT_TRUE(got.open(QIODevice::ReadOnly));
        EXPECT_EQ(QUrl::fromEncoded(got.readAll()), page);
        EXPECT_EQ(failed, status != 0);
        // The state and the nonce both start with this text and the script echoes the whole
        // address to both outputs, so one search finds a leak of either.
        for (const std::string& text : {errors, output}) {
            EXPECT_EQ(text.find("S3CRET"), std::string::npos) << text;
        }
    }
}

TEST_F(DesktopUrlOpenerTest, NoLauncherOrNoWebAddressOpensNothing) {
    DesktopUrlOpener missing(folder.filePath(QStringLiteral("no-such-launcher")));
    EXPECT_FALSE(missing.openUrl(page));
    // This launcher exists and would succeed, so the refusals below come from the address: a local
    // file and the app's own scheme are both turned down.
    DesktopUrlOpener opener(launcher(0));
    EXPECT_FALSE(opener.openUrl(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(opener.openUrl(QUrl(QStringLiteral("zelko://auth/apple"))));
}

TEST(ServerEndpoints, OnlyHttpsOrLoopbackHttpIsAccepted) {
    struct Case {
        const char* url;
        bool accepted;
    };
    for (const auto& c : {Case{"https://api.zelko.example", true},
                          Case{"https://api.zelko.example/base", true}, Case{"http://127.0.0.1:8080", true},
                          Case{"http://127.1.2.3", true}, Case{"http://localhost:9000", true},
                          Case{"http://[::1]:9000", true}, Case{"http://api.zelko.example", false},
                          Case{"http://192.168.1.10", false}, Case{"http://127.0.0.1.evil.example", false},
                          Case{"ftp://127.0.0.1", false}, Case{"https://user:pw@api.zelko.example", false},
                          Case{"https://api.zelko.example/?x=1", false}, Case{"not a url", false}}) {
        EXPECT_EQ(isAcceptableServerURL(QUrl(QString::fromLatin1(c.url))), c.accepted) << c.url;
    }
    const QString builtIn = QStringLiteral("https://api.zelko.example");
    EXPECT_EQ(resolveServerURL(QStringLiteral("http://127.0.0.1:5"), builtIn),
              QUrl(QStringLiteral("http://127.0.0.1:5")));
    EXPECT_EQ(resolveServerURL(QStringLiteral("http://evil.example"), builtIn), QUrl(builtIn));
    EXPECT_EQ(resolveServerURL(QString(), builtIn), QUrl(builtIn));
    // With no override and a built-in address that is itself refused, the result is an empty URL,
    // which callers must expect.
    EXPECT_TRUE(resolveServerURL(QString(), QStringLiteral("http://api.zelko.example")).isEmpty());
    EXPECT_EQ(serverBaseURL().scheme() == QLatin1String("https") || isAcceptableServerURL(serverBaseURL()),
              true);
}

TEST(DBusUrlHandoff, SecondLaunchHandsTheUrlToTheRunningOne) {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        ZELKO_SKIP_WITHOUT_DESKTOP("no session bus");
    DBusUrlHandoff receiver(bus);
    if (!receiver.registerOnBus())
        ZELKO_SKIP_WITHOUT_DESKTOP("the bus name is taken");
    QStringList received;
    QObject::connect(&receiver, &UrlHandoff::urlReceived,
                     [&](const QString& text) { received.append(text); });

    // A second connection with its own name plays the second launch within the same process.
    auto second = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                QStringLiteral("zelko-test-second-launch"));
    const QString url = QStringLiteral("zelko://auth/apple?state=abc&code=x%20y");
    EXPECT_TRUE(DBusUrlHandoff::forwardToRunningInstance(url, second));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0], url);

    EXPECT_FALSE(DBusUrlHandoff::forwardToRunningInstance(QStringLiteral("https://evil.example"), second));
    // Calling the receiver directly leaves out the sending side, so this shows that the receiver
    // checks the address itself.
    EXPECT_FALSE(receiver.HandleUrl(QStringLiteral("file:///etc/passwd")));
    // The scheme is right, but at 8 + 9000 = 9008 characters the address is refused.
    EXPECT_FALSE(receiver.HandleUrl(QStringLiteral("zelko://") + QString(9000, QLatin1Char('a'))));
    EXPECT_EQ(received.size(), 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("zelko-test-second-launch"));
}
