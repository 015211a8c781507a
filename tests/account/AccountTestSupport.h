/*
 * Gives account tests an in-memory secure store, a fixed device environment and a way to wait for
 * a coroutine from ordinary test code. The store records the name of each read, write and removal,
 * so tests can check both the calls and the final contents. run starts a task through
 * detail::capture, spins the event loop until the outcome is marked done, and then returns the
 * value or rethrows the failure.
 */
#pragma once

#include "account/AccountSecureItems.h"
#include "account/ZelkoAccountEnvironment.h"
#include "common/WaitUntil.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMap>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace zelko::test {

// Secure items in memory; can be locked (reads answer "unavailable") and can refuse writes.
class MemoryAccountSecureItems final : public AccountSecureItems {
public:
    AccountItemRead read(const QString& name) override {
        reads.append(name);
        // The read is recorded before this check, and a locked store answers "unavailable" even
        // for names it doesn't hold, so a caller can't mistake locked for missing.
        if (locked)
            return AccountItemRead::unavailable();
        const auto it = items.constFind(name);
        if (it == items.constEnd())
            return AccountItemRead::missing();
        return AccountItemRead::found(*it);
    }
    bool write(const QString& name, const QByteArray& value) override {
        writes.append(name);
        // A refused write is still listed in writes but leaves the old value in place.
        if (failWrites)
            return false;
        items.insert(name, value);
        return true;
    }
    void remove(const QString& name) override {
        removals.append(name);
        items.remove(name);
    }
    // A missing name and an empty value both give an empty string; look in items to tell them
    // apart.
    QString text(const QString& name) const { return QString::fromUtf8(items.value(name)); }

    QMap<QString, QByteArray> items;
    bool locked = false;
    bool failWrites = false;
    QStringList reads;
    QStringList writes;
    QStringList removals;
};

using TestUserDefaults = MemoryUserDefaults;

inline ZelkoAccountEnvironment testEnvironment() {
    ZelkoAccountEnvironment environment;
    environment.deviceId = [] { return QStringLiteral("5f0c8a8e-1111-4222-8333-444455556666"); };
    environment.deviceName = [] { return QStringLiteral("Test Laptop"); };
    environment.osVersion = [] { return QStringLiteral("Debian GNU/Linux 12"); };
    environment.appVersion = [] { return QStringLiteral("1.2.3"); };
    environment.appBuild = [] { return QStringLiteral("45"); };
    environment.bundleId = [] { return QStringLiteral("app.zelko.Zelko"); };
    environment.languageCode = [] { return QStringLiteral("fr"); };
    return environment;
}

namespace detail {
template <typename T> struct Outcome {
    // An optional can't hold void, so a void task stores a bool instead.
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;
    bool done = false;
};
template <typename T> QCoro::Task<> capture(QCoro::Task<T> task, Outcome<T>& outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome.value = true;
        } else {
            outcome.value = co_await std::move(task);
        }
    } catch (...) {
        // The exception is kept here because nobody awaits capture; run rethrows it in the test's
        // own stack.
        outcome.error = std::current_exception();
    }
    // Set last, after the value or the error, because run reads both as soon as it sees this flag.
    outcome.done = true;
}
} // namespace detail

// Runs a task to its end on the event loop and gives its result (rethrowing its failure). The
// bound only catches a hung task: a real database under the sanitizers on a busy machine takes
// seconds per step.
template <typename T> T run(QCoro::Task<T> task, int boundMs = 120000) {
    detail::Outcome<T> outcome;
    // The returned task is dropped on purpose: a QCoro coroutine starts at once and carries on
    // without its Task object.
    detail::capture(std::move(task), outcome);
    if (!waitUntil([&] { return outcome.done; }, boundMs))
        throw std::runtime_error("task did not finish");
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome.value);
}

} // namespace zelko::test

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
