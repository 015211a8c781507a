/*
 * Derives what the About section shows from one SoftwareUpdateViewModel and carries out the
 * section's actions. The updater's changed() signal reaches handleUpdaterChange(), which checks
 * the version and error against the last ones seen and then emits stateChanged(), so that the
 * getters are read afresh; they keep no copies of their own. User actions go the other way, to the
 * updater, the URL opener or the pasteboard.
 */
#include "updates/AboutSettingsView.h"

#include "foundation/AppLocaleState.h"
#include "platform/Pasteboard.h"
#include "platform/UrlOpener.h"
#include "settings/SettingsErrorText.h"
#include "settings/SettingsToastCenter.h"

#include <QUrlQuery>

namespace zelko {

// m_dependencies is declared before m_updater, so the whole struct is moved in first and the
// updater is then taken out of it. After that m_dependencies.updater is null, and code here must
// go through m_updater.
AboutSettingsView::AboutSettingsView(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies)), m_updater(std::move(m_dependencies.updater)) {
    connect(m_updater.get(), &SoftwareUpdateViewModel::changed, this,
            &AboutSettingsView::handleUpdaterChange);
}

AboutSettingsView::~AboutSettingsView() = default;

void AboutSettingsView::handleUpdaterChange() {
    // The changelog folds only when the version differs. A repeated check that finds the same
    // version leaves it open, because the view model keeps latestVersion() while it checks.
    if (m_updater->latestVersion() != m_shownLatestVersion) {
        m_shownLatestVersion = m_updater->latestVersion();
        if (m_isChangelogExpanded) {
            m_isChangelogExpanded = false;
            Q_EMIT changelogExpandedChanged();
        }
    }
    const auto& error = m_updater->errorMessage();
    // Compared as optionals, so one failure gives one toast however often changed() fires. A new
    // check clears the error and emits, which resets the stored copy, so the same failure text is
    // shown again if that check fails too.
    if (error != m_shownErrorMessage) {
        m_shownErrorMessage = error;
        if (error)
            m_dependencies.toastCenter.show(settingsErrorText(*error, SettingsErrorContext::Updates),
                                            SettingsToastStyle::Error, errorToastDuration);
    }
    Q_EMIT stateChanged();
}

QString AboutSettingsView::statusTint() const {
    // Checking is tested first because updateAvailable() keeps its earlier answer during a new
    // check; the tint would otherwise stay orange.
    if (m_updater->isChecking())
        return QStringLiteral("blue");
    return m_updater->updateAvailable() ? QStringLiteral("orange") : QStringLiteral("green");
}

QString AboutSettingsView::badgeText() const {
    if (m_updater->isChecking())
        return appLocalizedString(QStringLiteral("CHECKING"));
    return appLocalizedString(m_updater->updateAvailable() ? QStringLiteral("UPDATE")
                                                           : QStringLiteral("LATEST"));
}

bool AboutSettingsView::showsCheckButton() const {
    // With an update known, the button is hidden while idle but returns during a check, when
    // updateAvailable() and isChecking() are both true, so that "Checking..." can be seen.
    return !m_updater->updateAvailable() || m_updater->isChecking();
}

QString AboutSettingsView::checkButtonTitle() const {
    return m_updater->isChecking() ? appLocalizedString(QStringLiteral("Checking..."))
                                   : appLocalizedString(QStringLiteral("Check for Updates"));
}

bool AboutSettingsView::showsUpdateNowButton() const {
    return m_updater->updateAvailable();
}

bool AboutSettingsView::buttonsEnabled() const {
    return !m_updater->isChecking();
}

bool AboutSettingsView::showsAvailableRow() const {
    return m_updater->latestVersion() && m_updater->updateAvailable();
}

bool AboutSettingsView::showsChangelog() const {
    return m_updater->releaseNotes() && m_updater->updateAvailable();
}

QString AboutSettingsView::changelogSummary() const {
    return m_updater->releaseNotes() ? m_updater->releaseNotes()->summary : QString();
}

QString AboutSettingsView::changelogBody() const {
    const auto& notes = m_updater->releaseNotes();
    if (!notes)
        return {};
    const QString body = UpdateReleaseNotes::bodyText(*notes, m_updater->latestVersion());
    return body.isEmpty() ? notes->summary : body;
}

