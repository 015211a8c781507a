/*
 * Runs update sessions from the feed to the relaunch. A Handle passes its owner's request to the
 * engine, which holds at most one Session; the session then moves from callback to callback on the
 * main thread, through feed, user's choice, download, verification, unpacking, second choice and
 * swap. Only the unpacking runs on a thread of its own. Failures go through fail() and outcomes
 * meet in finish(), which frees the engine's slot before it tells the delegate. Because the
 * session may end inside any driver or network callback, it is deleted through the event loop.
 */
#include "updates/engine/UpdateEngine.h"

#include "foundation/Log.h"
#include "platform/StoragePaths.h"
#include "updates/FeaturedUpdate.h"
#include "updates/engine/UpdateArchiveExtractor.h"
#include "updates/engine/UpdateSignature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace zelko {

namespace {

using CheckKind = UpdaterDelegate::CheckKind;
using Choice = UpdateUserDriver::Choice;

// Receives the callbacks of an owner that went away during its session.
class NullDelegate final : public UpdaterDelegate {};

// A cancelled session ends without an error panel: the user asked for it.
enum class ErrorPanel { shown, skipped };

// A shared static instance, so a detached session still has a valid delegate and its calls need no
// null check.
NullDelegate& nullDelegate() {
    static NullDelegate delegate;
    return delegate;
}

// A fresh private folder under `parent`, or empty.
QString makePrivateFolder(const QString& parent, const QString& prefix) {
    if (!ensurePrivateDirectory(parent))
        return {};
    // mkdtemp() replaces the six X in this buffer with the name it chose and creates the folder
    // with mode 0700, so the same buffer is decoded afterwards.
    QByteArray pattern = QFile::encodeName(parent + QLatin1Char('/') + prefix + QStringLiteral("XXXXXX"));
    if (!::mkdtemp(pattern.data()))
        return {};
    return QFile::decodeName(pattern);
}

} // namespace

UpdateError UpdateEngine::error(int code, const QString& description) {
    return UpdateError{UpdateError::updaterDomain, code, description};
}

// One check, and when the user accepts, its download, installation and relaunch.
class UpdateEngine::Session final : public QObject {
public:
    // Engine and driver are borrowed and must outlive the session's use of them. The delegate is
    // held as a pointer because detachOwner() can exchange it.
    Session(UpdateEngine& engine, UpdateUserDriver& driver, UpdaterDelegate& delegate, CheckKind kind)
        : m_engine(engine), m_driver(driver), m_delegate(&delegate), m_kind(kind) {}

    // Reached through deleteLater() after finish(), or directly when the engine is destroyed in
    // mid-session; in that case the delegate hears no ending. The wait blocks the calling thread
    // until the unpacking has ended.
    ~Session() override {
        // The extraction writes into the staging folder: it ends before the folder goes.
        if (m_extractor)
            m_extractor->wait();
        abortTransfer();
        if (!m_workFolder.isEmpty())
            QDir(m_workFolder).removeRecursively();
        if (!m_stagingFolder.isEmpty())
            QDir(m_stagingFolder).removeRecursively();
    }

    bool belongsTo(const UpdaterDelegate& delegate) const { return m_delegate == &delegate; }
    void detachOwner() { m_delegate = &nullDelegate(); }

    void run() {
        // Only an explicit check shows the "checking" panel; a background check stays quiet until
        // it has something to show.
        if (userDriven() && m_kind == CheckKind::updates)
            m_driver.showUserInitiatedUpdateCheck(guarded([this] { cancel(); }));
        const auto& configuration = m_engine.m_configuration;
        if (!UpdateFeed::isAllowedURL(configuration.feedURL)) {
            fail(error(feedUnavailable, QStringLiteral("the feed address is not https")));
            return;
        }
        // No file is given, so the feed is collected in memory up to the configured limit.
        fetch(configuration.feedURL, configuration.maximumFeedBytes, nullptr,
              [this](std::optional<UpdateError> failure, const QByteArray& body) {
                  if (failure) {
                      fail(*failure);
                      return;
                  }
                  handleFeed(body);
              });
    }

private:
    // Wider than its name: background checks count too, and only the pure information check leaves
    // the driver alone.
    bool userDriven() const { return m_kind != CheckKind::updateInformation; }

