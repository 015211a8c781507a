// What a large history costs: start-up, private memory, the first look at the history, a search,
// and one new copy until the history file holds it, at 1,000, 10,000 and 50,000 entries of the
// mixed corpus (tests/common/HistoryCorpus.h), against an empty history.
//
// Each history is sealed into a folder first; then a fresh process of this program opens it the
// way the application does (history store, then history view model), so that its start time and
// its private heap (RssAnon) are its own.
//
// Run: build/release/bench/large_history_bench [--rounds N] [sizes...]
// One step alone (for a profiler, or for the program itself with the folder as its
// $XDG_DATA_HOME/zelko): large_history_bench --make FOLDER SIZE, then --start FOLDER, --floor FOLDER
// or --save-work FOLDER.
#include "BenchSupport.h"
#include "capture/BackgroundRunner.h"
#include "capture/ClipboardViewModel.h"
#include "common/HistoryCorpus.h"
#include "foundation/Crypto.h"
#include "foundation/Scheduler.h"
#include "foundation/Text.h"
#include "history/HistoryStore.h"
#include "history/PrivateFiles.h"
#include "history/SecureItemStore.h"
#include "history/StorageRoot.h"
#include "platform/StoragePaths.h"
#include "platform/linux/FileKeychain.h"
#include "platform/memory/MemoryPasteboard.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "platform/memory/MemoryWorkspace.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <simdjson.h>

using namespace zelko;
using namespace zelko::bench;

