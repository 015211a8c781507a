// The capture road for real: the zelko program watches the X11 clipboard while another client
// copies; after it quits, the sealed history on disk holds what was copied.
#include "common/ClipboardOwnerProcess.h"
#include "common/DesktopRequirement.h"
#include "common/ProgramWindows.h"
#include "common/WaitUntil.h"
#include "foundation/Crypto.h"
#include "history/ClipboardEntry.h"
#include "history/HistoryStore.h"
#include "history/LocalMirrorStore.h"
#include "history/SecureItemStore.h"
#include "history/StorageRoot.h"
#include "platform/linux/SystemKeychain.h"
#include "platform/linux/XdgStoragePaths.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zelko {
namespace {

// A program that starts or reads a copy on a loaded machine is given time.
constexpr int programPatience = 20000;

class CaptureEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
        ASSERT_TRUE(home.isValid());
        // The program and this test must find the same folders and the same (file) keychain.
        for (const auto& [name, sub] :
             {std::pair{"XDG_DATA_HOME", "data"}, std::pair{"XDG_CONFIG_HOME", "config"},
              std::pair{"XDG_CACHE_HOME", "cache"}}) {
            const QString path = home.filePath(QString::fromLatin1(sub));
            QDir().mkpath(path);
            qputenv(name, path.toUtf8());
        }
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath(QStringLiteral("no-bus")).toUtf8());
    }

    void TearDown() override {
        owners.clear();
        if (zelko.state() != QProcess::NotRunning) {
            zelko.kill();
            zelko.waitForFinished(2000);
        }
        // Qt cannot remove names that are not UTF-8 with the test's folder.
        for (const QByteArray& path : rawNames)
            ::unlink(path.constData());
    }

    void startZelko() {
        // The log at its default level: what a user sees.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        zelko.setProcessEnvironment(environment);
        zelko.setProcessChannelMode(QProcess::SeparateChannels);
        zelko.start(QStringLiteral(ZELKO_BINARY_DIR "/zelko"), {});
        ASSERT_TRUE(zelko.waitForStarted(10000));
        ASSERT_TRUE(test::waitUntil(
            [&] {
                zelkoLog += zelko.readAllStandardError();
                return zelkoLog.contains("started");
            },
            programPatience))
            << zelkoLog.constData();
    }

    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = home.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Another client copies `forms`; returns once the program has read `awaitedTarget` (or, for
    // an owner told to ignore it, asked for it).
    void copy(const test::ClipboardForms& forms, const QString& awaitedTarget,
              const QStringList& options = {}) {
        owners.push_back(std::make_unique<test::ClipboardOwnerProcess>(
            home.filePath(QStringLiteral("copies")), forms, options));
        test::ClipboardOwnerProcess& owner = *owners.back();
        ASSERT_TRUE(owner.isStarted());
        const bool read = test::waitUntil(
            [&] {
                zelkoLog += zelko.readAllStandardError();
                return owner.wasAsked(awaitedTarget);
            },
            programPatience);
        ASSERT_TRUE(read) << "the program never read " << awaitedTarget.toStdString() << "; owner said "
                          << owner.said().constData() << "; zelko said " << zelkoLog.constData();
    }

    // Opens the history file as any reader could: the key from the keychain, then the box.
    std::optional<QList<ClipboardEntry>> readHistory() {
        XdgStoragePaths paths;
        const auto root = storageRootDirectory(paths);
        if (!root)
            return std::nullopt;
        if (!keychain)
            keychain = makeSystemKeychain(paths.applicationSupportDirectory());
        SecureItemStore secureItems(*keychain, LocalMirrorStore(root));
        const auto key = secureItems.read(HistoryStore::keychainKey);
        QFile file(QDir(*root).filePath(HistoryStore::historyFileName()));
        if (key.kind != SecureItemReadResult::Kind::Found || !file.open(QIODevice::ReadOnly))
            return std::nullopt;
        try {
            return ClipboardEntry::listFromJson(crypto::aesGcmOpen(key.data, makeSealedBox(file.readAll())));
        } catch (const ZelkoError&) {
            return std::nullopt;
        }
    }

    static QList<ClipboardEntry> live(const QList<ClipboardEntry>& entries) {
        QList<ClipboardEntry> result;
        for (const auto& entry : entries) {
            if (!entry.isDeleted())
                result.append(entry);
        }
        return result;
    }

    QTemporaryDir home;
    std::unique_ptr<Keychain> keychain;
    QProcess zelko;
    QByteArray zelkoLog;
    std::vector<std::unique_ptr<test::ClipboardOwnerProcess>> owners;
    QList<QByteArray> rawNames;
};