    // Wraps a callback handed to the driver: it runs at most once, and only while this session lives.
    template <typename... Args>
    std::function<void(Args...)> guarded(std::type_identity_t<std::function<void(Args...)>> work) {
        // Shared by all copies of the returned std::function, so calling two copies still runs the
        // work once.
        auto once = std::make_shared<bool>(false);
        return [self = QPointer<Session>(this), work = std::move(work), once](Args... args) {
            // m_finished is tested besides the pointer because a finished session lives on until
            // the event loop deletes it, and a late click may arrive in between.
            if (!self || self->m_finished || *once)
                return;
            *once = true;
            work(args...);
        };
    }
    // Lets a plain lambda be passed without template arguments. The explicit guarded<> selects the
    // template; without the brackets this overload would call itself forever.
    std::function<void()> guarded(std::function<void()> work) { return guarded<>(std::move(work)); }

    void handleFeed(const QByteArray& body) {
        const auto items = UpdateFeed::parse(body);
        // An unreadable feed is an error, while a readable one without a newer release is an
        // ordinary result with its own ending.
        if (!items) {
            fail(error(feedInvalid, QStringLiteral("the feed is not valid XML")));
            return;
        }
        const auto item = UpdateFeed::newestApplicable(*items, m_engine.m_configuration.runningVersion);
        if (!item) {
            finishWithoutUpdate();
            return;
        }
        // Copied, because the parsed list is gone by the time the user answers.
        m_item = *item;
        // An information check ends here with the delegate informed: no panel, no download and no
        // error.
        if (!userDriven()) {
            m_delegate->didFindValidUpdate(m_item);
            finish(std::nullopt);
            return;
        }
        m_delegate->didFindValidUpdate(m_item);
        m_driver.showUpdateFound(m_item, guarded<Choice>([this](Choice choice) {
                                     if (choice == Choice::install)
                                         startDownload();
                                     else
                                         dismiss();
                                 }));
    }

    void startDownload() {
        const auto& configuration = m_engine.m_configuration;
        // Asked now and not at session start, as the user may take long to answer.
        const UpdateInstallation installation =
            configuration.installation ? configuration.installation() : UpdateInstallation{};
        if (!installation.canUpdateInPlace()) {
            fail(error(systemInstallation, QStringLiteral("this installation is updated by the system")));
            return;
        }
        m_installation = installation;
        // All of this is settled before the first byte is fetched. An empty public key fails the
        // size test, so such a build can find releases but not install them.
        if (!m_item.isInstallable() || configuration.publicKey.size() != ed25519PublicKeySize ||
            !UpdateFeed::isAllowedURL(m_item.archiveURL)) {
            fail(error(notInstallable, QStringLiteral("the release has no signed https archive")));
            return;
        }
        m_workFolder = makePrivateFolder(configuration.temporaryDirectory, QStringLiteral("update-"));
        if (m_workFolder.isEmpty()) {
            fail(error(downloadFailed, QStringLiteral("no private folder for the download")));
            return;
        }
        m_archive = std::make_unique<QFile>(m_workFolder + QStringLiteral("/update.tar.xz"));
        if (!m_archive->open(QIODevice::WriteOnly)) {
            fail(error(downloadFailed, QStringLiteral("cannot write the download")));
            return;
        }
        m_delegate->willDownloadUpdate(m_item);
        m_driver.showDownloadInitiated(guarded([this] { cancel(); }));
        m_driver.showDownloadDidReceiveExpectedContentLength(quint64(m_item.archiveLength));
        // The announced length is also the transfer limit, so a longer body is cut off while it
        // arrives.
        fetch(m_item.archiveURL, m_item.archiveLength, m_archive.get(),
              [this](std::optional<UpdateError> failure, const QByteArray&) {
                  // Closing flushes the buffered bytes; verifyAndExtract() opens the file again by
                  // name and would otherwise read it short.
                  m_archive->close();
                  if (failure) {
                      m_delegate->failedToDownloadUpdate(m_item, *failure);
                      fail(*failure);
                      return;
                  }
                  m_delegate->didDownloadUpdate(m_item);
                  verifyAndExtract();
              });
    }

