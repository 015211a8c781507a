/*
 * Keeps the popup's size and position preferences for each presentation mode in UserDefaults. The
 * keys are built from a word per mode, and sizePreference() supplies the keys, default and minimum
 * that reading and writing both use. Sizes are raised to the minimum on the way in and again on
 * the way out, and unknown positions read as followMouse. Separate flags let a resize go to all
 * modes and let one shared position override those of the modes.
 */
#include "popup/HistoryPopupPresentationMode.h"

#include "foundation/AppLocaleState.h"
#include "platform/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace zelko::popup_preferences {

namespace {

// These words are part of the stored keys, for example "historyPopupFieldSenseWidth". Changing one
// makes the values saved under the old key unreachable.
QString modeKeyWord(HistoryPopupPresentationMode mode) {
    switch (mode) {
    case HistoryPopupPresentationMode::standard:
        return QStringLiteral("Standard");
    case HistoryPopupPresentationMode::fieldSense:
        return QStringLiteral("FieldSense");
    case HistoryPopupPresentationMode::smartPaste:
        return QStringLiteral("SmartPaste");
    case HistoryPopupPresentationMode::floatingPaste:
        return QStringLiteral("FloatingPaste");
    }
    return {};
}

// The order in which a size or position is spread over the modes.
const QList<HistoryPopupPresentationMode>& spreadOrder() {
    // Holds the same four modes as allModes() in another order. A new mode has to be added to both
    // lists, or saving for all modes will pass it by.
    static const QList<HistoryPopupPresentationMode> order{
        HistoryPopupPresentationMode::standard, HistoryPopupPresentationMode::floatingPaste,
        HistoryPopupPresentationMode::smartPaste, HistoryPopupPresentationMode::fieldSense};
    return order;
}

double raisedToMinimum(double value, double minimum) {
    return value <= minimum ? minimum : value;
}

// Each mode applies its own minimum, per axis: 300 x 200 is stored as 360 x 280 for standard but
// as 320 x 200 for floatingPaste. There is no upper limit.
void storeSize(UserDefaults& defaults, HistoryPopupPresentationMode mode, QSizeF size) {
    const HistoryPopupSizePreference preference = sizePreference(mode);
    defaults.setDouble(preference.widthKey, raisedToMinimum(size.width(), preference.minSize.width()));
    defaults.setDouble(preference.heightKey, raisedToMinimum(size.height(), preference.minSize.height()));
}

// Width and height are read independently, so a missing height takes its default while a stored
// width is kept.
QSizeF storedSize(const UserDefaults& defaults, HistoryPopupPresentationMode mode) {
    const HistoryPopupSizePreference p = sizePreference(mode);
    return {storedPopupDimension(defaults, p.widthKey, p.defaultSize.width(), p.minSize.width()),
            storedPopupDimension(defaults, p.heightKey, p.defaultSize.height(), p.minSize.height())};
}

} // namespace

const QList<HistoryPopupPresentationMode>& allModes() {
    static const QList<HistoryPopupPresentationMode> modes{
        HistoryPopupPresentationMode::standard, HistoryPopupPresentationMode::fieldSense,
        HistoryPopupPresentationMode::smartPaste, HistoryPopupPresentationMode::floatingPaste};
    return modes;
}

QString title(HistoryPopupPresentationMode mode) {
    switch (mode) {
    case HistoryPopupPresentationMode::standard:
        return appLocalizedString(QStringLiteral("Clipboard History"));
    case HistoryPopupPresentationMode::fieldSense:
        return appLocalizedString(QStringLiteral("Field Sense"));
    case HistoryPopupPresentationMode::smartPaste:
        return appLocalizedString(QStringLiteral("Smart Paste"));
    case HistoryPopupPresentationMode::floatingPaste:
        return appLocalizedString(QStringLiteral("Floating Paste"));
    }
    return {};
}

