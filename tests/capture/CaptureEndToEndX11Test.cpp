// The capture road for real: the zelko program watches the X11 clipboard while another client
// copies; after it quits, the sealed history on disk holds what was copied.
#include "common/DesktopRequirement.h"
#include "foundation/Crypto.h"
#include "history/ClipboardEntry.h"
#include "history/HistoryStore.h"
#include "history/LocalMirrorStore.h"
#include "history/SecureItemStore.h"
#include "history/StorageRoot.h"
#include "platform/linux/SystemKeychain.h"
#include "platform/linux/XdgStoragePaths.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// Runs the event loop until `done` holds or `seconds` pass; waits on events, not on time.
bool waitUntil(const std::function<bool()>& done, int seconds = 20) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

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
        for (auto& owner : owners) {
            owner->kill();
            owner->waitForFinished(2000);
        }
        if (zelko.state() != QProcess::NotRunning) {
            zelko.kill();
            zelko.waitForFinished(2000);
        }
    }

    void startZelko() {
        // The log at its default level: what a user sees.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        zelko.setProcessEnvironment(environment);
        zelko.setProcessChannelMode(QProcess::SeparateChannels);
        zelko.start(QStringLiteral(ZELKO_BINARY_DIR "/zelko"), {});
        ASSERT_TRUE(zelko.waitForStarted(10000));
        ASSERT_TRUE(waitUntil([&] {
            zelkoLog += zelko.readAllStandardError();
            return zelkoLog.contains("started");
        })) << zelkoLog.constData();
    }

    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = home.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Another client copies `forms`; returns once the program has read `awaitedTarget`.
    void copy(const QList<std::pair<QString, QByteArray>>& forms, const QString& awaitedTarget) {
        QStringList arguments;
        for (const auto& [type, bytes] : forms)
            arguments << type + QLatin1Char('=') +
                             writeFile(QStringLiteral("form-%1-%2").arg(owners.size()).arg(arguments.size()),
                                       bytes);
        auto owner = std::make_unique<QProcess>();
        owner->start(QStringLiteral(ZELKO_BINARY_DIR "/tests/zelko-test-clipboard-owner"), arguments);
        ASSERT_TRUE(owner->waitForStarted(5000));
        QByteArray served;
        const bool read = waitUntil([&] {
            zelkoLog += zelko.readAllStandardError();
            served += owner->readAllStandardOutput();
            return served.contains("served " + awaitedTarget.toUtf8() + "\n");
        });
        ASSERT_TRUE(read) << "the program never read " << awaitedTarget.toStdString() << "; owner said "
                          << served.constData() << "; zelko said " << zelkoLog.constData();
        owners.push_back(std::move(owner));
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
    std::vector<std::unique_ptr<QProcess>> owners;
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
    copy({{QStringLiteral("UTF8_STRING"), "plain words from an editor"}}, QStringLiteral("UTF8_STRING"));
    copy({{QStringLiteral("text/html"), "<p>Some <b>bold</b> words</p>"},
          {QStringLiteral("UTF8_STRING"), "Some bold words"}},
         QStringLiteral("text/html"));
    // Text offered only with a character set in its type, alone and beside HTML.
    copy({{QStringLiteral("text/plain;charset=utf-8"), "caf\xc3\xa9 only with a charset"}},
         QStringLiteral("text/plain;charset=utf-8"));
    copy({{QStringLiteral("text/html"), "<p>A <i>browser</i> copy</p>"},
          {QStringLiteral("text/plain;charset=utf-8"), "A browser copy"}},
         QStringLiteral("text/plain;charset=utf-8"));
    copy({{QStringLiteral("text/uri-list"), (QUrl::fromLocalFile(fileA).toEncoded() + "\r\n" +
                                             QUrl::fromLocalFile(fileB).toEncoded() + "\r\n")}},
         QStringLiteral("text/uri-list"));
    // A newer file or image capture discards the result of one still being prepared, so the
    // image waits until the files are in the saved history.
    std::optional<QList<ClipboardEntry>> saved;
    const auto savedAtLeast = [&](qsizetype count) {
        return waitUntil([&] {
            zelkoLog += zelko.readAllStandardError();
            saved = readHistory();
            return saved && live(*saved).size() >= count;
        });
    };
    ASSERT_TRUE(savedAtLeast(6)) << "saved " << (saved ? live(*saved).size() : -1) << " entries; zelko said "
                                 << zelkoLog.constData();
    copy({{QStringLiteral("image/png"), imageFile.readAll()}}, QStringLiteral("image/png"));
    copy({{QStringLiteral("UTF8_STRING"), "correct horse battery staple"},
          {QStringLiteral("x-kde-passwordManagerHint"), "secret"}},
         QStringLiteral("x-kde-passwordManagerHint"));

    ASSERT_TRUE(savedAtLeast(7)) << "saved " << (saved ? live(*saved).size() : -1) << " entries; zelko said "
                                 << zelkoLog.constData();

    zelko.terminate();
    ASSERT_TRUE(zelko.waitForFinished(10000));
    zelkoLog += zelko.readAllStandardError();
    EXPECT_EQ(zelko.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zelko.exitCode(), 0);

    const auto entries = readHistory();
    ASSERT_TRUE(entries.has_value());
    const auto kept = live(*entries);
    ASSERT_EQ(kept.size(), 7);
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

} // namespace
} // namespace zelko
