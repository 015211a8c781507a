#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <optional>

namespace zelko {

class UserDefaults;

// The four ways the one history popup opens; each has its own size and position settings.
// Declaration order is the order of every list of all modes.
enum class HistoryPopupPresentationMode { standard, fieldSense, smartPaste, floatingPaste };

// Where the popup opens. Stored by raw value.
enum class HistoryPopupPosition { followMouse, center, topLeft, topRight, bottomLeft, bottomRight };

// The size settings of one mode: content sizes in points.
struct HistoryPopupSizePreference {
    QString widthKey;
    QString heightKey;
    QSizeF defaultSize;
    QSizeF minSize;
};

namespace popup_preferences {

inline constexpr const char* usesSharedPositionKey = "historyPopupUsesSharedPosition";
inline constexpr const char* sharedPositionKey = "historyPopupSharedPosition";
inline constexpr const char* resizeAppliesToAllKey = "historyPopupResizeAppliesToAll";

const QList<HistoryPopupPresentationMode>& allModes();
// Localized ("Clipboard History", "Field Sense", ...).
QString title(HistoryPopupPresentationMode mode);
HistoryPopupSizePreference sizePreference(HistoryPopupPresentationMode mode);
QSizeF minimumPanelSize(HistoryPopupPresentationMode mode);
QString positionKey(HistoryPopupPresentationMode mode);

const QList<HistoryPopupPosition>& allPositions();
QString rawValue(HistoryPopupPosition position);
std::optional<HistoryPopupPosition> positionFromRawValue(const QString& rawValue);
QString title(HistoryPopupPosition position);

// The stored double under `key` (the default when missing or not a number), raised to `minimum`.
double storedPopupDimension(const UserDefaults& defaults, const QString& key, double defaultValue,
                            double minimum);
// The content size the popup opens with; `floatingEntryCount` counts only for Floating Paste,
// whose default-sized popup grows with the entries it shows.
QSizeF preferredPanelSize(const UserDefaults& defaults, HistoryPopupPresentationMode mode,
                          qsizetype floatingEntryCount);
HistoryPopupPosition storedPosition(const UserDefaults& defaults, HistoryPopupPresentationMode mode);
HistoryPopupPosition storedSharedPopupPosition(const UserDefaults& defaults);
HistoryPopupPosition effectivePopupPosition(const UserDefaults& defaults, HistoryPopupPresentationMode mode);

// Stores a content size for the mode, or for every mode when the resize-applies-to-all switch
// is on (then true). Each mode gets at least its minimum.
bool savePreferredPanelSize(UserDefaults& defaults, HistoryPopupPresentationMode mode, QSizeF size);
void copyPreferredPanelSize(UserDefaults& defaults, HistoryPopupPresentationMode source,
                            HistoryPopupPresentationMode target);
void applyPreferredPanelSizeToOtherModes(UserDefaults& defaults, HistoryPopupPresentationMode source);
void saveHistoryPopupPosition(UserDefaults& defaults, HistoryPopupPosition position,
                              HistoryPopupPresentationMode mode);
void applyHistoryPopupPositionToOtherModes(UserDefaults& defaults, HistoryPopupPresentationMode source);
void saveSharedPopupPosition(UserDefaults& defaults, HistoryPopupPosition position);

} // namespace popup_preferences

} // namespace zelko