namespace {

const QString scope = QStringLiteral("app.zelko.Zelko");

// The key and the history live in the folder as they do in the program's data folder when
// there is no Secret Service, so that another process, or the program, opens them.
struct Storage {
    explicit Storage(const QString& folder)
        : keychain(folder + QStringLiteral("/keychain")),
          secureItems(keychain, LocalMirrorStore(storageRootDirectory(folder, scope), scope), std::nullopt,
                      scope) {}
    FileKeychain keychain;
    SecureItemStore secureItems;
    MemoryUserDefaults defaults;
};

const Date benchNow(820'000'100.0);

// The child: opens the history in `folder` and reports one line of figures.
int measureStart(const QString& folder, bool withCombiningMarks) {
    const long baseAnon = statusKiB("RssAnon");
    ManualScheduler scheduler(benchNow);
    std::unique_ptr<Storage> storage;
    std::unique_ptr<HistoryStore> store;
    std::unique_ptr<ClipboardViewModel> model;
    BenchPaths paths(folder);
    MemoryPasteboard pasteboard;
    MemoryWorkspace workspace;
    InlineRunner runner;
    // The program hands the model a worker for what it makes ahead.
    ThreadPoolBackgroundRunner preparation;

    const double startProcessCpu = processCpuMilliseconds();
    double loadCpu = 0;
    const double load = millisecondsOf([&] {
        loadCpu = cpuMillisecondsOf([&] {
            storage = std::make_unique<Storage>(folder);
            store = std::make_unique<HistoryStore>(storage->defaults, storage->secureItems,
                                                   static_cast<Scheduler&>(scheduler));
        });
    });
    double modelCpu = 0;
    const double modelStart = millisecondsOf([&] {
        modelCpu = cpuMillisecondsOf([&] {
            ClipboardViewModel::Dependencies dependencies{*store,
                                                          [] { return HistoryLimits{}; },
                                                          pasteboard,
                                                          scheduler,
                                                          storage->defaults,
                                                          workspace,
                                                          paths,
                                                          std::nullopt,
                                                          runner};
            dependencies.preparationRunner = &preparation;
            model = std::make_unique<ClipboardViewModel>(dependencies);
        });
    });
    const double start = load + modelStart;
    const long anon = statusKiB("RssAnon");
    const qsizetype count = model->entries().size();

    // Whatever the start left to the event loop or to workers: what the program's start costs
    // in all.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const double settledCpu = processCpuMilliseconds() - startProcessCpu;
    const long anonSettled = statusKiB("RssAnon");

    // The popup's first screens of cards, then every group (which only rare actions read).
    const double firstScreen = millisecondsOf([&] { model->formGroupsCovering(40); });
    qsizetype groups = 0;
    const double firstLook =
        millisecondsOf([&] { groups = model->regularGroups().size() + model->pinnedGroups().size(); });
    const long anonAfterLook = statusKiB("RssAnon");
    const double search = millisecondsOf([&] { model->setQuery(QStringLiteral("e")); });
    model->setQuery(QString());
    model->regularGroups();

    // One new copy: the capture, the save 1.0 s later, and the write on the store's queue. Its
    // work is the CPU time of the process meanwhile: the main thread only waits in the drain.
    const double copyCpuStart = processCpuMilliseconds();
    const double capture = millisecondsOf([&] {
        model->insertCapturedText(QStringLiteral("one new copy of a text"), std::nullopt, std::nullopt);
    });
    const double saveCall = millisecondsOf([&] { scheduler.advance(ClipboardViewModel::saveDelay); });
    const double writeWait = millisecondsOf([&] { store->waitForPendingWrites(); });
    const double copyCpu = processCpuMilliseconds() - copyCpuStart;
    const double firstLookAfterCopy = millisecondsOf([&] { model->regularGroups(); });

    std::printf(
        "%7lld  %8.1f ms  %8.1f MiB  %8.1f ms  %7.1f ms  %7.2f ms  %7.2f ms  %7.2f ms  %8.1f ms   "
        "(store %.1f ms + model %.1f ms; start CPU %.1f ms; process CPU until settled %.1f ms, RssAnon "
        "then %.1f MiB; the first screens' groups %.2f ms; %lld groups; RssAnon %.1f MiB after all "
        "groups; copy CPU %.1f ms)\n",
        static_cast<long long>(count), start, (anon - baseAnon) / 1024.0, firstLook, search, capture,
        saveCall, writeWait, capture + saveCall + writeWait, load, modelStart, loadCpu + modelCpu, settledCpu,
        (anonSettled - baseAnon) / 1024.0, firstScreen, static_cast<long long>(groups),
        (anonAfterLook - baseAnon) / 1024.0, copyCpu);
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

// Reading, opening and parsing the file with nothing else: the floor of any start. The file is
// read with room for the parser's padding, into huge pages as the store reads it, and opened
// where it lies, so that nothing is copied.
void measureFloor(const QString& folder) {
    Storage storage(folder);
    const QString path =
        *storage.secureItems.mirror().storageRoot() + QLatin1Char('/') + HistoryStore::historyFileName();
    const SecureItemReadResult key = storage.secureItems.read(HistoryStore::keychainKey);
    QByteArray bytes;
    const double cpuStart = threadCpuMilliseconds();
    const double read = millisecondsOf([&] {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            bytes.reserve(file.size() + qsizetype(simdjson::SIMDJSON_PADDING));
            bytes.resize(file.size());
            adviseHugePages(bytes.data(), bytes.size());
            bytes.resize(file.read(bytes.data(), bytes.size()));
        }
    });
    const qsizetype fileSize = bytes.size();
    QByteArray plaintext;
    const double open =
        millisecondsOf([&] { plaintext = crypto::aesGcmOpenCombined(key.data, std::move(bytes)); });
    const double readAndOpenCpu = threadCpuMilliseconds() - cpuStart;
    simdjson::dom::parser parser;
    std::size_t elements = 0;
    const double fastParse = millisecondsOf([&] {
        simdjson::dom::element root;
        if (!parser.parse(plaintext.constData(), std::size_t(plaintext.size()), false).get(root))
            elements = root.get_array().size();
    });
    parser = simdjson::dom::parser();
    // The on-demand parser touching every value once: the least any reader of the file does.
    std::size_t values = 0;
    double onDemandWalkCpu = 0;
    const double onDemandWalk = millisecondsOf([&] {
        const double walkStart = threadCpuMilliseconds();
        const auto noteCpu = qScopeGuard([&] { onDemandWalkCpu = threadCpuMilliseconds() - walkStart; });
        simdjson::ondemand::parser walker;
        simdjson::ondemand::document document;
        simdjson::padded_string_view input(plaintext.constData(), std::size_t(plaintext.size()),
                                           std::size_t(plaintext.capacity()));
        if (plaintext.capacity() - plaintext.size() < qsizetype(simdjson::SIMDJSON_PADDING) ||
            walker.iterate(input).get(document))
            return;
        for (auto element : document.get_array()) {
            for (auto field : element.get_object()) {
                simdjson::ondemand::value value = field.value();
                simdjson::ondemand::json_type type;
                if (!value.type().get(type) && type != simdjson::ondemand::json_type::object)
                    (void)value.raw_json_token();
                ++values;
            }
        }
    });
    QJsonDocument document;
    const double parse = millisecondsOf([&] { document = QJsonDocument::fromJson(plaintext); });
    const double floor = read + open + std::min(fastParse, onDemandWalk);
    std::printf(
        "         file %.2f MiB: read %.1f ms, open %.1f ms, parse: simdjson DOM %.1f ms (%zu entries), "
        "on demand %.1f ms (%zu values), Qt JSON %.1f ms; floor %.1f ms (CPU of read, open and the on-demand "
        "walk %.1f ms)\n",
        fileSize / 1048576.0, read, open, fastParse, elements, onDemandWalk, values, parse, floor,
        readAndOpenCpu + onDemandWalkCpu);
}

// The least and the median of `times`.
std::pair<double, double> minAndMedian(QList<double> times) {
    std::sort(times.begin(), times.end());
    return std::pair(times.front(), times.at(times.size() / 2));
}

// The work of one save, apart from the disk: encoding and sealing the loaded history in pieces
// into one reused buffer, as the store's queue does, and the whole save through the store.
// Minimum and median of several rounds, so that other load on the machine shows less.
void measureSaveWork(const QString& folder) {
    Storage storage(folder);
    ManualScheduler scheduler(benchNow);
    HistoryStore store(storage.defaults, storage.secureItems, static_cast<Scheduler&>(scheduler));
    const QList<ClipboardEntry> entries = store.loadEntries();
    const QByteArray key = storage.secureItems.read(HistoryStore::keychainKey).data;
    QByteArray sealed;
    sealed.reserve(512 * 1024);
    QList<double> encode;
    QList<double> encodeAndSeal;
    QList<double> saveCpu;
    for (int round = 0; round < 9; ++round) {
        encode.append(millisecondsOf([&] {
            ClipboardEntry::writeListJson(entries, 256 * 1024, [](QByteArrayView) { return true; });
        }));
        encodeAndSeal.append(millisecondsOf([&] {
            crypto::AesGcmSealStream seal(key);
            ClipboardEntry::writeListJson(entries, 256 * 1024, [&](QByteArrayView piece) {
                seal.update(piece.data(), piece.size(), sealed);
                return true;
            });
            seal.finish();
        }));
        const double cpuStart = processCpuMilliseconds();
        store.save(entries);
        store.waitForPendingWrites();
        saveCpu.append(processCpuMilliseconds() - cpuStart);
    }
    const auto [encodeMin, encodeMedian] = minAndMedian(encode);
    const auto [sealMin, sealMedian] = minAndMedian(encodeAndSeal);
    const auto [saveMin, saveMedian] = minAndMedian(saveCpu);
    std::printf("%7lld  save work: encode %.1f ms (median %.1f), encode and seal %.1f ms (median %.1f), "
                "whole save CPU %.1f ms (median %.1f)\n",
                static_cast<long long>(entries.size()), encodeMin, encodeMedian, sealMin, sealMedian, saveMin,
                saveMedian);
}

void makeHistory(const QString& folder, int size) {
    Storage storage(folder);
    ManualScheduler scheduler(benchNow);
    HistoryStore store(storage.defaults, storage.secureItems, static_cast<Scheduler&>(scheduler));
    store.save(corpus::HistoryCorpus().entries(size));
    store.waitForPendingWrites();
}

// Runs this program with `arguments` and waits; its standard output, shown when `show`.
QByteArray runChild(const QStringList& arguments, bool show) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    const QByteArray output = child.readAllStandardOutput();
    if (show) {
        std::fwrite(output.constData(), 1, std::size_t(output.size()), stdout);
        std::fflush(stdout);
    }
    return output;
}