    // The order is the rule here: length, signature and version must all hold before the archive
    // is handed to the extractor.
    void verifyAndExtract() {
        const auto& configuration = m_engine.m_configuration;
        QFile archive(m_archive->fileName());
        if (!archive.open(QIODevice::ReadOnly)) {
            fail(error(downloadFailed, QStringLiteral("cannot read the download")));
            return;
        }
        // The signature covers the whole archive, so all of it is held in memory for the check.
        const QByteArray bytes = archive.readAll();
        // fetch() stops only a body that is too long; one that is too short is caught here.
        if (bytes.size() != m_item.archiveLength) {
            fail(error(wrongLength, QStringLiteral("the archive's length differs from the feed's")));
            return;
        }
        if (!isValidEd25519Signature(configuration.publicKey, bytes, m_item.signature)) {
            fail(error(badSignature, QStringLiteral("the archive's signature is not valid")));
            return;
        }
        // Zero is refused as well, so a release equal to the running version is not installed over
        // it.
        if (compareVersionStrings(m_item.version, configuration.runningVersion) <= 0) {
            fail(
                error(versionNotHigher, QStringLiteral("the release is not newer than the running version")));
            return;
        }
        m_delegate->willExtractUpdate(m_item);
        m_driver.showDownloadDidStartExtractingUpdate();
        // Beside the installed tree, so that it can be swapped in by renaming. Folders that an
        // earlier, interrupted update left there go first.
        const QString parent = QFileInfo(m_installation.prefix).absolutePath();
        // For the prefix "/opt/app" the parent is "/opt" and the staging folder becomes something
        // like "/opt/.app.update-a1B2c3".
        const QString stagingPrefix =
            QLatin1Char('.') + QFileInfo(m_installation.prefix).fileName() + QStringLiteral(".update-");
        QDir parentDir(parent);
        // Hidden is needed because the names start with a dot, and NoSymLinks leaves links with a
        // matching name alone. The sweep must come before the new staging folder is made, since
        // that one matches the pattern too.
        for (const QString& stale : parentDir.entryList({stagingPrefix + QLatin1Char('*')},
                                                        QDir::Dirs | QDir::Hidden | QDir::NoSymLinks))
            QDir(parentDir.filePath(stale)).removeRecursively();
        m_stagingFolder = makePrivateFolder(parent, stagingPrefix);
        // A subfolder, so that the tree to be swapped in does not carry the 0700 mode of the
        // staging folder around it.
        const QString tree = m_stagingFolder + QStringLiteral("/tree");
        // The empty test comes first: without a staging folder, `tree` would be "/tree" at the
        // file system's root, and mkdir() must not be tried there.
        if (m_stagingFolder.isEmpty() || !QDir().mkdir(tree)) {
            fail(error(extractionFailed, QStringLiteral("no folder to unpack the update into")));
            return;
        }
        // Unpacked on a thread of its own, so that the panel keeps drawing; its progress comes
        // back to the main thread.
        m_extractor.reset(QThread::create([this, archivePath = archive.fileName(), tree] {
            // Both paths are captured by value, and the refusal is the one member the thread
            // writes. The driver is reached through a queued call, which Qt drops if the session
            // has been deleted by then.
            m_extractionRefusal = UpdateArchiveExtractor::extract(archivePath, tree, [this](double fraction) {
                QMetaObject::invokeMethod(
                    this, [this, fraction] { m_driver.showExtractionReceivedProgress(fraction); },
                    Qt::QueuedConnection);
            });
        }));
        // With `this` as context the slot runs on the session's thread and not on the one that
        // just ended, so finishExtraction() may touch the panels. Connected before start(), so a
        // very short run cannot be missed.
        connect(m_extractor.get(), &QThread::finished, this, [this, tree] { finishExtraction(tree); });
        m_extractor->start();
    }

    void finishExtraction(const QString& tree) {
        // The download's cancel callback still works during unpacking, so the session may have
        // ended before this signal arrives.
        if (m_finished)
            return;
        if (m_extractionRefusal) {
            qCWarning(lcUpdates, "Refused the update archive: %s", qPrintable(*m_extractionRefusal));
            fail(error(extractionFailed, *m_extractionRefusal));
            return;
        }
        // Checked before the user is asked, so that an archive without a runnable program does not
        // reach the swap.
        const QFileInfo program(UpdateInstallation::executableInTree(tree));
        if (!program.isFile() || !program.isExecutable()) {
            fail(error(extractionFailed, QStringLiteral("the archive holds no program")));
            return;
        }
        m_delegate->didExtractUpdate(m_item);
        m_driver.showReadyToInstallAndRelaunch(guarded<Choice>([this](Choice choice) {
            if (choice == Choice::install)
                install();
            else
                dismiss();
        }));
    }

