/*
 * Holds the state of the update panel and derives from it what the view draws. A new state comes
 * in through setState, whose one signal makes the view read its properties again; button presses
 * go back out through the actions stored in that state. Texts and release details are worked out
 * on each read, so nothing derived has to be kept in step with the state.
 */
#include "updates/UpdatePanelModel.h"

#include "foundation/AppLocaleState.h"
#include "platform/AppIdentity.h"

namespace zelko {

void UpdatePanelModel::setState(State state) {
    // The state is in place before the signal, so whoever reads the model in answer to it sees the
    // new values. Equal states are not filtered out: each call announces a change.
    m_state = std::move(state);
    Q_EMIT changed();
}

void UpdatePanelModel::pressPrimary() {
    // Both tests are needed: a state may leave its button enabled, which is the default, without
    // giving an action, and calling an empty std::function throws.
    if (m_state.primaryButtonEnabled && m_state.primaryAction) {
        const Action action = m_state.primaryAction; // the action may replace the state
        action();
    }
}

void UpdatePanelModel::pressSecondary() {
    if (m_state.secondaryButtonEnabled && m_state.secondaryAction) {
        // Copied for the same reason as in pressPrimary: setState would otherwise destroy the
        // function while it is still running.
        const Action action = m_state.secondaryAction;
        action();
    }
}

// The error case leaves the switch and shares the final return, so a value outside the enumerators
// also gets a name. With no default label, compilers that check enum switches can report a phase
// added later.
QString UpdatePanelModel::phaseName(Phase phase) {
    switch (phase) {
    case Phase::available:
        return QStringLiteral("available");
    case Phase::downloading:
        return QStringLiteral("downloading");
    case Phase::extracting:
        return QStringLiteral("extracting");
    case Phase::installing:
        return QStringLiteral("installing");
    case Phase::readyToRestart:
        return QStringLiteral("readyToRestart");
    case Phase::error:
        break;
    }
    return QStringLiteral("error");
}

QString UpdatePanelModel::phaseTitle(Phase phase) {
    switch (phase) {
    case Phase::available:
        return appLocalizedString(QStringLiteral("Update Available"));
    case Phase::downloading:
        return appLocalizedString(QStringLiteral("Downloading Update"));
    case Phase::extracting:
        return appLocalizedString(QStringLiteral("Preparing Update"));
    case Phase::installing:
        return appLocalizedString(QStringLiteral("Installing Update"));
    case Phase::readyToRestart:
        return appLocalizedString(QStringLiteral("Update Ready"));
    case Phase::error:
        break;
    }
    return appLocalizedString(QStringLiteral("Update Error"));
}

QString UpdatePanelModel::phaseSymbol(Phase phase) {
    switch (phase) {
    case Phase::available:
        return QStringLiteral("arrow.down.circle.fill");
    case Phase::downloading:
        return QStringLiteral("arrow.down");
    case Phase::extracting:
        return QStringLiteral("shippingbox.fill");
    case Phase::installing:
        return QStringLiteral("gearshape.2.fill");
    case Phase::readyToRestart:
        return QStringLiteral("arrow.clockwise.circle.fill");
    case Phase::error:
        break;
    }
    return QStringLiteral("exclamationmark.triangle.fill");
}

bool UpdatePanelModel::showsProgress(Phase phase) {
    return phase == Phase::downloading || phase == Phase::extracting || phase == Phase::installing;
}

// Going from 3.0 to 3.1, the panel shows both versions while the update is offered or installed,
// but only 3.1 once it waits for the restart.
bool UpdatePanelModel::showsCurrentVersion() const {
    return m_state.release && m_state.phase != Phase::readyToRestart;
}

QString UpdatePanelModel::currentVersion() const {
    return m_state.release ? m_state.release->currentVersion : QString();
}

QString UpdatePanelModel::latestVersion() const {
    if (m_state.release)
        return m_state.release->latestVersion;
    const QString own = AppIdentity::current().version;
    return own.isEmpty() ? QStringLiteral("1.0") : own;
}

// Keeps the order of the notes. The list is empty without a release, without notes, or when the
// notes are only a link; fallbackText then supplies the line to show.
QVariantList UpdatePanelModel::sections() const {
    QVariantList list;
    if (!m_state.release || !m_state.release->releaseNotes)
        return list;
    for (const UpdateReleaseSection& section : m_state.release->releaseNotes->sections)
        list.append(QVariantMap{{QStringLiteral("id"), section.id.toString(QUuid::WithoutBraces)},
                                {QStringLiteral("title"), section.title},
                                {QStringLiteral("kind"), UpdateReleaseSection::rawValue(section.kind)},
                                {QStringLiteral("items"), section.items}});
    return list;
}

QString UpdatePanelModel::fallbackText() const {
    if (m_state.release && m_state.release->releaseNotes)
        return m_state.release->releaseNotes->summary;
    return appLocalizedString(QStringLiteral("This update is ready to install."));
}

} // namespace zelko
