/*
 * Stands in for the real updater in tests: requests are written to a log that the test owns, and
 * nothing is answered on its own. The code under test is handed the factory, and calling it builds
 * the fake and leaves pointers to the driver and delegate in the log. The test then plays the
 * engine's part by calling through those pointers.
 */
#pragma once

#include "updates/UpdateFramework.h"

#include <QStringList>

namespace zelko::test {

// An updater that records what its owner asked and lets the test answer through the owner's
// delegate and the driver.
class FakeUpdater final : public Updater {
public:
    // Lives outside the fake so that a test can read it before an updater exists; both pointers
    // stay null until the factory has run.
    struct Log {
        QStringList calls;
        bool busy = false;
        UpdateUserDriver* driver = nullptr;
        UpdaterDelegate* delegate = nullptr;
        int made = 0;
    };

    FakeUpdater(Log& log, UpdateUserDriver& driver, UpdaterDelegate& delegate) : m_log(log) {
        m_log.driver = &driver;
        m_log.delegate = &delegate;
        ++m_log.made;
    }
    bool start() override {
        m_log.calls.append(QStringLiteral("start"));
        return false; // a start failure is ignored
    }
    // Follows the flag that the test sets by hand; requesting a probe does not make the fake busy.
    bool sessionInProgress() const override { return m_log.busy; }
    void checkForUpdateInformation() override { m_log.calls.append(QStringLiteral("probe")); }
    void checkForUpdates() override { m_log.calls.append(QStringLiteral("check")); }
    void checkForUpdatesInBackground() override { m_log.calls.append(QStringLiteral("background")); }

    // The closure keeps a reference to the log, so the log must outlive both the factory and the
    // updaters it makes.
    static UpdaterFactory factory(Log& log) {
        return [&log](UpdateUserDriver& driver, UpdaterDelegate& delegate) -> std::unique_ptr<Updater> {
            return std::make_unique<FakeUpdater>(log, driver, delegate);
        };
    }

private:
    Log& m_log;
};

inline UpdateFeedItem foundItem(const QString& version = QStringLiteral("3.1"),
                                const QString& description = QStringLiteral("<p>Faster search.</p>")) {
    UpdateFeedItem item;
    item.version = version;
    item.description = description;
    item.releaseNotesLink = QUrl(QStringLiteral("https://zelko.app/changelogs#short"));
    item.fullReleaseNotesLink = QUrl(QStringLiteral("https://zelko.app/changelogs#full"));
    return item;
}

} // namespace zelko::test