    // Called once the user has accepted the unpacked release. Up to replaceWith() a failure leaves
    // the installed tree as it was; after it the update counts as installed, whatever becomes of
    // the relaunch.
    void install() {
        m_delegate->willInstallUpdate(m_item);
        // The swap needs no quit first, so there is nothing to retry.
        constexpr bool applicationTerminated = true;
        m_driver.showInstallingUpdate(applicationTerminated, {});
        // The tree may have changed since the download began; look again.
        const auto& configuration = m_engine.m_configuration;
        const UpdateInstallation now =
            configuration.installation ? configuration.installation() : UpdateInstallation{};
        // The staging folder was made beside the earlier prefix, so a prefix that differs now ends
        // the session instead of swapping the wrong tree.
        if (!now.canUpdateInPlace() || now.prefix != m_installation.prefix) {
            fail(error(systemInstallation, QStringLiteral("the installation changed during the update")));
            return;
        }
        if (const auto problem = m_installation.replaceWith(m_stagingFolder + QStringLiteral("/tree"))) {
            qCWarning(lcUpdates, "Could not install the update: %s", qPrintable(*problem));
            fail(error(installFailed, *problem));
            return;
        }
        qCInfo(lcUpdates, "Installed version %s", qPrintable(m_item.version));
        m_delegate->willRelaunchApplication();
        const QString program = UpdateInstallation::executableInTree(m_installation.prefix);
        // A missing launch callback counts as a failed start.
        const bool relaunched = configuration.launch &&
                                configuration.launch(program, UpdateEngineConfiguration::relaunchArguments());
        // Not a session error, as the new version is already in place: the driver gets `false`,
        // the session ends without an error and this process keeps running.
        if (!relaunched)
            qCWarning(lcUpdates, "Could not start the updated program");
        m_driver.showUpdateInstalledAndRelaunched(relaunched, guarded([] {}));
        // Copied before finish(), which calls out to the delegate. Quitting comes last, so the
        // folders are removed and the owner has heard the outcome first.
        auto quit = configuration.quit;
        finish(std::nullopt);
        if (relaunched && quit)
            quit();
    }

    void cancel() {
        // Stops the transfer before the driver and delegate are called, so that no more data is
        // reported to a panel that is being dismissed.
        abortTransfer();
        fail(error(cancelled, QStringLiteral("cancelled")), ErrorPanel::skipped);
    }

    // Declining is not an error: the delegate gets no didAbortWithError() and the cycle finishes
    // without one.
    void dismiss() {
        m_driver.dismissUpdateInstallation();
        finish(std::nullopt);
    }

    void finishWithoutUpdate() {
        const UpdateError noUpdate{UpdateError::updaterDomain, UpdateError::noUpdateCode,
                                   QStringLiteral("no update")};
        // The delegate hears this for every kind of check, the driver only when panels are in use.
        // The cycle still ends with the "no update" error as its outcome, which lets the owner
        // tell it from a found update.
        m_delegate->didNotFindUpdate();
        if (userDriven()) {
            m_driver.showUpdateNotFound(noUpdate, guarded([] {}));
            m_driver.dismissUpdateInstallation();
        }
        finish(noUpdate);
    }

    // Every session that does not reach the installation ends with the driver dismissing it, so
    // that no panel stays behind in a progress state.
    void fail(const UpdateError& failure, ErrorPanel panel = ErrorPanel::shown) {
        // Callers return straight after fail(): only finish() ignores a second call, so failing
        // twice would notify the driver and the delegate twice.
        qCWarning(lcUpdates, "Update session ended: %s", qPrintable(failure.description));
        if (userDriven()) {
            if (panel == ErrorPanel::shown)
                m_driver.showUpdaterError(failure, guarded([this] { m_driver.dismissUpdateInstallation(); }));
            else
                m_driver.dismissUpdateInstallation();
        }
        m_delegate->didAbortWithError(failure);
        finish(failure);
    }

