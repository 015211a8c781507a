#pragma once

#include "updates/SoftwareUpdateViewModel.h"
#include "updates/engine/UpdateInstallation.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace zelko {

class Pasteboard;
class SettingsToastCenter;
class UrlOpener;

// The About section: the program's identity, the state of the update checks with the found
// release's changelog, and the support contact. It owns its own SoftwareUpdateViewModel and
// turns its failures into error toasts. Main thread.
class AboutSettingsView final : public QObject {
    Q_OBJECT
    Q_PROPERTY(zelko::SoftwareUpdateViewModel* updater READ updater CONSTANT)
    Q_PROPERTY(QString statusTint READ statusTint NOTIFY stateChanged)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY stateChanged)
    Q_PROPERTY(bool showsCheckButton READ showsCheckButton NOTIFY stateChanged)
    Q_PROPERTY(QString checkButtonTitle READ checkButtonTitle NOTIFY stateChanged)
    Q_PROPERTY(bool showsUpdateNowButton READ showsUpdateNowButton NOTIFY stateChanged)
    Q_PROPERTY(bool buttonsEnabled READ buttonsEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool showsAvailableRow READ showsAvailableRow NOTIFY stateChanged)
    Q_PROPERTY(bool showsChangelog READ showsChangelog NOTIFY stateChanged)
    Q_PROPERTY(QString changelogSummary READ changelogSummary NOTIFY stateChanged)
    Q_PROPERTY(QString changelogBody READ changelogBody NOTIFY stateChanged)
    Q_PROPERTY(bool hasChangelogLink READ hasChangelogLink NOTIFY stateChanged)
    Q_PROPERTY(bool isChangelogExpanded READ isChangelogExpanded NOTIFY changelogExpandedChanged)
    Q_PROPERTY(QString distribution READ distribution CONSTANT)
    Q_PROPERTY(QString packageManagerNote READ packageManagerNote CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)
    Q_PROPERTY(QString supportStatusMessage READ supportStatusMessage NOTIFY supportStatusChanged)
public:
    static inline const QString supportAddress = QStringLiteral("support@zelko.app");
    static constexpr double errorToastDuration = 7;
    static constexpr double changelogToastDuration = 5;
    static constexpr double noMailToastDuration = 7;

    struct Dependencies {
        std::unique_ptr<SoftwareUpdateViewModel> updater;
        SettingsToastCenter& toastCenter;
        UrlOpener& urlOpener;
        Pasteboard& pasteboard;
        // Where this copy is installed: only a tree of its own updates itself.
        UpdateInstallation::Kind installation = UpdateInstallation::Kind::UserTree;
    };

    explicit AboutSettingsView(Dependencies dependencies, QObject* parent = nullptr);
    ~AboutSettingsView() override;

    SoftwareUpdateViewModel* updater() const { return m_updater.get(); }

    // "blue" while checking, "orange" with an update, else "green".
    QString statusTint() const;
    QString badgeText() const;
    bool showsCheckButton() const;
    QString checkButtonTitle() const;
    bool showsUpdateNowButton() const;
    bool buttonsEnabled() const;
    bool showsAvailableRow() const;
    bool showsChangelog() const;
    QString changelogSummary() const;
    // The notes without their title line, else their summary.
    QString changelogBody() const;
    bool hasChangelogLink() const;
    bool isChangelogExpanded() const { return m_isChangelogExpanded; }
    QString distribution() const;
    // For a copy that does not update itself: where its updates come from; else empty.
    QString packageManagerNote() const;
    QString supportEmail() const { return supportAddress; }
    QString supportStatusMessage() const { return m_supportStatusMessage; }

    // The section came on screen: the first time, a check starts.
    Q_INVOKABLE void handleAppear();
    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void updateNow();
    Q_INVOKABLE void toggleChangelog();
    // Only http and https links are opened; anything else, or a refusal, is the error toast.
    Q_INVOKABLE void openFullChangelog();
    Q_INVOKABLE void sendFeedback();
    Q_INVOKABLE void copyAddress();

Q_SIGNALS:
    void stateChanged();
    void changelogExpandedChanged();
    void supportStatusChanged();

private:
    void handleUpdaterChange();
    void copyAddressWithMessage(const std::optional<QString>& message);
    void showChangelogFailure();

    Dependencies m_dependencies;
    std::unique_ptr<SoftwareUpdateViewModel> m_updater;
    bool m_isChangelogExpanded = false;
    std::optional<QString> m_shownLatestVersion;
    std::optional<QString> m_shownErrorMessage;
    QString m_supportStatusMessage;
};

} // namespace zelko
