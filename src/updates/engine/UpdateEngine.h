#pragma once

#include "updates/UpdateFramework.h"
#include "updates/engine/UpdateInstallation.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace zelko {

struct UpdateEngineConfiguration {
    QUrl feedURL;
    QByteArray publicKey; // raw 32-byte Ed25519 key; empty: updates are found but never installed
    QString runningVersion;
    // Where the running program is installed; looked at before every installation.
    std::function<UpdateInstallation()> installation;
    // Parent of the private (0700) download folders.
    QString temporaryDirectory;
    // No byte for this long, while connecting or downloading, ends the transfer.
    double stallTimeoutSeconds = 30;
    // Longest feed accepted.
    qint64 maximumFeedBytes = 4 * 1024 * 1024;
    // Starts the installed program (no shell, fixed arguments); false when it could not.
    std::function<bool(const QString& program, const QStringList& arguments)> launch;
    // The shell's quit path (it saves first).
    std::function<void()> quit;

    // The build's feed address and key, the running program and its installation.
    static UpdateEngineConfiguration builtIn(const QString& temporaryDirectory, std::function<void()> quit);
    // The arguments the new program is started with.
    static QStringList relaunchArguments();
    // Starts `program` directly (never through a shell), detached from this process.
    static bool launchDetached(const QString& program, const QStringList& arguments);
};

// Zelko's own updater: reads the feed, picks the newest release above the running one,
// downloads its archive, checks its length and Ed25519 signature, unpacks it safely, swaps it
// in for the installed tree and relaunches. One session at a time for the whole process; each
// owner (the scheduled checks, an About section) gets an Updater handle. Main thread.
class UpdateEngine final : public QObject {
    Q_OBJECT
public:
    explicit UpdateEngine(UpdateEngineConfiguration configuration, QObject* parent = nullptr);
    ~UpdateEngine() override;

    std::unique_ptr<Updater> makeUpdater(UpdateUserDriver& driver, UpdaterDelegate& delegate);
    bool sessionInProgress() const { return m_session != nullptr; }
    const UpdateEngineConfiguration& configuration() const { return m_configuration; }

    // English texts of the engine's errors, for the log and the error mapping.
    static UpdateError error(int code, const QString& description);
    enum ErrorCode {
        busy = 1,
        feedUnavailable = 2,
        feedInvalid = 3,
        notInstallable = 4,
        systemInstallation = 5,
        downloadFailed = 6,
        wrongLength = 7,
        badSignature = 8,
        versionNotHigher = 9,
        extractionFailed = 10,
        installFailed = 11,
        relaunchFailed = 12,
        cancelled = UpdateError::cancelledCode,
    };

private:
    class Session;
    class Handle;
    friend class Handle;
    void begin(UpdateUserDriver& driver, UpdaterDelegate& delegate, UpdaterDelegate::CheckKind kind);
    void endSession();

    UpdateEngineConfiguration m_configuration;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<Session> m_session;
};

} // namespace zelko