    // The first outcome wins. Setting m_finished before anything else also turns every guarded
    // callback still held by the driver into a no-op.
    void finish(const std::optional<UpdateError>& outcome) {
        if (m_finished)
            return;
        m_finished = true;
        abortTransfer();
        // The download and the unpacked tree go now, unless the unpacking still runs (then when
        // the session goes).
        if (!m_extractor || m_extractor->isFinished()) {
            for (QString* folder : {&m_workFolder, &m_stagingFolder}) {
                if (!folder->isEmpty())
                    QDir(*folder).removeRecursively();
                // Cleared so that the destructor does not remove the same path again.
                folder->clear();
            }
        }
        // Taken into locals so that the last call needs nothing from a session that has already
        // given up its place.
        UpdaterDelegate* delegate = m_delegate;
        const CheckKind kind = m_kind;
        UpdateEngine& engine = m_engine;
        // Before the delegate's callback, so that an owner may begin another check from inside
        // didFinishUpdateCycle() without being told the engine is busy.
        engine.endSession(); // this session is deleted later, not now
        delegate->didFinishUpdateCycle(kind, outcome);
    }

    void abortTransfer() {
        if (m_reply) {
            // abort() emits finished() at once. Clearing the member and disconnecting first keeps
            // that signal from reaching fetch()'s handler, which would report a failure for a
            // transfer given up on purpose.
            QNetworkReply* reply = m_reply;
            m_reply = nullptr;
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }

    // GETs `url` into `file` (or memory), at most `limit` bytes, with the stall time-out.
    void fetch(const QUrl& url, qint64 limit, QFile* file,
               std::function<void(std::optional<UpdateError>, const QByteArray&)> done) {
        QNetworkRequest request(url);
        // With this policy each redirect waits until redirectAllowed() is emitted, which gives the
        // handler below the chance to check its target.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);
        request.setMaximumRedirectsAllowed(5);
        // Rounded up to whole milliseconds: 30 gives 30000, and 0.0001 gives 1 instead of 0, which
        // Qt takes as no time-out.
        request.setTransferTimeout(int(std::ceil(m_engine.m_configuration.stallTimeoutSeconds * 1000)));
        // Skips any cache, so an old copy of the feed cannot hide a new release.
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        QNetworkReply* reply = m_engine.m_network->get(request);
        m_reply = reply;
        // The handlers run after fetch() has returned, so what they have in common lives in shared
        // pointers.
        auto body = std::make_shared<QByteArray>();
        auto received = std::make_shared<qint64>(0);
        auto tooLong = std::make_shared<bool>(false);
        auto refusedRedirect = std::make_shared<bool>(false);
        connect(reply, &QNetworkReply::redirected, this, [reply, refusedRedirect](const QUrl& target) {
            if (UpdateFeed::isAllowedURL(target)) {
                Q_EMIT reply->redirectAllowed();
            } else {
                *refusedRedirect = true;
                // Aborting leads to the finished handler, where the flag tells the real reason.
                reply->abort();
            }
        });
        connect(reply, &QNetworkReply::readyRead, this, [this, reply, file, limit, body, received, tooLong] {
            const QByteArray chunk = reply->readAll();
            *received += chunk.size();
            // Tested before the chunk is stored. With a limit of 1000, chunks of 600 and 500 make
            // 1100, so the second is dropped and the transfer ends; exactly 1000 passes.
            if (*received > limit) {
                *tooLong = true;
                reply->abort();
                return;
            }
            if (file)
                file->write(chunk);
            else
                body->append(chunk);
            // Only the archive has a progress display; the feed arrives silently.
            if (file)
                m_driver.showDownloadDidReceiveData(quint64(chunk.size()));
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, done, body, tooLong, refusedRedirect] {
            if (m_reply != reply)
                return;
            // Cleared before `done`, which can start the next fetch() if the driver answers at
            // once; clearing it afterwards would lose track of the new reply.
            m_reply = nullptr;
            reply->deleteLater();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // Both flags come before the general test, because our own abort() leaves
            // OperationCanceledError in the reply and would read as a time-out.
            if (*tooLong) {
                done(error(wrongLength, QStringLiteral("the server sent more bytes than announced")), {});
                return;
            }
            if (*refusedRedirect) {
                done(error(downloadFailed, QStringLiteral("refused a redirect that is not https")), {});
                return;
            }
            // Only status 200 counts; other success codes such as 204 or 206 are failures here
            // too.
            if (reply->error() != QNetworkReply::NoError || status != 200) {
                // Qt reports an expired transfer time-out as a cancelled operation. A cancel by
                // the user does not arrive here, since abortTransfer() has disconnected the
                // handler.
                const bool timedOut = reply->error() == QNetworkReply::OperationCanceledError ||
                                      reply->error() == QNetworkReply::TimeoutError;
                done(error(downloadFailed, timedOut ? QStringLiteral("timed_out: the server stopped sending")
                                                    : QStringLiteral("HTTP status %1, network error %2")
                                                          .arg(status)
                                                          .arg(int(reply->error()))),
                     {});
                return;
            }
            // For a download into a file the body is empty; the bytes are in the file.
            done(std::nullopt, *body);
        });
    }

    UpdateEngine& m_engine;
    UpdateUserDriver& m_driver;
    UpdaterDelegate* m_delegate;
    CheckKind m_kind;
    UpdateFeedItem m_item;
    // As it was when the download began; install() compares a fresh look with it.
    UpdateInstallation m_installation;
    // Empty while there is no folder to remove; the same holds for the staging folder.
    QString m_workFolder;
    QString m_stagingFolder;
    std::unique_ptr<QFile> m_archive;
    // The running transfer, or null. Released through deleteLater(), as it may be in the middle of
    // emitting a signal.
    QNetworkReply* m_reply = nullptr;
    std::unique_ptr<QThread> m_extractor;
    // Written by the extraction thread before it finishes, read after.
    std::optional<QString> m_extractionRefusal;
    bool m_finished = false;
};

// One owner's view of the engine.
class UpdateEngine::Handle final : public Updater {
public:
    Handle(UpdateEngine& engine, UpdateUserDriver& driver, UpdaterDelegate& delegate)
        : m_engine(&engine), m_driver(driver), m_delegate(delegate) {}
    // The session goes on without its owner. Only the delegate is replaced, so the driver must
    // stay alive until the session has ended.
    ~Handle() override {
        if (m_engine && m_engine->m_session && m_engine->m_session->belongsTo(m_delegate))
            m_engine->m_session->detachOwner();
    }
    bool start() override { return m_engine != nullptr; }
    // Also true while another owner's session runs, since the engine has one slot for all handles.
    bool sessionInProgress() const override { return m_engine && m_engine->sessionInProgress(); }
    void checkForUpdateInformation() override { begin(CheckKind::updateInformation); }
    void checkForUpdates() override { begin(CheckKind::updates); }
    void checkForUpdatesInBackground() override { begin(CheckKind::updatesInBackground); }

private:
    void begin(CheckKind kind) {
        // Once the engine is gone a check does nothing, and the delegate is not called.
        if (m_engine)
            m_engine->begin(m_driver, m_delegate, kind);
    }

