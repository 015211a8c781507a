#pragma once

#include <QDBusConnection>
#include <QStringList>
#include <chrono>

namespace zelko {

// One Zelko per session. The session-bus name is taken first, in one atomic step, so of two
// launches at the same moment exactly one wins. A loser hands its request (its URLs, else a
// reopen) to the winner, whose handoff object may still be starting up, and ends. URLs that are
// not Zelko's are never handed over, and never turn into a reopen.
class DBusSingleInstance {
public:
    enum class Outcome {
        Primary,    // this process owns the name: it runs
        HandedOver, // another process owns it and took the request: end
        NoBus,      // no session bus, or it refuses the name: run alone
        Unanswered, // another process owns the name but never took the request
        Refused,    // another process runs, and no URL given is one it takes; it was not asked
    };

    // `refusedUrls`, when given, receives the URLs that were not handed over.
    static Outcome claim(const QStringList& urls, QStringList* refusedUrls = nullptr,
                         QDBusConnection connection = QDBusConnection::sessionBus(),
                         std::chrono::milliseconds patience = std::chrono::seconds(20));
};

} // namespace zelko
