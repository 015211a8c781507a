/*
 * Gathers what an update engine runs with into one value: build-time macros give the feed address
 * and the public key, the running program gives its version, and the caller supplies the temporary
 * folder and the quit callback. The installation and launch entries are callbacks, so that work
 * happens when they are called, not while the configuration is built.
 */
#include "updates/engine/UpdateEngine.h"

#include "platform/AppIdentity.h"

#include <QProcess>
#include <unistd.h>

#ifndef ZELKO_UPDATE_FEED_URL
#define ZELKO_UPDATE_FEED_URL ""
#endif
#ifndef ZELKO_UPDATE_PUBLIC_KEY
#define ZELKO_UPDATE_PUBLIC_KEY ""
#endif

namespace zelko {

UpdateEngineConfiguration UpdateEngineConfiguration::builtIn(const QString& temporaryDirectory,
                                                             std::function<void()> quit) {
    UpdateEngineConfiguration configuration;
    configuration.feedURL = QUrl(QStringLiteral(ZELKO_UPDATE_FEED_URL), QUrl::StrictMode);
    // The macro holds Base64 text while the configuration holds raw bytes. One character outside
    // the Base64 alphabet fails the whole decoding, which leaves an empty key rather than a partly
    // decoded one.
    const auto key = QByteArray::fromBase64Encoding(QByteArrayLiteral(ZELKO_UPDATE_PUBLIC_KEY),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    configuration.publicKey = key ? *key : QByteArray();
    configuration.runningVersion = AppIdentity::current().version;
    configuration.installation = [] { return UpdateInstallation::running(); };
    configuration.temporaryDirectory = temporaryDirectory;
    configuration.launch = &UpdateEngineConfiguration::launchDetached;
    configuration.quit = std::move(quit);
    return configuration;
}

bool UpdateEngineConfiguration::launchDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

QStringList UpdateEngineConfiguration::relaunchArguments() {
    // The pid is read at the call, so the list names whichever process builds it.
    return {QStringLiteral("--relaunched-after"), QString::number(::getpid())};
}

} // namespace zelko
