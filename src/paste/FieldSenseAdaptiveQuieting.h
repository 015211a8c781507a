#pragma once

#include "foundation/Clock.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace zelko {

class UserDefaults;

// What Field Sense has learnt about one application. Times are seconds since 1970.
struct FieldSenseAdaptiveAppState {
    // Ignored opens still inside the learning window, oldest first.
    QList<double> ignoredOpenTimestamps{};
    std::optional<double> quietUntil{};
    std::optional<double> clipboardBoostUntil{};
    std::optional<double> lastBoostedOpenAt{};

    friend bool operator==(const FieldSenseAdaptiveAppState&, const FieldSenseAdaptiveAppState&) = default;
};

using FieldSenseAdaptiveAppStates = QMap<QString, FieldSenseAdaptiveAppState>;

// Field Sense learns, per application, whether its popup is wanted: an application whose popup
// is ignored again and again inside the learning window is quiet for a recovery period; a copy
// made in it boosts it for one window, during which a quiet application may show the popup again
// now and then; touching the popup forgets everything about the application. Kept in the
// settings, so it survives a restart. Main thread only.
class FieldSenseAdaptiveQuieting {
public:
    static inline const QString stateKey = QStringLiteral("fieldSenseAdaptiveAppState");
    static inline const QString ignoredOpenLimitKey = QStringLiteral("fieldSenseAdaptiveIgnoredOpenLimit");
    static inline const QString learningWindowKey = QStringLiteral("fieldSenseAdaptiveLearningWindowSeconds");
    static inline const QString recoveryKey = QStringLiteral("fieldSenseAdaptiveRecoverySeconds");

    FieldSenseAdaptiveQuieting(UserDefaults& defaults, const Clock& clock)
        : m_defaults(defaults), m_clock(clock) {}

    // Bundle identifiers are trimmed by the caller, except for `boostApp`.
    bool adaptiveGateAllowsOpen(const std::optional<QString>& bundleIdentifier);
    void recordIgnoredOpen(const QString& bundleIdentifier);
    void forgetAdaptiveState(const QString& bundleIdentifier);
    void boostApp(const QString& bundleIdentifier);

    void loadAdaptiveStates();
    void saveAdaptiveStates();
    static FieldSenseAdaptiveAppStates prunedAdaptiveStates(const FieldSenseAdaptiveAppStates& states,
                                                            double cutoff, double now);
    static QByteArray encode(const FieldSenseAdaptiveAppStates& states);
    // Anything but the expected shape gives nothing.
    static std::optional<FieldSenseAdaptiveAppStates> decode(const QByteArray& data);

    int ignoredOpenLimit() const;
    double learningWindowSeconds() const;
    double recoverySeconds() const;
    // Half the window, 5 to 30 seconds.
    double boostSpacing() const;

    const FieldSenseAdaptiveAppStates& states() const { return m_states; }

private:
    double now() const;
    std::optional<qint64> integerSetting(const QString& key) const;

    UserDefaults& m_defaults;
    const Clock& m_clock;
    FieldSenseAdaptiveAppStates m_states;
};

} // namespace zelko
