// Two computers in one process, each with its own history, Cloud coordinator and provider, over
// one cloud database on PostgreSQL, driven by the real clock and event loop. Measures
//  1. the time from a copy on computer A to its entry in computer B's history, over 20 copies, with
//     the database's change notices wired as the program wires them (ZELKO_BENCH_NO_PUSH=1 leaves
//     them out, so that B finds the copies on its sync loop alone, as before they were wired);
//  2. a first sync of a large history: A queues all of it, uploads it, B fetches and applies it.
// The providers' server calls go to the tests' fake Zelko server. Connects to ZELKO_BENCH_PG (a
// libpq connection string), else to the test server of scripts/test (ZELKO_TEST_PGHOST), else to
// the "zelko-cloud" service. ZELKO_BENCH_HISTORY sets the size of the large history (10000).
#include "BenchSupport.h"
#include "CloudBenchSupport.h"
#include "account/AccountTestSupport.h"
#include "account/SessionStore.h"
#include "account/ZelkoAccountCoordinator.h"
#include "capture/ClipboardViewModel.h"
#include "cloud/SecureItemPendingQueueStorage.h"
#include "cloud/ZelkoCloudKeyStore.h"
#include "cloud/ZelkoCloudKitProvider.h"
#include "cloudsync/ZelkoCloudCoordinator.h"
#include "common/FakeZelkoServer.h"
#include "foundation/Scheduler.h"
#include "foundation/Uuid.h"
#include "history/LocalMirrorStore.h"
#include "history/SecureItemStore.h"
#include "platform/linux/NetworkHttpClient.h"
#include "platform/memory/MemoryKeychain.h"
#include "platform/memory/MemoryPasteboard.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "platform/memory/MemoryWebAuthenticationSession.h"
#include "platform/memory/MemoryWorkspace.h"
#include "platform/postgres/PostgresCloudDatabase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

using namespace zelko;

namespace {

using Stopwatch = std::chrono::steady_clock;

// Runs the event loop until `done` holds or `seconds` pass; false on the latter. The loop sleeps
// between events: processEvents with a time limit never waits, and spinning it took a whole core
// from the computers and the database and made the process CPU figure the elapsed time.
bool runUntil(const std::function<bool()>& done, double seconds) {
    QDeadlineTimer deadline(qint64(seconds * 1000));
    // Wakes the loop now and then, so `done` and the deadline are looked at when nothing happens.
    QTimer tick;
    tick.start(50);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void runFor(double seconds) {
    runUntil([] { return false; }, seconds);
}

ClipboardEntry textEntry(const QString& text, Date date) {
    ClipboardEntry::Fields fields;
    fields.id = QUuid::createUuid();
    fields.content = text;
    fields.date = date;
    fields.createdAt = date;
    fields.updatedAt = date;
    return ClipboardEntry(std::move(fields));
}

QString noteText(int n) {
    return QStringLiteral("Meeting notes %1: move the launch review to Thursday at 10:30, confirm the room "
                          "and send the agenda to everyone on the list before noon.")
        .arg(n);
}

// One computer: its settings, keychain, signed-in account, history, provider and coordinator.
struct Computer {
    Computer(const QString& name, const QString& root, const QString& user, test::FakeZelkoServer& server,
             HttpClient& http, Scheduler& scheduler, QList<ClipboardEntry> history)
        : folder(root), store(std::move(history)), paths(root) {
        SessionStore session(accountItems);
        session.writeString(QStringLiteral("a1"), session.accessTokenKey);
        session.writeExpiry(scheduler.now() + 3600);
        session.writeString(QStringLiteral("r1"), session.refreshTokenKey);
        session.saveUser({user, QStringLiteral("Ada"), std::nullopt});
        ZelkoAccountEnvironment environment = test::testEnvironment();
        const QString deviceID = uuidLowerString(QUuid::createUuid());
        environment.deviceId = [deviceID] { return deviceID; };
        environment.deviceName = [name] { return name; };
        account = std::make_unique<ZelkoAccountCoordinator>(
            ZelkoAccountCoordinator::Dependencies{http,
                                                  accountItems,
                                                  defaults,
                                                  scheduler,
                                                  web,
                                                  nullptr,
                                                  environment,
                                                  server.baseURL(),
                                                  QUrl(QStringLiteral("https://zelko.example/sign-in")),
                                                  {}});
        database = std::make_unique<PostgresCloudDatabase>(PostgresCloudOptions{
            bench::cloudDatabaseConnectionInfo(), root + QStringLiteral("/cache"), &scheduler});
        viewModel = std::make_unique<ClipboardViewModel>(ClipboardViewModel::Dependencies{
            store, [] { return HistoryLimits{}; }, pasteboard, scheduler, defaults, workspace, paths,
            root + QStringLiteral("/files"), runner, nullptr});
        provider = std::make_unique<ZelkoCloudKitProvider>(ZelkoCloudKitProvider::Dependencies{
            *account, http, server.baseURL(), *database, scheduler, defaults, LocalMirrorStore(root),
            root + QStringLiteral("/tmp"), &keys, nullptr});
        coordinator = std::make_unique<ZelkoCloudCoordinator>(
            ZelkoCloudCoordinator::Dependencies{*viewModel,
                                                *account,
                                                *provider,
                                                true,
                                                keys,
                                                queueStorage,
                                                LocalMirrorStore(root),
                                                defaults,
                                                scheduler,
                                                workspace,
                                                root,
                                                [db = database.get()] { return db->accountStatus(); },
                                                nullptr,
                                                nullptr,
                                                [] { return HistoryLimits{}; },
                                                {},
                                                {},
                                                {},
                                                nullptr});
        if (!qEnvironmentVariableIsSet("ZELKO_BENCH_NO_PUSH"))
            QObject::connect(database.get(), &CloudDatabase::zoneChanged, coordinator.get(),
                             [this] { coordinator->remoteChangesNotified(); });
    }
    ~Computer() {
        coordinator.reset();
        provider.reset();
        viewModel.reset();
    }

    bool hasEntry(const QUuid& id) const {
        const auto& entries = viewModel->entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const ClipboardEntry& entry) { return entry.id() == id; });
    }
    bool ready() const { return coordinator->status().statusCase() == ZelkoCloudStatus::Case::ready; }

