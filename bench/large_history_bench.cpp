// What a large history costs: start-up, private memory, the first look at the history, a search,
// and one new copy until the history file holds it, at 1,000, 10,000 and 50,000 entries of the
// mixed corpus (tests/common/HistoryCorpus.h), against an empty history.
//
// Each history is sealed into a folder first; then a fresh process of this program opens it the
// way the application does (history store, then history view model), so that its start time and
// its private heap (RssAnon) are its own.
//
// Run: build/release/bench/large_history_bench [sizes...]
#include "capture/BackgroundRunner.h"
#include "capture/ClipboardViewModel.h"
#include "common/HistoryCorpus.h"
#include "foundation/Crypto.h"
#include "foundation/Scheduler.h"
#include "foundation/Text.h"
#include "history/HistoryStore.h"
#include "history/SecureItemStore.h"
#include "history/StorageRoot.h"
#include "platform/StoragePaths.h"
#include "platform/linux/FileKeychain.h"
#include "platform/memory/MemoryPasteboard.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "platform/memory/MemoryWorkspace.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>
#include <simdjson.h>

using namespace zelko;

namespace {

const QString scope = QStringLiteral("app.zelko.Zelko");

double millisecondsOf(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A field of /proc/self/status in KiB.
long statusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').front().toLong();
    }
    return -1;
}

class BenchPaths final : public StoragePaths {
public:
    explicit BenchPaths(QString root) : m_root(std::move(root)) {}
    QString applicationSupportDirectory() const override { return m_root; }
    QString temporaryDirectory() const override { return m_root; }
    QString configDirectory() const override { return m_root; }

private:
    QString m_root;
};

class InlineRunner final : public BackgroundRunner {
public:
    void run(std::function<void()> work, std::function<void()> done) override {
        work();
        done();
    }
};

// The key and the history live in the folder, so that another process opens them.
struct Storage {
    explicit Storage(const QString& folder)
        : keychain(folder + QStringLiteral("/keys")),
          secureItems(keychain,
                      LocalMirrorStore(storageRootDirectory(folder + QStringLiteral("/data"), scope), scope),
                      std::nullopt, scope) {}
    FileKeychain keychain;
    SecureItemStore secureItems;
    MemoryUserDefaults defaults;
};

const Date benchNow(820'000'100.0);

// The child: opens the history in `folder` and reports one line of figures.
int measureStart(const QString& folder, bool withCombiningMarks) {
    const long baseAnon = statusKiB("RssAnon:");
    ManualScheduler scheduler(benchNow);
    std::unique_ptr<Storage> storage;
    std::unique_ptr<HistoryStore> store;
    std::unique_ptr<ClipboardViewModel> model;
    BenchPaths paths(folder);
    MemoryPasteboard pasteboard;
    MemoryWorkspace workspace;
    InlineRunner runner;

    const double load = millisecondsOf([&] {
        storage = std::make_unique<Storage>(folder);
        store = std::make_unique<HistoryStore>(storage->defaults, storage->secureItems,
                                               static_cast<Scheduler&>(scheduler));
    });
    const double modelStart = millisecondsOf([&] {
        model = std::make_unique<ClipboardViewModel>(
            ClipboardViewModel::Dependencies{*store, [] { return HistoryLimits{}; }, pasteboard, scheduler,
                                             storage->defaults, workspace, paths, std::nullopt, runner});
    });
    const double start = load + modelStart;
    const long anon = statusKiB("RssAnon:");
    const qsizetype count = model->entries().size();

    qsizetype groups = 0;
    const double firstLook =
        millisecondsOf([&] { groups = model->regularGroups().size() + model->pinnedGroups().size(); });
    const double search = millisecondsOf([&] { model->setQuery(QStringLiteral("e")); });
    model->setQuery(QString());
    model->regularGroups();

    // One new copy: the capture, the save 1.0 s later, and the write on the store's queue.
    const double capture = millisecondsOf([&] {
        model->insertCapturedText(QStringLiteral("one new copy of a text"), std::nullopt, std::nullopt);
    });
    const double saveCall = millisecondsOf([&] { scheduler.advance(ClipboardViewModel::saveDelay); });
    const double writeWait = millisecondsOf([&] { store->waitForPendingWrites(); });
    const double firstLookAfterCopy = millisecondsOf([&] { model->regularGroups(); });

    std::printf("%7lld  %8.1f ms  %8.1f MiB  %8.1f ms  %7.1f ms  %7.2f ms  %7.2f ms  %7.2f ms  %8.1f ms   "
                "(store %.1f ms + model %.1f ms; %lld groups)\n",
                static_cast<long long>(count), start, (anon - baseAnon) / 1024.0, firstLook, search, capture,
                saveCall, writeWait, capture + saveCall + writeWait, load, modelStart,
                static_cast<long long>(groups));
    (void)firstLookAfterCopy;

    if (withCombiningMarks) {
        // "a" and 32,000 pairs of U+0301 U+0316, as bytes.
        QByteArray bytes("a");
        for (int i = 0; i < 32000; ++i)
            bytes += "\xCC\x81\xCC\x96";
        const QString marks = QString::fromUtf8(bytes);
        QString canonical;
        const double form = millisecondsOf([&] { canonical = text::canonical(marks); });
        const double captureMarks = millisecondsOf([&] {
            model->insertCapturedText(marks, std::nullopt, std::nullopt);
            model->regularGroups();
        });
        std::printf("\n128 KB of combining marks: canonical form %.1f ms, capture and grouping %.1f ms\n",
                    form, captureMarks);
    }
    std::fflush(stdout);
    return 0;
}