TEST_F(CaptureEndToEnd, KeepsWhatOtherApplicationsCopyAndNotTheSecrets) {
    const QString fileA = writeFile(QStringLiteral("report.txt"), "quarterly numbers\n");
    const QString fileB = writeFile(QStringLiteral("notes.md"), "# notes\n");
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(qRgb(30, 120, 200));
    const QString imagePath = home.filePath(QStringLiteral("source.png"));
    ASSERT_TRUE(image.save(imagePath, "PNG"));
    QFile imageFile(imagePath);
    ASSERT_TRUE(imageFile.open(QIODevice::ReadOnly));

    startZelko();
    // The program reads a copy on a thread of its own and takes in the latest of several made at
    // once, as a person never makes them: each copy here waits until it is in the saved history.
    std::optional<QList<ClipboardEntry>> saved;
    const auto savedAtLeast = [&](qsizetype count) {
        return test::waitUntil(
            [&] {
                zelkoLog += zelko.readAllStandardError();
                saved = readHistory();
                return saved && live(*saved).size() >= count;
            },
            programPatience);
    };
    const QList<test::ClipboardForms> copies = {
        {{QStringLiteral("UTF8_STRING"), "plain words from an editor"}},
        {{QStringLiteral("text/html"), "<p>Some <b>bold</b> words</p>"},
         {QStringLiteral("UTF8_STRING"), "Some bold words"}},
        // Text offered only with a character set in its type, alone and beside HTML.
        {{QStringLiteral("text/plain;charset=utf-8"), "caf\xc3\xa9 only with a charset"}},
        {{QStringLiteral("text/html"), "<p>A <i>browser</i> copy</p>"},
         {QStringLiteral("text/plain;charset=utf-8"), "A browser copy"}},
        {{QStringLiteral("text/uri-list"), (QUrl::fromLocalFile(fileA).toEncoded() + "\r\n" +
                                            QUrl::fromLocalFile(fileB).toEncoded() + "\r\n")}},
    };
    qsizetype expected = 0;
    for (const auto& forms : copies) {
        copy(forms, forms.back().first);
        expected += forms.back().first == QStringLiteral("text/uri-list") ? 2 : 1;
        ASSERT_TRUE(savedAtLeast(expected)) << "saved " << (saved ? live(*saved).size() : -1)
                                            << " entries; zelko said " << zelkoLog.constData();
    }
    copy({{QStringLiteral("image/png"), imageFile.readAll()}}, QStringLiteral("image/png"));
    ASSERT_TRUE(savedAtLeast(7)) << "saved " << (saved ? live(*saved).size() : -1) << " entries; zelko said "
                                 << zelkoLog.constData();
    // The secret is read (its hint first) and dropped; the copy after it is kept.
    copy({{QStringLiteral("UTF8_STRING"), "correct horse battery staple"},
          {QStringLiteral("x-kde-passwordManagerHint"), "secret"}},
         QStringLiteral("UTF8_STRING"));
    test::runEventLoopFor(500);
    copy({{QStringLiteral("UTF8_STRING"), "after the secret"}}, QStringLiteral("UTF8_STRING"));
    ASSERT_TRUE(savedAtLeast(8)) << "saved " << (saved ? live(*saved).size() : -1) << " entries; zelko said "
                                 << zelkoLog.constData();

    zelko.terminate();
    ASSERT_TRUE(zelko.waitForFinished(10000));
    zelkoLog += zelko.readAllStandardError();
    EXPECT_EQ(zelko.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zelko.exitCode(), 0);

    const auto entries = readHistory();
    ASSERT_TRUE(entries.has_value());
    const auto kept = live(*entries);
    ASSERT_EQ(kept.size(), 8);
    auto find = [&](const std::function<bool(const ClipboardEntry&)>& test) -> const ClipboardEntry* {
        for (const auto& entry : kept) {
            if (test(entry))
                return &entry;
        }
        return nullptr;
    };
    const auto* plain =
        find([](const auto& e) { return e.content() == QStringLiteral("plain words from an editor"); });
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->fileMetadata().has_value());

    const auto* charsetOnly =
        find([](const auto& e) { return e.content() == QStringLiteral("café only with a charset"); });
    ASSERT_NE(charsetOnly, nullptr);
    EXPECT_FALSE(charsetOnly->richTextMetadata().has_value());
    const auto* browser = find([](const auto& e) { return e.content() == QStringLiteral("A browser copy"); });
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(browser->richTextMetadata().has_value());
    EXPECT_EQ(browser->richTextMetadata()->htmlData, QByteArray("<p>A <i>browser</i> copy</p>"));

    const auto* rich = find([](const auto& e) { return e.content() == QStringLiteral("Some bold words"); });
    ASSERT_NE(rich, nullptr);
    ASSERT_TRUE(rich->richTextMetadata().has_value());
    EXPECT_EQ(rich->richTextMetadata()->htmlData, QByteArray("<p>Some <b>bold</b> words</p>"));

    for (const QString& path : {fileA, fileB}) {
        const auto* file =
            find([&](const auto& e) { return e.fileMetadata() && e.fileMetadata()->originalPath == path; });
        ASSERT_NE(file, nullptr) << path.toStdString();
        EXPECT_FALSE(file->fileMetadata()->isImage);
    }

    const auto* picture = find([](const auto& e) { return e.fileMetadata() && e.fileMetadata()->isImage; });
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->fileMetadata()->displayName.startsWith(QStringLiteral("Screenshot ")));
    // Written to the cache, which outlives the session; gone once the stored copy holds it.
    EXPECT_TRUE(
        picture->fileMetadata()->originalPath.startsWith(home.filePath(QStringLiteral("cache/zelko/"))))
        << picture->fileMetadata()->originalPath.toStdString();
    EXPECT_TRUE(picture->fileMetadata()->mirroredFileName.has_value());
    EXPECT_FALSE(QFileInfo::exists(picture->fileMetadata()->originalPath));
    // A copy is not worth a log line at the default level.
    EXPECT_FALSE(zelkoLog.contains("File capture")) << zelkoLog.constData();

    EXPECT_EQ(find([](const auto& e) { return e.content().contains(QStringLiteral("horse")); }), nullptr);
}