// The number after the last `marker` in `output`; NaN without one.
double figureAfter(const QByteArray& output, const char* marker) {
    const qsizetype at = output.lastIndexOf(marker);
    if (at < 0)
        return std::nan("");
    return std::atof(output.constData() + at + std::strlen(marker));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() >= 3 && arguments.at(1) == QLatin1String("--start"))
        return measureStart(arguments.at(2), arguments.size() >= 4);
    if (arguments.size() >= 3 && arguments.at(1) == QLatin1String("--save-work")) {
        measureSaveWork(arguments.at(2));
        return 0;
    }
    if (arguments.size() >= 3 && arguments.at(1) == QLatin1String("--floor")) {
        measureFloor(arguments.at(2));
        return 0;
    }
    if (arguments.size() >= 4 && arguments.at(1) == QLatin1String("--make")) {
        makeHistory(arguments.at(2), std::max(0, arguments.at(3).toInt()));
        return 0;
    }

    // How many starts and floors of each size, alternated: the machine is shared, and the
    // least of several is the figure least mixed with other work.
    int rounds = 5;
    QList<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else
            sizes.append(std::max(0, std::atoi(argv[i])));
    }
    if (sizes.isEmpty())
        sizes = {0, 1000, 10000, 50000};

    std::printf(
        "entries     start     RssAnon  all groups   search  capture  save call  queue wait  copy total\n");
    std::fflush(stdout);
    std::optional<double> emptyStart;
    for (const int size : sizes) {
        QTemporaryDir dir;
        makeHistory(dir.path(), size);
        QList<double> starts;
        QList<double> floors;
        for (int round = 0; round < rounds; ++round) {
            // Only the first round's lines are shown; the others give their CPU times.
            QStringList startArguments{QStringLiteral("--start"), dir.path()};
            if (size == 0 && round == 0)
                startArguments.append(QStringLiteral("marks"));
            starts.append(figureAfter(runChild(startArguments, round == 0), "start CPU "));
            floors.append(figureAfter(runChild({QStringLiteral("--floor"), dir.path()}, round == 0),
                                      "on-demand walk "));
        }
        runChild({QStringLiteral("--save-work"), dir.path()}, true);
        const auto [startMin, startMedian] = minAndMedian(starts);
        const auto [floorMin, floorMedian] = minAndMedian(floors);
        if (size == 0)
            emptyStart = startMin;
        std::printf("%7d  start CPU %.1f ms (median %.1f) of %d; floor CPU %.1f ms (median %.1f)", size,
                    startMin, startMedian, rounds, floorMin, floorMedian);
        // What the history adds to an empty one's start, in floors.
        if (emptyStart && size > 0)
            std::printf("; beyond the empty start %.1f× the floor (medians %.1f×)",
                        (startMin - *emptyStart) / floorMin, (startMedian - *emptyStart) / floorMedian);
        std::printf("\n\n");
        std::fflush(stdout);
    }
    return 0;
}
