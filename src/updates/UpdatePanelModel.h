#pragma once

#include "updates/UpdateReleaseNotes.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace zelko {

// What the update panel shows: the step, its line and progress, and two buttons. Every state is
// set whole; the view draws it and runs the actions. Main thread.
class UpdatePanelModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString phase READ phaseName NOTIFY changed)
    Q_PROPERTY(QString message READ messageText NOTIFY changed)
    Q_PROPERTY(QVariant progress READ progressValue NOTIFY changed)
    Q_PROPERTY(QString primaryButtonTitle READ primaryTitle NOTIFY changed)
    Q_PROPERTY(bool primaryButtonEnabled READ isPrimaryEnabled NOTIFY changed)
    Q_PROPERTY(QString secondaryButtonTitle READ secondaryTitle NOTIFY changed)
    Q_PROPERTY(bool secondaryButtonEnabled READ isSecondaryEnabled NOTIFY changed)
    // What the view draws of the release, worked out here.
    Q_PROPERTY(bool showsCurrentVersion READ showsCurrentVersion NOTIFY changed)
    Q_PROPERTY(QString currentVersion READ currentVersion NOTIFY changed)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY changed)
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
    Q_PROPERTY(QString fallbackText READ fallbackText NOTIFY changed)
    Q_PROPERTY(QString phaseTitle READ phaseTitleText NOTIFY changed)
    Q_PROPERTY(QString phaseSymbol READ phaseSymbolName NOTIFY changed)
    Q_PROPERTY(bool primaryShowsProgress READ primaryShowsProgress NOTIFY changed)
public:
    enum class Phase { available, downloading, extracting, installing, readyToRestart, error };
    using Action = std::function<void()>;

    struct State {
        std::optional<UpdateReleaseInfo> release;
        Phase phase = Phase::available;
        std::optional<QString> message;
        std::optional<double> progress;
        std::optional<QString> primaryButtonTitle;
        bool primaryButtonEnabled = true;
        std::optional<QString> secondaryButtonTitle;
        bool secondaryButtonEnabled = true;
        Action primaryAction;
        Action secondaryAction;
    };

    using QObject::QObject;

    const State& state() const { return m_state; }
    // Replaces every field and the two actions at once, and announces the change.
    void setState(State state);

    // The view's buttons: each runs its action only while enabled.
    Q_INVOKABLE void pressPrimary();
    Q_INVOKABLE void pressSecondary();

    static QString phaseName(Phase phase);
    // The phase's title, looked up now, and its symbol.
    static QString phaseTitle(Phase phase);
    static QString phaseSymbol(Phase phase);
    // Whether the primary button shows progress in this phase.
    static bool showsProgress(Phase phase);

    QString phaseName() const { return phaseName(m_state.phase); }
    QString messageText() const { return m_state.message.value_or(QString()); }
    QVariant progressValue() const { return m_state.progress ? QVariant(*m_state.progress) : QVariant(); }
    QString primaryTitle() const { return m_state.primaryButtonTitle.value_or(QString()); }
    bool isPrimaryEnabled() const { return m_state.primaryButtonEnabled; }
    QString secondaryTitle() const { return m_state.secondaryButtonTitle.value_or(QString()); }
    bool isSecondaryEnabled() const { return m_state.secondaryButtonEnabled; }

    // The version line: "current -> latest" with a release outside the ready-to-restart step,
    // else the latest version alone (the program's own without a release).
    bool showsCurrentVersion() const;
    QString currentVersion() const;
    QString latestVersion() const;
    // Each section as {id, title, kind, items}.
    QVariantList sections() const;
    // Without sections: the notes' summary, else "This update is ready to install.".
    QString fallbackText() const;
    QString phaseTitleText() const { return phaseTitle(m_state.phase); }
    QString phaseSymbolName() const { return phaseSymbol(m_state.phase); }
    bool primaryShowsProgress() const { return showsProgress(m_state.phase); }

Q_SIGNALS:
    void changed();

private:
    State m_state;
};

} // namespace zelko