    // A copied text, as capture adds it: on top of the history.
    QUuid copy(const QString& text, Date now) {
        const ClipboardEntry entry = textEntry(text, now);
        QList<ClipboardEntry> entries = viewModel->entries();
        entries.prepend(entry);
        viewModel->setEntries(entries);
        return entry.id();
    }

    QString folder;
    MemoryUserDefaults defaults;
    test::MemoryAccountSecureItems accountItems;
    MemoryWebAuthenticationSession web;
    MemoryKeychain keychain;
    SecureItemStore secureItems{keychain, LocalMirrorStore(folder)};
    ZelkoCloudKeyStore keys{secureItems, defaults};
    SecureItemPendingQueueStorage queueStorage{secureItems};
    bench::FixedStore store;
    bench::BenchPaths paths;
    MemoryPasteboard pasteboard;
    MemoryWorkspace workspace;
    bench::InlineRunner runner;
    std::unique_ptr<ZelkoAccountCoordinator> account;
    std::unique_ptr<PostgresCloudDatabase> database;
    std::unique_ptr<ClipboardViewModel> viewModel;
    std::unique_ptr<ZelkoCloudKitProvider> provider;
    std::unique_ptr<ZelkoCloudCoordinator> coordinator;
};

void printSummary(const char* what, QList<double> values) {
    std::sort(values.begin(), values.end());
    const double median = values.size() % 2 ? values[values.size() / 2]
                                            : (values[values.size() / 2 - 1] + values[values.size() / 2]) / 2;
    std::printf("%s: median %.2f s, min %.2f s, max %.2f s over %lld\n", what, median, values.front(),
                values.back(), static_cast<long long>(values.size()));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int historySize = qEnvironmentVariableIsSet("ZELKO_BENCH_HISTORY")
                                ? qEnvironmentVariableIntValue("ZELKO_BENCH_HISTORY")
                                : 10000;
    constexpr int copyCount = 20;
    test::FakeZelkoServer server;
    server.seedSession(QStringLiteral("a1"), QStringLiteral("r1"));
    NetworkHttpClient http;
    QtScheduler scheduler;
    QTemporaryDir work;
    const auto folder = [&](const char* name) {
        const QString path = work.filePath(QString::fromLatin1(name));
        for (const char* sub : {"", "/cache", "/files", "/tmp"})
            QDir().mkpath(path + QString::fromLatin1(sub));
        return path;
    };
    const QString user = QStringLiteral("bench-") + uuidLowerString(QUuid::createUuid());
    // The server answers for the same user as the stored session: the first account refresh
    // would otherwise sign both computers in as another user, in whose cloud zone neither joined.
    server.user.insert(QStringLiteral("id"), user);

    // A's history for the first sync, loaded at start as a stored history is.
    QList<ClipboardEntry> largeHistory;
    largeHistory.reserve(historySize);
    const Date past = scheduler.now() - 86400;
    for (int n = 0; n < historySize; ++n)
        largeHistory.append(textEntry(noteText(n), past + n));
    std::reverse(largeHistory.begin(), largeHistory.end());

    Computer a(QStringLiteral("Computer A"), folder("a"), user, server, http, scheduler, largeHistory);
    Computer b(QStringLiteral("Computer B"), folder("b"), user, server, http, scheduler, {});
    int status = 0;
    auto start = Stopwatch::now();
    // Each computer joins Cloud as the settings pane does it.
    for (Computer* computer : {&a, &b}) {
        computer->coordinator->start();
        computer->coordinator->setParticipation(true);
    }
    if (!runUntil([&] { return a.ready() && b.ready(); }, 60)) {
        std::fprintf(stderr, "the coordinators did not get ready (status %d and %d)\n",
                     int(a.coordinator->status().statusCase()), int(b.coordinator->status().statusCase()));
        return 1;
    }
    std::printf("both computers ready: %.2f s\n", bench::secondsSince(start));
    std::fflush(stdout);

    // 1. Copy on A, entry on B, with the sync loops as they run.
    QList<double> latencies;
    for (int n = 0; n < copyCount; ++n) {
        // Copies land at different points of B's loop.
        runFor(0.37 * ((n * 7) % 9));
        start = Stopwatch::now();
        const QUuid id = a.copy(QStringLiteral("Copied text %1 at the desk").arg(n), scheduler.now());
        if (!runUntil([&] { return b.hasEntry(id); }, 60)) {
            std::fprintf(stderr, "copy %d did not reach the other computer within 60 s (status %d and %d)\n",
                         n, int(a.coordinator->status().statusCase()),
                         int(b.coordinator->status().statusCase()));
            status = 1;
            break;
        }
        latencies.append(bench::secondsSince(start));
    }
    if (!latencies.isEmpty())
        printSummary(qEnvironmentVariableIsSet("ZELKO_BENCH_NO_PUSH")
                         ? "copy on A to entry on B (sync loop only)"
                         : "copy on A to entry on B",
                     latencies);

    // 2. First sync of A's whole history.
    const qsizetype before = b.viewModel->entries().size();
    start = Stopwatch::now();
    const double cpuBefore = bench::processCpuMilliseconds();
    a.coordinator->enqueueEntries(a.viewModel->entries());
    const double queued = bench::secondsSince(start);
    std::printf("queue %d entries on A: %.2f s (%lld queued)\n", historySize, queued,
                static_cast<long long>(a.coordinator->pendingCount()));
    double uploaded = -1;
    double reported = 0;
    const bool arrived = runUntil(
        [&] {
            if (uploaded < 0 && a.coordinator->pendingCount() == 0 && !a.coordinator->isSynchronizing())
                uploaded = bench::secondsSince(start);
            if (bench::secondsSince(start) >= reported + 10) {
                reported = bench::secondsSince(start);
                std::printf("  %.0f s: A has %lld queued (status %d), B holds %lld (status %d)\n", reported,
                            static_cast<long long>(a.coordinator->pendingCount()),
                            int(a.coordinator->status().statusCase()),
                            static_cast<long long>(b.viewModel->entries().size() - before),
                            int(b.coordinator->status().statusCase()));
                std::fflush(stdout);
            }
            return b.viewModel->entries().size() >= before + historySize;
        },
        qEnvironmentVariableIsSet("ZELKO_BENCH_LIMIT") ? qEnvironmentVariableIntValue("ZELKO_BENCH_LIMIT")
                                                       : 900);
    const double total = bench::secondsSince(start);
    if (uploaded >= 0)
        std::printf("A's queue empty after %.2f s\n", uploaded);
    else
        std::printf("A's queue still holds %lld entries after %.2f s\n",
                    static_cast<long long>(a.coordinator->pendingCount()), total);
    std::printf("first sync of %d entries: %s after %.2f s (B holds %lld of them), process CPU %.2f s\n",
                historySize, arrived ? "complete" : "NOT complete", total,
                static_cast<long long>(b.viewModel->entries().size() - before),
                (bench::processCpuMilliseconds() - cpuBefore) / 1000);
    if (!arrived)
        status = 1;

    a.coordinator->stopSync();
    b.coordinator->stopSync();
    try {
        QCoro::waitFor(a.database->deleteZone(a.provider->transport()->zoneID()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "could not remove the zone: %s\n", error.what());
    }
    return status;
}
