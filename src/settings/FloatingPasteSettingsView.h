#pragma once

#include "foundation/Scheduler.h"
#include "settings/IntegerSettingRange.h"
#include "settings/SettingsNewFeatureState.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace zelko {

class UserDefaults;

// The Floating Paste pane: on/off, how long the floating window stays, and whether Esc closes
// it. Each row shows a new-feature dot until it has been on screen for a moment. The readers
// read the keys on every copy and key press, so a change applies at once. Main thread only.
class FloatingPasteSettingsView final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool floatingPasteEnabled READ floatingPasteEnabled WRITE setFloatingPasteEnabled NOTIFY
                   settingsChanged)
    Q_PROPERTY(int visibleSeconds READ visibleSeconds NOTIFY settingsChanged)
    Q_PROPERTY(
        bool dismissesWithEscape READ dismissesWithEscape WRITE setDismissesWithEscape NOTIFY settingsChanged)
    Q_PROPERTY(int newFeatureRevision READ newFeatureRevision NOTIFY newFeatureRevisionChanged)
    Q_PROPERTY(bool appeared READ appeared NOTIFY appearedChanged)
public:
    static const IntegerSettingRange visibleTime;
    static inline const QString enabledKey = QStringLiteral("floatingPasteEnabled");
    static inline const QString dismissesWithEscapeKey = QStringLiteral("floatingPasteDismissesWithEscape");
    // How long a row's dot stays before its feature counts as seen.
    static constexpr double markReadDelay = 1.2;

    FloatingPasteSettingsView(UserDefaults& defaults, SettingsNewFeatureState& newFeatures,
                              Scheduler& scheduler, QObject* parent = nullptr);
    // A dot still waiting goes with the pane: its feature counts as seen.
    ~FloatingPasteSettingsView() override;

    bool floatingPasteEnabled() const;
    void setFloatingPasteEnabled(bool enabled);
    // Clamped into 1…60 s, as the floating window reads it.
    int visibleSeconds() const;
    bool dismissesWithEscape() const;
    void setDismissesWithEscape(bool value);
    bool appeared() const { return m_appeared; }
    int newFeatureRevision() const { return m_newFeatureRevision; }

    // Whether a row's feature (its raw value, "floatingPasteVisibleTime") still shows its dot;
    // `revision` only ties bindings to changes.
    Q_INVOKABLE bool isNew(const QString& feature, int revision = 0) const;
    // The row's dot came on screen: its feature is marked read a moment later.
    Q_INVOKABLE void dotShown(const QString& feature);
    // The dot left the screen before that: the feature is marked read at once.
    Q_INVOKABLE void dotHidden(const QString& feature);
    bool isMarkingRead(SettingsNewFeature feature) const { return m_markReadTimers.contains(feature); }

    Q_INVOKABLE void handleAppear();
    Q_INVOKABLE void setVisibleSecondsSliderValue(double value);

Q_SIGNALS:
    void settingsChanged();
    void newFeatureRevisionChanged();
    void appearedChanged();

private:
    // Only the three row features; the section's own feature belongs to the sidebar.
    static std::optional<SettingsNewFeature> rowFeature(const QString& rawValue);
    void markRead(SettingsNewFeature feature);

    UserDefaults& m_defaults;
    QPointer<SettingsNewFeatureState> m_newFeatures;
    Scheduler& m_scheduler;
    QHash<SettingsNewFeature, TimerId> m_markReadTimers;
    int m_newFeatureRevision = 0;
    bool m_appeared = false;
};

} // namespace zelko