// Reading, opening and parsing the file with nothing else: the floor of any start.
void measureFloor(const QString& folder) {
    Storage storage(folder);
    const QString path =
        *storage.secureItems.mirror().storageRoot() + QLatin1Char('/') + HistoryStore::historyFileName();
    const SecureItemReadResult key = storage.secureItems.read(HistoryStore::keychainKey);
    QByteArray bytes;
    QByteArray plaintext;
    const double read = millisecondsOf([&] {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    });
    const double open =
        millisecondsOf([&] { plaintext = crypto::aesGcmOpen(key.data, makeSealedBox(bytes)); });
    QJsonDocument document;
    const double parse = millisecondsOf([&] { document = QJsonDocument::fromJson(plaintext); });
    simdjson::dom::parser parser;
    std::size_t elements = 0;
    const double fastParse = millisecondsOf([&] {
        simdjson::dom::element root;
        if (!parser.parse(plaintext.constData(), std::size_t(plaintext.size()), true).get(root))
            elements = root.get_array().size();
    });
    std::printf(
        "         file %.2f MiB: read %.1f ms, open %.1f ms, parse: Qt JSON %.1f ms, simdjson %.1f ms "
        "(%zu entries); floor %.1f ms\n",
        bytes.size() / 1048576.0, read, open, parse, fastParse, elements, read + open + fastParse);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() >= 3 && arguments.at(1) == QLatin1String("--start"))
        return measureStart(arguments.at(2), arguments.size() >= 4);
    if (arguments.size() >= 3 && arguments.at(1) == QLatin1String("--floor")) {
        measureFloor(arguments.at(2));
        return 0;
    }

    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(std::max(0, std::atoi(argv[i])));
    if (sizes.isEmpty())
        sizes = {0, 1000, 10000, 50000};

    std::printf(
        "entries     start     RssAnon  first look   search  capture  save call  queue wait  copy total\n");
    std::fflush(stdout);
    for (const int size : sizes) {
        QTemporaryDir dir;
        {
            Storage storage(dir.path());
            ManualScheduler scheduler(benchNow);
            HistoryStore store(storage.defaults, storage.secureItems, static_cast<Scheduler&>(scheduler));
            store.save(corpus::HistoryCorpus().entries(size));
            store.waitForPendingWrites();
        }
        for (const QString& mode : {QStringLiteral("--start"), QStringLiteral("--floor")}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            QStringList childArguments{mode, dir.path()};
            if (size == 0 && mode == QLatin1String("--start"))
                childArguments.append(QStringLiteral("marks"));
            child.start(QCoreApplication::applicationFilePath(), childArguments);
            child.waitForFinished(-1);
        }
    }
    return 0;
}