HistoryPopupSizePreference sizePreference(HistoryPopupPresentationMode mode) {
    const QString word = modeKeyWord(mode);
    // The base values serve standard and fieldSense; the two branches below replace what differs
    // for the other modes.
    HistoryPopupSizePreference preference{QStringLiteral("historyPopup%1Width").arg(word),
                                          QStringLiteral("historyPopup%1Height").arg(word),
                                          {420, 468},
                                          {360, 280}};
    if (mode == HistoryPopupPresentationMode::smartPaste)
        preference.defaultSize = {420, 350};
    if (mode == HistoryPopupPresentationMode::floatingPaste) {
        // Default and minimum height are both 116, the height for one card. preferredPanelSize()
        // repeats 380 and 116 to recognise the default, so these numbers must change together.
        preference.defaultSize = {380, 116};
        preference.minSize = {320, 116};
    }
    return preference;
}

QSizeF minimumPanelSize(HistoryPopupPresentationMode mode) {
    return sizePreference(mode).minSize;
}

QString positionKey(HistoryPopupPresentationMode mode) {
    return QStringLiteral("historyPopup%1Position").arg(modeKeyWord(mode));
}

// positionFromRawValue() searches this list, so a position left out of it could be saved but not
// read back.
const QList<HistoryPopupPosition>& allPositions() {
    static const QList<HistoryPopupPosition> positions{
        HistoryPopupPosition::followMouse, HistoryPopupPosition::center,
        HistoryPopupPosition::topLeft,     HistoryPopupPosition::topRight,
        HistoryPopupPosition::bottomLeft,  HistoryPopupPosition::bottomRight};
    return positions;
}

// These strings are what gets stored, independent of the interface language, unlike the titles.
QString rawValue(HistoryPopupPosition position) {
    switch (position) {
    case HistoryPopupPosition::followMouse:
        return QStringLiteral("followMouse");
    case HistoryPopupPosition::center:
        return QStringLiteral("center");
    case HistoryPopupPosition::topLeft:
        return QStringLiteral("topLeft");
    case HistoryPopupPosition::topRight:
        return QStringLiteral("topRight");
    case HistoryPopupPosition::bottomLeft:
        return QStringLiteral("bottomLeft");
    case HistoryPopupPosition::bottomRight:
        return QStringLiteral("bottomRight");
    }
    return {};
}

std::optional<HistoryPopupPosition> positionFromRawValue(const QString& value) {
    for (HistoryPopupPosition position : allPositions()) {
        if (rawValue(position) == value)
            return position;
    }
    return std::nullopt;
}

QString title(HistoryPopupPosition position) {
    switch (position) {
    case HistoryPopupPosition::followMouse:
        return appLocalizedString(QStringLiteral("Follow Pointer"));
    case HistoryPopupPosition::center:
        return appLocalizedString(QStringLiteral("Center"));
    case HistoryPopupPosition::topLeft:
        return appLocalizedString(QStringLiteral("Top left"));
    case HistoryPopupPosition::topRight:
        return appLocalizedString(QStringLiteral("Top right"));
    case HistoryPopupPosition::bottomLeft:
        return appLocalizedString(QStringLiteral("Bottom left"));
    case HistoryPopupPosition::bottomRight:
        return appLocalizedString(QStringLiteral("Bottom right"));
    }
    return {};
}

double storedPopupDimension(const UserDefaults& defaults, const QString& key, double defaultValue,
                            double minimum) {
    const std::optional<double> stored = defaults.doubleValue(key);
    // isfinite() turns away NaN and infinity. raisedToMinimum() would let NaN through, because NaN
    // <= minimum is false.
    const double value = stored && std::isfinite(*stored) ? *stored : defaultValue;
    // The minimum applies after the default is chosen: with default 420 and minimum 360, a missing
    // value gives 420 and a stored 200 gives 360.
    return raisedToMinimum(value, minimum);
}