bool AboutSettingsView::hasChangelogLink() const {
    const auto& notes = m_updater->releaseNotes();
    return notes && notes->externalURL;
}

QString AboutSettingsView::distribution() const {
    // Foreign installations fall under DIRECT too; packageManagerNote() is what tells them apart
    // from UserTree.
    return m_dependencies.installation == UpdateInstallation::Kind::System
               ? appLocalizedString(QStringLiteral("PACKAGE"))
               : appLocalizedString(QStringLiteral("DIRECT"));
}

QString AboutSettingsView::packageManagerNote() const {
    switch (m_dependencies.installation) {
    case UpdateInstallation::Kind::UserTree:
        break;
    case UpdateInstallation::Kind::System:
        return appLocalizedString(
            QStringLiteral("This copy of Zelko is installed by your system. Updates come from "
                           "your system's package manager."));
    case UpdateInstallation::Kind::Foreign:
        return appLocalizedString(
            QStringLiteral("This copy of Zelko can't update itself. Install it into a folder of "
                           "its own to get updates."));
    }
    return {};
}

void AboutSettingsView::handleAppear() {
    if (m_updater->didLoadInitialState)
        return;
    m_updater->didLoadInitialState = true;
    m_updater->checkForUpdates();
}

void AboutSettingsView::checkForUpdates() {
    m_updater->checkForUpdates();
}

void AboutSettingsView::updateNow() {
    m_updater->showUpdatePanel();
}

void AboutSettingsView::toggleChangelog() {
    m_isChangelogExpanded = !m_isChangelogExpanded;
    Q_EMIT changelogExpandedChanged();
}

void AboutSettingsView::showChangelogFailure() {
    m_dependencies.toastCenter.show(
        appLocalizedString(QStringLiteral("We couldn't open the changelog. Please try again.")),
        SettingsToastStyle::Error, changelogToastDuration);
}

void AboutSettingsView::openFullChangelog() {
    const auto& notes = m_updater->releaseNotes();
    // A release without a link ends quietly; a link that is present but unusable, such as one with
    // an ftp scheme, gets the toast.
    if (!notes || !notes->externalURL)
        return;
    const QUrl& url = *notes->externalURL;
    // The link comes from the feed: only web pages are opened.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        showChangelogFailure();
        return;
    }
    // The opener can refuse at once by returning false or report through the callback. QPointer
    // becomes null when this object is destroyed, so a callback that comes after that does
    // nothing.
    if (!m_dependencies.urlOpener.openUrl(url, [self = QPointer<AboutSettingsView>(this)] {
            if (self)
                self->showChangelogFailure();
        }))
        showChangelogFailure();
}

void AboutSettingsView::sendFeedback() {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(supportAddress);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Zelko Feedback"));
    url.setQuery(query);
    // Shared by the immediate refusal and the opener's callback. It passes nullopt so that the
    // status text is emptied and the toast alone explains the copy.
    const auto fallback = [self = QPointer<AboutSettingsView>(this)] {
        if (!self)
            return;
        self->copyAddressWithMessage(std::nullopt);
        self->m_dependencies.toastCenter.show(
            appLocalizedString(
                QStringLiteral("No email app is available. We copied the support address for you.")),
            SettingsToastStyle::Info, noMailToastDuration);
    };
    if (!url.isValid() || !m_dependencies.urlOpener.openUrl(url, fallback)) {
        fallback();
        return;
    }
    // Reached when the opener accepted the request: an older "Email copied." should not linger
    // after it.
    m_supportStatusMessage.clear();
    Q_EMIT supportStatusChanged();
}

void AboutSettingsView::copyAddress() {
    copyAddressWithMessage(appLocalizedString(QStringLiteral("Email copied.")));
}

void AboutSettingsView::copyAddressWithMessage(const std::optional<QString>& message) {
    m_dependencies.pasteboard.clearContents();
    m_dependencies.pasteboard.setString(supportAddress);
    m_supportStatusMessage = message.value_or(QString());
    Q_EMIT supportStatusChanged();
}

} // namespace zelko
