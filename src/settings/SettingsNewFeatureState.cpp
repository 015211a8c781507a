/*
 * Ties each new feature to a stored text id and to a sidebar section, and remembers which ids the
 * user has seen. The constructor loads the seen ids from the defaults once; after that isNew and
 * hasNewFeature answer from memory. markRead is where the set grows, and it updates memory, then
 * the defaults, then signals. A section's dot goes out once the list settingsNewFeatures gives for
 * it has been passed to markRead.
 */
#include "settings/SettingsNewFeatureState.h"

#include "platform/UserDefaults.h"

#include <algorithm>

namespace zelko {

// Keep this in step with the enum: settingsNewFeatureFromRawValue walks this list, so a feature
// left out here could not be found from its text.
QList<SettingsNewFeature> allSettingsNewFeatures() {
    return {
        SettingsNewFeature::zelkoAccountSectionV3Launch, SettingsNewFeature::zelkoCloudSectionV3Launch,
        SettingsNewFeature::floatingPasteSection,        SettingsNewFeature::floatingPasteEnabled,
        SettingsNewFeature::floatingPasteVisibleTime,    SettingsNewFeature::floatingPasteDismissWithEscape};
}

// These texts are what the defaults hold. Changing one makes that feature count as unseen again
// for a user who had already read it.
QString rawValue(SettingsNewFeature feature) {
    switch (feature) {
    case SettingsNewFeature::zelkoAccountSectionV3Launch:
        return QStringLiteral("zelkoAccountSectionV3Launch");
    case SettingsNewFeature::zelkoCloudSectionV3Launch:
        return QStringLiteral("zelkoCloudSectionV3Launch");
    case SettingsNewFeature::floatingPasteSection:
        return QStringLiteral("floatingPasteSection");
    case SettingsNewFeature::floatingPasteEnabled:
        return QStringLiteral("floatingPasteEnabled");
    case SettingsNewFeature::floatingPasteVisibleTime:
        return QStringLiteral("floatingPasteVisibleTime");
    case SettingsNewFeature::floatingPasteDismissWithEscape:
        return QStringLiteral("floatingPasteDismissWithEscape");
    }
    return {};
}

std::optional<SettingsNewFeature> settingsNewFeatureFromRawValue(const QString& raw) {
    for (const auto feature : allSettingsNewFeatures())
        if (rawValue(feature) == raw)
            return feature;
    return std::nullopt;
}

// The three floatingPaste features not returned here light no section's dot, and they stay new
// until a caller passes them to markRead itself.
QList<SettingsNewFeature> settingsNewFeatures(SettingsSection section) {
    switch (section) {
    case SettingsSection::FloatingPaste:
        return {SettingsNewFeature::floatingPasteSection};
    case SettingsSection::ZelkoAccount:
        return {SettingsNewFeature::zelkoAccountSectionV3Launch};
    case SettingsSection::ZelkoCloud:
        return {SettingsNewFeature::zelkoCloudSectionV3Launch};
    default:
        return {};
    }
}

SettingsNewFeatureState::SettingsNewFeatureState(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults) {
    // Anything but an array of texts reads as "nothing seen yet".
    if (const auto stored = defaults.stringArrayValue(defaultsKey))
        m_readIDs = QSet<QString>(stored->begin(), stored->end());
}

bool SettingsNewFeatureState::isNew(SettingsNewFeature feature) const {
    return !m_readIDs.contains(rawValue(feature));
}

bool SettingsNewFeatureState::hasNewFeature(SettingsSection section) const {
    const auto features = settingsNewFeatures(section);
    // With no features in the list any_of is false, so such a section has no dot.
    return std::any_of(features.begin(), features.end(), [this](auto feature) { return isNew(feature); });
}

void SettingsNewFeatureState::markRead(const QList<SettingsNewFeature>& features) {
    QStringList unread;
    for (const auto feature : features) {
        const auto id = rawValue(feature);
        if (!m_readIDs.contains(id))
            unread.append(id);
    }
    // Nothing new means no write and no signal, so showing the same section repeatedly costs
    // nothing.
    if (unread.isEmpty())
        return;
    m_readIDs.unite(QSet<QString>(unread.begin(), unread.end()));
    // QSet has no fixed iteration order; sorting makes equal sets store equal arrays.
    QStringList sorted(m_readIDs.begin(), m_readIDs.end());
    std::sort(sorted.begin(), sorted.end());
    m_defaults.setStringArray(defaultsKey, sorted);
    Q_EMIT readIDsChanged();
}

} // namespace zelko