    // Becomes null when the engine is destroyed, so a handle may outlive it.
    QPointer<UpdateEngine> m_engine;
    UpdateUserDriver& m_driver;
    UpdaterDelegate& m_delegate;
};

UpdateEngine::UpdateEngine(UpdateEngineConfiguration configuration, QObject* parent)
    : QObject(parent), m_configuration(std::move(configuration)),
      m_network(std::make_unique<QNetworkAccessManager>()) {
    m_network->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

UpdateEngine::~UpdateEngine() {
    // Ends the session explicitly while the network manager and the configuration it refers to
    // still exist.
    m_session.reset();
}

// The handle borrows both references; the caller owns it and keeps driver and delegate alive.
std::unique_ptr<Updater> UpdateEngine::makeUpdater(UpdateUserDriver& driver, UpdaterDelegate& delegate) {
    return std::make_unique<Handle>(*this, driver, delegate);
}

void UpdateEngine::begin(UpdateUserDriver& driver, UpdaterDelegate& delegate,
                         UpdaterDelegate::CheckKind kind) {
    if (m_session) {
        // One session at a time: the second asker hears "busy" and nothing else changes.
        const UpdateError busyError = error(busy, QStringLiteral("another update session is running"));
        // Both calls come before begin() returns, so the delegate has to cope with being called
        // from inside its own request. The driver hears nothing.
        delegate.didAbortWithError(busyError);
        delegate.didFinishUpdateCycle(kind, busyError);
        return;
    }
    // Stored before run(), which can fail at once and end the session through endSession();
    // m_session may therefore be null again when run() returns.
    m_session = std::make_unique<Session>(*this, driver, delegate, kind);
    m_session->run();
}

void UpdateEngine::endSession() {
    if (m_session)
        m_session.release()->deleteLater();
}

} // namespace zelko