TEST_F(CaptureEndToEnd, OwnersThatMisbehaveNeverHoldItUp) {
    if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("version")}) != 0)
        ZELKO_SKIP_WITHOUT_DESKTOP("needs xdotool");
    // Not a first start, and no Floating Paste: no other window stands in for the popup.
    QDir().mkpath(home.filePath(QStringLiteral("config/zelko")));
    writeFile(QStringLiteral("config/zelko/settings.json"),
              R"({"version":1,"values":{"zelko.app.hasLaunchedBefore":{"type":"bool","value":true},)"
              R"("floatingPasteEnabled":{"type":"bool","value":false}}})");
    startZelko();
    copy({{QStringLiteral("UTF8_STRING"), "kept before the trouble"}}, QStringLiteral("UTF8_STRING"));
    std::optional<QList<ClipboardEntry>> saved;
    const auto savedTexts = [&](const QStringList& texts) {
        return test::waitUntil(
            [&] {
                zelkoLog += zelko.readAllStandardError();
                saved = readHistory();
                if (!saved)
                    return false;
                QStringList have;
                for (const auto& entry : live(*saved))
                    have.append(entry.content());
                return std::all_of(texts.begin(), texts.end(),
                                   [&](const QString& t) { return have.contains(t); });
            },
            20000);
    };
    ASSERT_TRUE(savedTexts({QStringLiteral("kept before the trouble")})) << zelkoLog.constData();
    test::runEventLoopFor(1500); // past the launch steps that grab the shortcut

    // How long the shortcut takes to show the popup and Escape to close it. The patience is
    // generous: a loaded machine can be slow; what is measured is compared below.
    // A shortcut press sent right after the popup closed is now and then seen by no client on a
    // loaded Xvfb (no key event reaches the program's grab; the next press does): the rounds
    // pause as a person would, and an unanswered press is sent again. The time counts from the
    // first press, so a program that waits on the clipboard's owner still shows the wait.
    const auto popupRoundTrip = [&](int patience = 30000) {
        QElapsedTimer shown;
        shown.start();
        const bool opened = test::pressShortcutUntil(zelko, test::WindowsWanted::someShown, patience);
        const qint64 elapsed = shown.elapsed();
        EXPECT_TRUE(opened) << "the popup did not open";
        EXPECT_EQ(
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}),
            0);
        EXPECT_TRUE(test::waitUntil([&] { return test::visibleWindows(zelko).isEmpty(); }, 10000,
                                    test::WhileWaiting::LeaveEventsAlone))
            << "the popup did not close";
        test::runEventLoopFor(300);
        return elapsed;
    };
    popupRoundTrip(60000); // the first showing builds the popup
    // A loaded machine varies; what must never happen is a wait on the clipboard's owner.
    const qint64 usual = std::max(popupRoundTrip(), popupRoundTrip());

    QByteArray uriList;
    for (int i = 0; i < 10000; ++i)
        uriList += QUrl::fromLocalFile(home.filePath(QStringLiteral("many/file-%1.txt").arg(i))).toEncoded() +
                   "\r\n";
    // Names with control characters, and one whose bytes are not UTF-8: all are kept.
    QDir().mkpath(home.filePath(QStringLiteral("odd")));
    QByteArray oddList;
    for (const QByteArray& name : {QByteArray("line\nbreak.txt"), QByteArray("tab\tand\rcr.txt"),
                                   QByteArray("bad-\xff\xfe-utf8.txt"), QByteArray("ok.txt")}) {
        const QByteArray path = QFile::encodeName(home.filePath(QStringLiteral("odd/"))) + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "x", 1), 1);
        ::close(fd);
        rawNames.append(path);
        oddList += "file://" + path.toPercentEncoding("/") + "\r\n";
    }
    // A picture that is not a PNG is decoded and encoded again, which takes a while.
    QImage picture(3000, 3000, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < picture.width() * 3; ++x)
            line[x] = uchar((x * 7 + y * 13) ^ (x * y));
    }
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "BMP"));
    }
    struct Owner {
        const char* name;
        QStringList options;
        test::ClipboardForms forms;
        QString awaited;
        const char* logged; // what the log says once the copy has been dealt with
    };
    const Owner owners[] = {
        {"never answers TARGETS",
         {QStringLiteral("--ignore=TARGETS"), QStringLiteral("--class=HangsOnTargets")},
         {{QStringLiteral("UTF8_STRING"), "never read"}},
         QStringLiteral("TARGETS"),
         "HangsOnTargets"},
        {"never sends its text",
         {QStringLiteral("--ignore=UTF8_STRING"), QStringLiteral("--class=HangsOnText")},
         {{QStringLiteral("UTF8_STRING"), "never read"}},
         QStringLiteral("UTF8_STRING"),
         "HangsOnText"},
        {"sends a large text slowly",
         {QStringLiteral("--incr=65536"), QStringLiteral("--chunk-delay=2")},
         {{QStringLiteral("UTF8_STRING"), QByteArray(2 * 1024 * 1024, 's')}},
         QStringLiteral("UTF8_STRING"),
         nullptr},
        {"offers 70 MB of text",
         {QStringLiteral("--incr=1048576")},
         {{QStringLiteral("UTF8_STRING"), QByteArray(70 * 1024 * 1024, 'x')}},
         QStringLiteral("UTF8_STRING"),
         "A copy of 70 MB or more"},
        {"offers a large picture that is not a PNG",
         {QStringLiteral("--incr=1048576")},
         {{QStringLiteral("image/bmp"), bmp}},
         QStringLiteral("image/bmp"),
         nullptr},
        {"offers 10,000 files",
         {},
         {{QStringLiteral("text/uri-list"), uriList}},
         QStringLiteral("text/uri-list"),
         "A copy of 10000 files was not kept"},
        {"offers odd file names",
         {},
         {{QStringLiteral("text/uri-list"), oddList}},
         QStringLiteral("text/uri-list"),
         nullptr},
    };
    const auto hasPicture = [&] {
        saved = readHistory();
        return saved && std::any_of(saved->begin(), saved->end(), [](const auto& e) {
                   return e.fileMetadata() && e.fileMetadata()->isImage;
               });
    };
    for (const Owner& owner : owners) {
        SCOPED_TRACE(owner.name);
        copy(owner.forms, owner.awaited, owner.options);
        EXPECT_LT(popupRoundTrip(), usual + 800) << zelkoLog.constData();
        // A file capture still under way gives way to the next one, so the next copy waits for it.
        if (owner.forms.front().first.startsWith(QLatin1String("image/"))) {
            EXPECT_TRUE(test::waitUntil(hasPicture, 20000)) << "the picture was not kept";
        }
        if (owner.logged) {
            EXPECT_TRUE(test::waitUntil(
                [&] {
                    zelkoLog += zelko.readAllStandardError();
                    return zelkoLog.contains(owner.logged);
                },
                10000))
                << zelkoLog.constData();
        }
    }
    zelkoLog += zelko.readAllStandardError();
    EXPECT_EQ(zelkoLog.count("did not answer"), 2) << zelkoLog.constData();
    EXPECT_EQ(zelkoLog.count("HangsOnTargets"), 1) << zelkoLog.constData();
    EXPECT_EQ(zelkoLog.count("HangsOnText"), 1) << zelkoLog.constData();
    EXPECT_TRUE(zelkoLog.contains("A copy of 70 MB or more")) << zelkoLog.constData();
    EXPECT_TRUE(zelkoLog.contains("A copy of 10000 files was not kept")) << zelkoLog.constData();

    // The next copy is taken in as usual, the slow large one too.
    copy({{QStringLiteral("UTF8_STRING"), "kept after the trouble"}}, QStringLiteral("UTF8_STRING"));
    ASSERT_TRUE(
        savedTexts({QStringLiteral("kept after the trouble"), QString(2 * 1024 * 1024, QLatin1Char('s')),
                    QStringLiteral("line\nbreak.txt"), QStringLiteral("tab\tand\rcr.txt"),
                    QStringLiteral("bad-\uFFFD\uFFFD-utf8.txt"), QStringLiteral("ok.txt")}))
        << zelkoLog.constData();

    // Quitting while an owner hangs takes no longer than usual, and saves.
    copy({{QStringLiteral("UTF8_STRING"), "never read"}}, QStringLiteral("TARGETS"),
         {QStringLiteral("--ignore=TARGETS")});
    QElapsedTimer quitting;
    quitting.start();
    zelko.terminate();
    ASSERT_TRUE(zelko.waitForFinished(10000));
    EXPECT_LT(quitting.elapsed(), 2000);
    EXPECT_EQ(zelko.exitCode(), 0);
    ASSERT_TRUE(
        savedTexts({QStringLiteral("kept before the trouble"), QStringLiteral("kept after the trouble")}));
}

