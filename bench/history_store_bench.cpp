// Seals and writes, then reads and opens, histories of 1,000, 10,000 and 50,000 mixed entries,
// printing the time and the peak memory of each step. Steps are timed one by one (JSON, seal,
// write, read, open, decode) and end to end through HistoryStore (save + wait, load at start).
#include "BenchSupport.h"
#include "foundation/Crypto.h"
#include "history/ClipboardEntry.h"
#include "history/HistoryStore.h"
#include "history/PrivateFiles.h"
#include "history/SecureItemStore.h"
#include "history/StorageRoot.h"
#include "platform/memory/MemoryKeychain.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <random>

using namespace zelko;

namespace {

// Resets the peak so that each step reports its own.
bool resetPeak() {
    // Writing 5 here makes Linux set the process's peak resident size (VmHWM) back to its current
    // size. The byte leaves QFile's buffer at the latest when the file closes on return, so the
    // reset is done before the caller goes on.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

struct Measure {
    double milliseconds = 0;
    long baseKiB = 0;
    long peakKiB = 0;
};

// The order matters: reset the peak, note the resident size, run the step, then read the peak.
// Memory already held counts in both figures, so only their difference belongs to the step.
Measure measure(const std::function<void()>& step) {
    resetPeak();
    Measure m;
    m.baseKiB = bench::statusKiB("VmRSS");
    m.milliseconds = bench::millisecondsOf(step);
    m.peakKiB = bench::statusKiB("VmHWM");
    return m;
}

QString typicalText(std::mt19937& random) {
    // The words mix scripts so that UTF-8 and UTF-16 sizes differ: номер is 5 characters but 10
    // bytes in UTF-8, and the emoji takes two UTF-16 units and four bytes.
    static const QString words[] = {
        QStringLiteral("the"),     QStringLiteral("clipboard"), QStringLiteral("history"),
        QStringLiteral("café"),    QStringLiteral("номер"),     QStringLiteral("meeting"),
        QStringLiteral("réunion"), QStringLiteral("42"),        QStringLiteral("function"),
        QStringLiteral("return"),  QStringLiteral("😀"),         QStringLiteral("address")};
    // Mostly short copies, some paragraphs, a few long documents.
    std::lognormal_distribution<double> lengthInWords(2.5, 1.3);
    // The median draw is e to the power 2.5, about 12 words. A draw below 1 truncates to 0 and is
    // raised to 1, so the text is never empty.
    const int count = std::clamp(int(lengthInWords(random)), 1, 4000);
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i)
            text += (i % 17 == 0) ? QStringLiteral("\n") : QStringLiteral(" ");
        text += words[random() % std::size(words)];
    }
    return text;
}

// The fixed seed gives the same texts and kinds on each run, so timings can be compared; only the
// ids are new. A shorter history has the same contents as the start of a longer one.
QList<ClipboardEntry> mixedHistory(int count) {
    std::mt19937 random(20261216);
    QList<ClipboardEntry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        ClipboardEntry::Fields f;
        f.id = QUuid::createUuid();
        // Steps of 13.25 are exact in binary floating point, so the dates carry no rounding of
        // their own into the equality checks in main.
        f.date = Date(800000000.0 + i * 13.25);
        f.isPinned = i < 20;
        f.sourceApp = ClipboardSourceApp{QStringLiteral("Text Editor"),
                                         QStringLiteral("org.gnome.TextEditor"), std::nullopt};
        // Out of 100: 0 to 9 are files, 10 to 24 rich text, 25 to 31 links and the remaining 68
        // plain text.
        const unsigned kind = random() % 100;
        if (kind < 10) {
            const QString name = QStringLiteral("Document %1.pdf").arg(i);
            f.content = name;
            // Only metadata is made, no file on disk. The kind also varies the fields: 2 gives the
            // optional name and the flags false, true; 7 gives no name and true, false. The
            // hexadecimal field is i padded to 64 digits, so it differs for each entry.
            f.fileMetadata = ClipboardFileMetadata{name,
                                                   QStringLiteral("pdf"),
                                                   QStringLiteral("application/pdf"),
                                                   qint64(random() % 50'000'000),
                                                   QStringLiteral("/home/ana/Documents/") + name,
                                                   kind < 5 ? std::optional<QString>(name) : std::nullopt,
                                                   QStringLiteral("%1").arg(i, 64, 16, QLatin1Char('0')),
                                                   kind >= 5,
                                                   kind < 3,
                                                   false};
        } else if (kind < 25) {
            f.content = typicalText(random);
            const QByteArray escaped = f.content.toUtf8();
            // The same text is held three times, as content, RTF and HTML, so these entries weigh
            // more than plain ones of equal length.
            f.richTextMetadata = ClipboardRichTextMetadata{
                QByteArray("{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 Helvetica;}} ") + escaped + "}",
                std::nullopt,
                QByteArray("<meta charset=\"utf-8\"><p style=\"font-family: sans-serif\">") + escaped +
                    "</p>"};
        } else if (kind < 32) {
            f.content =
                QStringLiteral("https://example.org/articles/%1?ref=share&utm=%2").arg(i).arg(random());
        } else {
            f.content = typicalText(random);
        }
        entries.append(ClipboardEntry(f));
    }
    return entries;
}

