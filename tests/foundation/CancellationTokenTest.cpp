/*
 * Pins down the contract of a cancellation token whose copies share one state: cancelling through
 * one copy cancels them all, and each registered callback runs once, in order of registration. A
 * callback added too late runs at once. The last tests call the token from within its own
 * callbacks and from several threads.
 */
#include "foundation/CancellationToken.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace zelko;

TEST(CancellationTokenTest, CopiesShareOneFlagAndFreshTokensAreIndependent) {
    CancellationToken token;
    const CancellationToken copy = token;
    CancellationToken other;
    EXPECT_FALSE(token.isCancelled());
    EXPECT_TRUE(copy == token);
    EXPECT_FALSE(other == token);

    copy.cancel();
    EXPECT_TRUE(token.isCancelled());
    EXPECT_TRUE(copy.isCancelled());
    EXPECT_FALSE(other.isCancelled());
}

TEST(CancellationTokenTest, CallbacksRunOnceInOrderOfRegistration) {
    CancellationToken token;
    std::vector<int> calls;
    token.onCancel([&] { calls.push_back(1); });
    const quint64 removed = token.onCancel([&] { calls.push_back(2); });
    token.onCancel([&] {
        // The flag is already set when callbacks run.
        EXPECT_TRUE(token.isCancelled());
        calls.push_back(3);
    });
    EXPECT_NE(removed, 0u);
    token.removeCallback(removed);
    // Ids that name no callback are ignored. Zero is such an id: onCancel() returns it when
    // nothing was registered.
    token.removeCallback(0);
    token.removeCallback(4242);
    EXPECT_TRUE(calls.empty());

    token.cancel();
    token.cancel();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(CancellationTokenTest, CallbackAddedAfterCancelRunsAtOnce) {
    CancellationToken token;
    token.cancel();
    int calls = 0;
    EXPECT_EQ(token.onCancel([&] { ++calls; }), 0u);
    EXPECT_EQ(calls, 1);
    token.cancel();
    EXPECT_EQ(calls, 1);
    // An empty function is accepted even on a cancelled token, without being called.
    EXPECT_EQ(token.onCancel({}), 0u);
}

TEST(CancellationTokenTest, CallbacksMayUseTheTokenWithoutDeadlock) {
    CancellationToken token;
    int nested = 0;
    // If the token held a non-recursive lock while running callbacks, either call in here would
    // hang the test.
    token.onCancel([&] {
        token.cancel();
        EXPECT_EQ(token.onCancel([&] { ++nested; }), 0u);
    });
    token.cancel();
    EXPECT_EQ(nested, 1);
}

TEST(CancellationTokenTest, ConcurrentCancelsRunEachCallbackOnce) {
    for (int round = 0; round < 20; ++round) {
        CancellationToken token;
        std::atomic<int> calls{0};
        for (int i = 0; i < 10; ++i)
            token.onCancel([&] { calls.fetch_add(1); });
        std::vector<std::thread> threads;
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([token, &calls] {
                // This races with the other threads' cancels: the callback is either registered in
                // time or run at once, and must count once both ways.
                token.onCancel([&] { calls.fetch_add(1); });
                token.cancel();
            });
        for (auto& thread : threads)
            thread.join();
        EXPECT_TRUE(token.isCancelled());
        // Ten callbacks registered up front plus one from each of four threads.
        EXPECT_EQ(calls.load(), 14);
    }
}