// Quitting while an owner misbehaves, or while a large copy is still coming in, is as prompt as
// ever and saves what was kept before.
TEST_F(CaptureEndToEnd, QuittingDuringATroublesomeCopyIsPromptAndSaves) {
    QDir().mkpath(home.filePath(QStringLiteral("config/zelko")));
    writeFile(QStringLiteral("config/zelko/settings.json"),
              R"({"version":1,"values":{"zelko.app.hasLaunchedBefore":{"type":"bool","value":true},)"
              R"("floatingPasteEnabled":{"type":"bool","value":false}}})");
    QByteArray uriList;
    for (int i = 0; i < 10000; ++i)
        uriList += QUrl::fromLocalFile(home.filePath(QStringLiteral("many/file-%1.txt").arg(i))).toEncoded() +
                   "\r\n";
    struct Owner {
        const char* name;
        QStringList options;
        test::ClipboardForms forms;
        QString awaited;
    };
    const Owner owners[] = {
        {"never sends its text",
         {QStringLiteral("--ignore=UTF8_STRING")},
         {{QStringLiteral("UTF8_STRING"), "never read"}},
         QStringLiteral("UTF8_STRING")},
        {"is in the middle of a slow large text",
         {QStringLiteral("--incr=65536"), QStringLiteral("--chunk-delay=50")},
         {{QStringLiteral("UTF8_STRING"), QByteArray(8 * 1024 * 1024, 's')}},
         QStringLiteral("UTF8_STRING")},
        {"offers 10,000 files",
         {},
         {{QStringLiteral("text/uri-list"), uriList}},
         QStringLiteral("text/uri-list")},
    };
    int round = 0;
    for (const Owner& owner : owners) {
        SCOPED_TRACE(owner.name);
        const QString kept = QStringLiteral("kept before round %1").arg(++round);
        startZelko();
        copy({{QStringLiteral("UTF8_STRING"), kept.toUtf8()}}, QStringLiteral("UTF8_STRING"));
        ASSERT_TRUE(test::waitUntil(
            [&] {
                const auto saved = readHistory();
                return saved && std::any_of(saved->begin(), saved->end(),
                                            [&](const ClipboardEntry& e) { return e.content() == kept; });
            },
            programPatience))
            << zelkoLog.constData();
        copy(owner.forms, owner.awaited, owner.options);
        QElapsedTimer quitting;
        quitting.start();
        zelko.terminate();
        ASSERT_TRUE(zelko.waitForFinished(10000));
        EXPECT_LT(quitting.elapsed(), 2000);
        EXPECT_EQ(zelko.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(zelko.exitCode(), 0);
        const auto saved = readHistory();
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(std::any_of(saved->begin(), saved->end(),
                                [&](const ClipboardEntry& e) { return e.content() == kept; }));
        zelkoLog.clear();
    }
}

} // namespace
} // namespace zelko