// A negative size leaves out the last column, for steps that have no single buffer to report; 0
// would still be printed.
void row(const char* step, int count, const Measure& m, qint64 bytes = -1) {
    std::printf("%-28s %7d  %10.1f ms  peak %8.1f MiB (+%7.1f MiB)", step, count, m.milliseconds,
                m.peakKiB / 1024.0, (m.peakKiB - m.baseKiB) / 1024.0);
    if (bytes >= 0)
        std::printf("  %8.2f MiB", bytes / 1048576.0);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!resetPeak())
        std::printf("note: /proc/self/clear_refs is not writable; peaks are process-wide\n");
    std::printf("%-28s %7s  %13s  %s\n", "step", "entries", "time",
                "peak resident memory (growth in the step)");

    for (const int count : {1000, 10000, 50000}) {
        QTemporaryDir dir;
        const QString scope = QStringLiteral("app.zelko.Zelko");
        MemoryKeychain keychain;
        MemoryUserDefaults defaults;
        const SecureItemStore secureItems(
            keychain, LocalMirrorStore(storageRootDirectory(dir.path(), scope), scope), std::nullopt, scope);
        // 32 bytes, as AES-256 needs. This key serves the single steps only; HistoryStore is not
        // handed it.
        const QByteArray key = crypto::randomBytes(32);
        QList<ClipboardEntry> entries = mixedHistory(count);
        const QString path = dir.filePath(QStringLiteral("history.bin"));

        QByteArray json;
        QByteArray sealed;
        // Measured in a statement of its own because the step sets json: inside the call to row,
        // json.size() could be evaluated before the step ran.
        Measure m = measure([&] { json = ClipboardEntry::listToJson(entries); });
        row("encode JSON", count, m, json.size());
        m = measure([&] { sealed = crypto::aesGcmSeal(key, json).combined(); });
        row("seal (AES-256-GCM)", count, m, sealed.size());
        // Freed so that the JSON does not count in the resident size of the steps that follow.
        json.clear();
        json.squeeze();
        row("write atomically", count, measure([&] { writePrivateFileAtomically(path, sealed); }),
            sealed.size());
        sealed.clear();
        sealed.squeeze();

        QByteArray read;
        QByteArray plaintext;
        QList<ClipboardEntry> decoded;
        m = measure([&] {
            // The file was written a moment ago, so the kernel can serve it from its page cache
            // and the time need not include the disk.
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                read = file.readAll();
        });
        row("read file", count, m, read.size());
        m = measure([&] { plaintext = crypto::aesGcmOpen(key, makeSealedBox(read)); });
        row("open (AES-256-GCM)", count, m, plaintext.size());
        row("decode JSON", count, measure([&] { decoded = ClipboardEntry::listFromJson(plaintext); }));
        if (decoded != entries)
            std::printf("error: the entries read back differ from those written\n");
        read.clear();
        plaintext.clear();
        decoded.clear();
        read.squeeze();
        plaintext.squeeze();

        {
            // The block destroys this store before the load is timed, so the next one starts
            // without its memory and shares only defaults, secureItems and what they keep.
            HistoryStore store(defaults, secureItems, SystemClock::shared());
            row("HistoryStore save + drain", count, measure([&] {
                    store.save(entries);
                    // Within the timed step, so that the figure covers writes still pending when
                    // save returns.
                    store.waitForPendingWrites();
                }));
        }
        QList<ClipboardEntry> loaded;
        // The store is built inside the step, so its construction counts as part of the start;
        // loaded lives outside to be compared afterwards.
        row("HistoryStore load at start", count, measure([&] {
                HistoryStore store(defaults, secureItems, SystemClock::shared());
                loaded = store.loadEntries();
            }));
        if (loaded != entries)
            std::printf("error: the store read back other entries\n");
        std::printf("\n");
    }
    return 0;
}
