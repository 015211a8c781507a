#pragma once

#include "ui/SettingsSection.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <optional>

namespace zelko {

class UserDefaults;

// Features a release introduced, marked with a dot in the settings window until seen. The raw
// values are storage identifiers only, never shown.
enum class SettingsNewFeature {
    zelkoAccountSectionV3Launch,
    zelkoCloudSectionV3Launch,
    floatingPasteSection,
    floatingPasteEnabled,
    floatingPasteVisibleTime,
    floatingPasteDismissWithEscape,
};

QList<SettingsNewFeature> allSettingsNewFeatures();
QString rawValue(SettingsNewFeature feature);
// Exactly the six raw values, compared case-sensitively.
std::optional<SettingsNewFeature> settingsNewFeatureFromRawValue(const QString& raw);
// The features whose dot belongs to a sidebar section.
QList<SettingsNewFeature> settingsNewFeatures(SettingsSection section);

// Which new features the user has seen, kept across launches under one defaults key. Ids that
// no current feature has (left by another version) are kept and written back. Main thread.
class SettingsNewFeatureState final : public QObject {
    Q_OBJECT
public:
    static inline const QString defaultsKey = QStringLiteral("settingsReadNewFeatureIDs");

    explicit SettingsNewFeatureState(UserDefaults& defaults, QObject* parent = nullptr);

    const QSet<QString>& readIDs() const { return m_readIDs; }
    bool isNew(SettingsNewFeature feature) const;
    bool hasNewFeature(SettingsSection section) const;
    void markRead(const QList<SettingsNewFeature>& features);

Q_SIGNALS:
    void readIDsChanged();

private:
    UserDefaults& m_defaults;
    QSet<QString> m_readIDs;
};

} // namespace zelko