QSizeF preferredPanelSize(const UserDefaults& defaults, HistoryPopupPresentationMode mode,
                          qsizetype floatingEntryCount) {
    QSizeF size = storedSize(defaults, mode);
    if (mode != HistoryPopupPresentationMode::floatingPaste)
        return size;
    // Still at the default size: the popup grows by one card per shown entry, up to five.
    const bool isDefault = std::abs(size.width() - 380) < 0.5 && std::abs(size.height() - 116) < 0.5;
    // The test looks at the size, not at whether one was saved, so a saved 380 x 116 also grows.
    // Any other saved size is returned as it is.
    if (isDefault) {
        // The clamp keeps the height at one card for an empty list: 0 entries give 116, 3 give 116
        // + 176 = 292, and 9 count as 5 and give 468. The result is not stored, so the next call
        // still sees the default.
        const qsizetype count = std::clamp<qsizetype>(floatingEntryCount, 1, 5);
        size.setHeight(116 + 88 * double(count - 1));
    }
    return size;
}

// A missing key and an unknown string end the same way, as followMouse; the stored value is not
// corrected.
HistoryPopupPosition storedPosition(const UserDefaults& defaults, HistoryPopupPresentationMode mode) {
    return positionFromRawValue(defaults.stringValue(positionKey(mode)).value_or(QString()))
        .value_or(HistoryPopupPosition::followMouse);
}

HistoryPopupPosition storedSharedPopupPosition(const UserDefaults& defaults) {
    return positionFromRawValue(
               defaults.stringValue(QString::fromLatin1(sharedPositionKey)).value_or(QString()))
        .value_or(HistoryPopupPosition::followMouse);
}

// While the flag is on, the mode's own position is ignored but stays stored, so it applies again
// once the flag is off. A missing flag counts as off.
HistoryPopupPosition effectivePopupPosition(const UserDefaults& defaults, HistoryPopupPresentationMode mode) {
    if (defaults.boolValue(QString::fromLatin1(usesSharedPositionKey)).value_or(false))
        return storedSharedPopupPosition(defaults);
    return storedPosition(defaults, mode);
}

// Returns true when the size went to all modes, so the caller can tell that more than `mode` has
// changed.
bool savePreferredPanelSize(UserDefaults& defaults, HistoryPopupPresentationMode mode, QSizeF size) {
    if (!defaults.boolValue(QString::fromLatin1(resizeAppliesToAllKey)).value_or(false)) {
        storeSize(defaults, mode, size);
        return false;
    }
    // The given size goes to each mode directly, so a larger minimum in one does not carry over to
    // the next.
    for (HistoryPopupPresentationMode each : spreadOrder())
        storeSize(defaults, each, size);
    return true;
}

void copyPreferredPanelSize(UserDefaults& defaults, HistoryPopupPresentationMode source,
                            HistoryPopupPresentationMode target) {
    // Writes the size in effect, even if the source has nothing stored. Copying the floatingPaste
    // default of 380 x 116 to standard stores 380 x 280. Copying the smartPaste default to
    // floatingPaste stores 420 x 350, which no longer grows with the entries.
    storeSize(defaults, target, storedSize(defaults, source));
}

void applyPreferredPanelSizeToOtherModes(UserDefaults& defaults, HistoryPopupPresentationMode source) {
    for (HistoryPopupPresentationMode each : spreadOrder()) {
        // The source is skipped, so it keeps using its defaults if it has nothing stored.
        if (each != source)
            copyPreferredPanelSize(defaults, source, each);
    }
}

void saveHistoryPopupPosition(UserDefaults& defaults, HistoryPopupPosition position,
                              HistoryPopupPresentationMode mode) {
    defaults.setString(positionKey(mode), rawValue(position));
}

void applyHistoryPopupPositionToOtherModes(UserDefaults& defaults, HistoryPopupPresentationMode source) {
    // Read once before the loop. If the source has no valid position, this is followMouse, and the
    // other modes get that written explicitly.
    const QString value = rawValue(storedPosition(defaults, source));
    for (HistoryPopupPresentationMode each : spreadOrder()) {
        if (each != source)
            defaults.setString(positionKey(each), value);
    }
}

// Stores the position only. It takes effect in effectivePopupPosition() while the shared-position
// flag is on, and that flag is not touched here.
void saveSharedPopupPosition(UserDefaults& defaults, HistoryPopupPosition position) {
    defaults.setString(QString::fromLatin1(sharedPositionKey), rawValue(position));
}

} // namespace zelko::popup_preferences
