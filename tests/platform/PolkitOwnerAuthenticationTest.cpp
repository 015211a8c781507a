#include "platform/linux/PolkitOwnerAuthentication.h"

#include <gtest/gtest.h>

using namespace zelko;

namespace {

TEST(PolkitOwnerAuthentication, AnswersMapToOutcomesAndNeverToYesByDefault) {
    using R = OwnerAuthenticationResult;
    const QMap<QString, QString> none;
    const QMap<QString, QString> dismissed{{QStringLiteral("polkit.dismissed"), QStringLiteral("true")}};
    EXPECT_EQ(PolkitOwnerAuthentication::resultFor(true, false, none), R::authenticated);
    EXPECT_EQ(PolkitOwnerAuthentication::resultFor(false, false, dismissed), R::cancelled);
    // Still a challenge although interaction was allowed: no agent was there to ask.
    EXPECT_EQ(PolkitOwnerAuthentication::resultFor(false, true, none), R::cannotEvaluate);
    EXPECT_EQ(PolkitOwnerAuthentication::resultFor(false, false, none), R::declined);
}

TEST(PolkitOwnerAuthentication, TheStartTimeIsReadAfterTheCommandName) {
    const QByteArray stat =
        "4242 (odd ) name (x)) S 1 4242 4242 0 -1 4194560 100 0 0 0 1 2 0 0 20 0 1 0 987654 1000 10";
    EXPECT_EQ(PolkitOwnerAuthentication::processStartTime(stat), 987654u);
    EXPECT_EQ(PolkitOwnerAuthentication::processStartTime("4242 (short) S 1 2"), std::nullopt);
    EXPECT_EQ(PolkitOwnerAuthentication::processStartTime("garbage"), std::nullopt);
}

TEST(PolkitOwnerAuthentication, WithoutABusTheOwnerCannotBeAsked) {
    PolkitOwnerAuthentication authentication(QDBusConnection(QStringLiteral("not connected")));
    auto task = authentication.authenticate(QStringLiteral("reason"));
    std::optional<OwnerAuthenticationResult> result;
    [](QCoro::Task<OwnerAuthenticationResult> t,
       std::optional<OwnerAuthenticationResult>& out) -> QCoro::Task<> {
        out = co_await std::move(t);
    }(std::move(task), result);
    EXPECT_EQ(result, OwnerAuthenticationResult::cannotEvaluate);
}

} // namespace
