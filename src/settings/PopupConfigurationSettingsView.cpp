/*
 * Backs the pane in which popup sizes and positions are set, reset, copied from one popup to
 * others, or shared by all. The settings themselves stay in UserDefaults and are read again when
 * asked for; the view keeps passing state such as copy sources and targets, open popovers, the
 * prompt and the feedback lines. A write returns through UserDefaults::changed, which raises the
 * revision so that shown values are read anew. Turning sharing on takes one step when the popups
 * already agree; otherwise a prompt opens and the flag waits for its confirmation. The methods
 * that take plain ints check them and pass typed values on.
 */
#include "settings/PopupConfigurationSettingsView.h"

#include "foundation/AppLanguageNotifier.h"
#include "foundation/AppLocaleState.h"
#include "platform/UserDefaults.h"

#include <cmath>

namespace zelko {

using namespace popup_preferences;
using Mode = HistoryPopupPresentationMode;

namespace {

QString key(const char* name) {
    return QString::fromLatin1(name);
}

// Strict on both axes: a gap equal to sizeTolerance already counts as different. Closeness does
// not carry over from pair to pair, so callers compare each size with one fixed reference.
bool sizesAgree(QSizeF a, QSizeF b) {
    return std::abs(a.width() - b.width()) < PopupConfigurationSettingsView::sizeTolerance &&
           std::abs(a.height() - b.height()) < PopupConfigurationSettingsView::sizeTolerance;
}

// Narrows UserDefaults::changed to the keys this pane shows. The keys of each mode come from
// allModes(), so a mode absent there would change in the store without a refresh here.
bool isPopupSettingKey(const QString& changed) {
    if (changed == QLatin1String(resizeAppliesToAllKey) || changed == QLatin1String(usesSharedPositionKey) ||
        changed == QLatin1String(sharedPositionKey))
        return true;
    for (const Mode mode : allModes()) {
        const HistoryPopupSizePreference preference = sizePreference(mode);
        if (changed == preference.widthKey || changed == preference.heightKey || changed == positionKey(mode))
            return true;
    }
    return false;
}

// Looks the number up instead of casting it, so an int that matches no mode gives nullopt rather
// than an enum value that symbolName() has no case for.
std::optional<Mode> modeFromValue(int value) {
    for (const Mode mode : allModes())
        if (int(mode) == value)
            return mode;
    return std::nullopt;
}

std::optional<HistoryPopupPosition> positionFromValue(int value) {
    for (const HistoryPopupPosition position : allPositions())
        if (int(position) == value)
            return position;
    return std::nullopt;
}

} // namespace

PopupConfigurationSettingsView::PopupConfigurationSettingsView(UserDefaults& defaults, Scheduler& scheduler,
                                                               QObject* parent)
    : QObject(parent), m_defaults(defaults), m_scheduler(scheduler) {
    connect(&defaults, &UserDefaults::changed, this, [this](const QString& changed) {
        if (isPopupSettingKey(changed))
            bumpRevision();
    });
    // Titles and labels are translated when they are asked for, so a language change needs the
    // same refresh as a changed setting.
    connect(&AppLanguageNotifier::shared(), &AppLanguageNotifier::appLanguageDidChange, this,
            &PopupConfigurationSettingsView::bumpRevision);
}

PopupConfigurationSettingsView::~PopupConfigurationSettingsView() {
    *m_alive = false;
}

// The order of the modes, and also the set that normalising, resetting all sizes, agreement checks
// and copy targets walk through. It is kept by hand, apart from allModes(): a new mode must be
// added here too, or those steps pass over it.
const QList<HistoryPopupPresentationMode>& PopupConfigurationSettingsView::modeOrder() {
    static const QList<Mode> order{Mode::standard, Mode::floatingPaste, Mode::smartPaste, Mode::fieldSense};
    return order;
}

QString PopupConfigurationSettingsView::symbolName(HistoryPopupPresentationMode mode) {
    switch (mode) {
    case Mode::standard:
        return QStringLiteral("clock.arrow.circlepath");
    case Mode::floatingPaste:
        return QStringLiteral("rectangle.on.rectangle");
    case Mode::smartPaste:
        return QStringLiteral("doc.on.clipboard");
    case Mode::fieldSense:
        return QStringLiteral("text.viewfinder");
    }
    // Reached only by a value that is no listed mode. Without a default label, a compiler can warn
    // when the switch lacks a new mode.
    return {};
}

// A size of 419.5 by 300.4 gives "420 × 300 px". Just the text is rounded, not the setting.
QString PopupConfigurationSettingsView::sizeDescription(double width, double height) {
    // std::round takes halves away from zero; 'f' with no decimals prints the whole number.
    return QStringLiteral("%1 × %2 px")
        .arg(QString::number(std::round(width), 'f', 0), QString::number(std::round(height), 'f', 0));
}

// The size as the pane sees it: the stored number read together with the mode's default and
// minimum. Copies and agreement checks compare these sizes rather than raw keys, so they judge
// what the user is shown.
QSizeF PopupConfigurationSettingsView::displayedSize(HistoryPopupPresentationMode mode) const {
    const HistoryPopupSizePreference p = sizePreference(mode);
    return {storedPopupDimension(m_defaults, p.widthKey, p.defaultSize.width(), p.minSize.width()),
            storedPopupDimension(m_defaults, p.heightKey, p.defaultSize.height(), p.minSize.height())};
}

HistoryPopupPosition
PopupConfigurationSettingsView::displayedPosition(HistoryPopupPresentationMode mode) const {
    return storedPosition(m_defaults, mode);
}

bool PopupConfigurationSettingsView::resizeAppliesToAll() const {
    // A missing key means off, as it does for usesSharedPosition().
    return m_defaults.boolValue(key(resizeAppliesToAllKey)).value_or(false);
}

bool PopupConfigurationSettingsView::usesSharedPosition() const {
    return m_defaults.boolValue(key(usesSharedPositionKey)).value_or(false);
}

HistoryPopupPosition PopupConfigurationSettingsView::sharedPosition() const {
    return storedSharedPopupPosition(m_defaults);
}

// MARK: The pane

void PopupConfigurationSettingsView::normalizeStoredSettings() {
    // Sizes are written for each mode even when they did not change, so a missing key holds a
    // number afterwards. Both dimensions are read before either is written.
    for (const Mode mode : modeOrder()) {
        const HistoryPopupSizePreference preference = sizePreference(mode);
        const QSizeF size = displayedSize(mode);
        m_defaults.setDouble(preference.widthKey, size.width());
        m_defaults.setDouble(preference.heightKey, size.height());
        const QString position = positionKey(mode);
        // Positions get a lighter treatment than sizes: a missing key stays missing, and only a
        // stored text that positionFromRawValue() does not recognise is replaced by followMouse.
        if (m_defaults.contains(position) &&
            !positionFromRawValue(m_defaults.stringValue(position).value_or(QString())))
            saveHistoryPopupPosition(m_defaults, HistoryPopupPosition::followMouse, mode);
    }
    const QString shared = key(sharedPositionKey);
    if (m_defaults.contains(shared) &&
        !positionFromRawValue(m_defaults.stringValue(shared).value_or(QString())))
        saveSharedPopupPosition(m_defaults, HistoryPopupPosition::followMouse);
}

void PopupConfigurationSettingsView::resetSize(HistoryPopupPresentationMode mode) {
    const HistoryPopupSizePreference preference = sizePreference(mode);
    m_defaults.setDouble(preference.widthKey, preference.defaultSize.width());
    m_defaults.setDouble(preference.heightKey, preference.defaultSize.height());
    showFeedback(appLocalizedString(QStringLiteral("%1 size reset to default.")).arg(title(mode)),
                 FeedbackLine::size);
}

void PopupConfigurationSettingsView::resetAllSizes() {
    // Each mode gets the default of Mode::standard, not its own as in resetSize(). displayedSize()
    // still reads the result with that mode's own minimum, so the shown sizes need not all be
    // equal.
    const QSizeF standardDefault = sizePreference(Mode::standard).defaultSize;
    for (const Mode mode : modeOrder()) {
        const HistoryPopupSizePreference preference = sizePreference(mode);
        m_defaults.setDouble(preference.widthKey, standardDefault.width());
        m_defaults.setDouble(preference.heightKey, standardDefault.height());
    }
    showFeedback(
        appLocalizedString(QStringLiteral("All popup sizes reset using the Clipboard History default.")),
        FeedbackLine::size);
}

void PopupConfigurationSettingsView::setPosition(HistoryPopupPresentationMode mode,
                                                 HistoryPopupPosition position) {
    saveHistoryPopupPosition(m_defaults, position, mode);
}

void PopupConfigurationSettingsView::setSharedPosition(HistoryPopupPosition position) {
    saveSharedPopupPosition(m_defaults, position);
}

// MARK: Copy popovers

void PopupConfigurationSettingsView::normalizeSizeCopySelection() {
    // Copying a popup onto itself would do nothing, so a target equal to the source is dropped and
    // the choice becomes all other popups. An empty target never equals the source and passes
    // without a signal.
    if (m_sizeCopyTarget == m_sizeCopySource) {
        m_sizeCopyTarget.reset();
        Q_EMIT copyStateChanged();
    }
}

void PopupConfigurationSettingsView::normalizePositionCopySelection() {
    if (m_positionCopyTarget == m_positionCopySource) {
        m_positionCopyTarget.reset();
        Q_EMIT copyStateChanged();
    }
}

void PopupConfigurationSettingsView::openSizeCopyPopover() {
    // selectSharedSource() can have moved the source onto the chosen target since the popover was
    // last open, so the pair is put right before it is shown.
    normalizeSizeCopySelection();
    setShowingSizeCopyPopover(true);
}

void PopupConfigurationSettingsView::openPositionCopyPopover() {
    normalizePositionCopySelection();
    setShowingPositionCopyPopover(true);
}

void PopupConfigurationSettingsView::setShowingSizeCopyPopover(bool shown) {
    if (m_isShowingSizeCopyPopover == shown)
        return;
    m_isShowingSizeCopyPopover = shown;
    Q_EMIT copyStateChanged();
}

void PopupConfigurationSettingsView::setShowingPositionCopyPopover(bool shown) {
    if (m_isShowingPositionCopyPopover == shown)
        return;
    m_isShowingPositionCopyPopover = shown;
    Q_EMIT copyStateChanged();
}

// Holds one list at a time for both copy popovers: opening a list replaces the one before it, and
// nullopt means none is open.
void PopupConfigurationSettingsView::setActiveCopySelectionPopover(std::optional<CopySelectionPopover> list) {
    if (m_activeCopySelectionPopover == list)
        return;
    m_activeCopySelectionPopover = list;
    Q_EMIT copyStateChanged();
}

void PopupConfigurationSettingsView::openCopySelection(CopySelectionPopover list) {
    setActiveCopySelectionPopover(list);
}

void PopupConfigurationSettingsView::copySelectionDismissed(CopySelectionPopover list) {
    // A dismissal may arrive after another list has opened. If sizeSource reports its dismissal
    // while sizeTarget is active, the two differ and the open list stays.
    if (m_activeCopySelectionPopover == list)
        setActiveCopySelectionPopover(std::nullopt);
}

void PopupConfigurationSettingsView::selectSizeCopySource(HistoryPopupPresentationMode mode) {
    m_sizeCopySource = mode;
    if (m_sizeCopyTarget == mode)
        m_sizeCopyTarget.reset();
    // Emitted without comparing, since source and target may both have changed. Closing the list
    // below emits a second time only if a list was open.
    Q_EMIT copyStateChanged();
    setActiveCopySelectionPopover(std::nullopt);
}

void PopupConfigurationSettingsView::selectPositionCopySource(HistoryPopupPresentationMode mode) {
    m_positionCopySource = mode;
    if (m_positionCopyTarget == mode)
        m_positionCopyTarget.reset();
    Q_EMIT copyStateChanged();
    setActiveCopySelectionPopover(std::nullopt);
}

void PopupConfigurationSettingsView::chooseSizeCopyTarget(std::optional<HistoryPopupPresentationMode> mode) {
    // nullopt is a real choice here: applySizeCopy() takes it as all other popups.
    m_sizeCopyTarget = mode;
    Q_EMIT copyStateChanged();
    setActiveCopySelectionPopover(std::nullopt);
}

void PopupConfigurationSettingsView::choosePositionCopyTarget(
    std::optional<HistoryPopupPresentationMode> mode) {
    m_positionCopyTarget = mode;
    Q_EMIT copyStateChanged();
    setActiveCopySelectionPopover(std::nullopt);
}

void PopupConfigurationSettingsView::setHoveredCopySelection(bool hovering,
                                                             const std::optional<QString>& hoverKey) {
    // Without a key there is no row to mark, so the current highlight stays, whatever hovering
    // says.
    if (!hoverKey)
        return;
    const std::optional<QString> hovered = hovering ? hoverKey : std::nullopt;
    if (m_hoveredCopySelection == hovered)
        return;
    m_hoveredCopySelection = hovered;
    Q_EMIT copyStateChanged();
}

QList<HistoryPopupPresentationMode>
PopupConfigurationSettingsView::copyTargets(HistoryPopupPresentationMode source) {
    QList<Mode> targets;
    for (const Mode mode : modeOrder())
        if (mode != source)
            targets.append(mode);
    return targets;
}

void PopupConfigurationSettingsView::applySizeCopy() {
    const Mode source = m_sizeCopySource;
    // Both branches set their own feedback, because the wording depends on the size each target
    // ends up with.
    if (const auto target = m_sizeCopyTarget)
        applySize(source, *target);
    else
        applySizeToAllPopups(source);
    setShowingSizeCopyPopover(false);
}

void PopupConfigurationSettingsView::applyPositionCopy() {
    const Mode source = m_positionCopySource;
    QString text;
    // While a shared position is in force the chosen target plays no part: the source's position
    // becomes the shared one. Otherwise a target receives the copy alone, and no target means all
    // other modes.
    if (usesSharedPosition()) {
        const HistoryPopupPosition position = displayedPosition(source);
        m_defaults.setString(key(sharedPositionKey), rawValue(position));
        saveSharedPopupPosition(m_defaults, position);
        text = appLocalizedString(QStringLiteral("Using the saved %1 position for all popups."))
                   .arg(title(source));
    } else if (const auto target = m_positionCopyTarget) {
        saveHistoryPopupPosition(m_defaults, storedPosition(m_defaults, source), *target);
        text = appLocalizedString(QStringLiteral("%1 position applied to %2."))
                   .arg(title(source), title(*target));
    } else {
        applyHistoryPopupPositionToOtherModes(m_defaults, source);
        text =
            appLocalizedString(QStringLiteral("%1 position applied to all other popups.")).arg(title(source));
    }
    showFeedback(text, FeedbackLine::position);
    setShowingPositionCopyPopover(false);
}

// MARK: Shared size and position

void PopupConfigurationSettingsView::setResizeAppliesToAll(bool on) {
    if (!on) {
        // Switching off writes just the flag; the sizes that were stored while it was on are left
        // as they are.
        m_defaults.setBool(key(resizeAppliesToAllKey), false);
        return;
    }
    // The flag goes on at once only when all popups already match the standard one, since then
    // nothing has to be copied. With three popups at 400 × 300 and one at 500 × 300, beyond the
    // tolerance, agree ends false and the user is asked for a source.
    const QSizeF reference = displayedSize(Mode::standard);
    bool agree = true;
    for (const Mode mode : modeOrder())
        agree = agree && sizesAgree(displayedSize(mode), reference);
    if (agree) {
        m_defaults.setBool(key(resizeAppliesToAllKey), true);
        return;
    }
    // The flag is still unwritten at this point, so resizeAppliesToAll() keeps returning false
    // until confirmSharedSource() runs. Dismissing the prompt leaves the stored settings as they
    // were.
    m_sizeCopySource = Mode::standard;
    Q_EMIT copyStateChanged();
    normalizeSizeCopySelection();
    setSharedSourcePrompt(SharedSourcePrompt::size);
}

void PopupConfigurationSettingsView::setUsesSharedPosition(bool on) {
    if (!on) {
        m_defaults.setBool(key(usesSharedPositionKey), false);
        return;
    }
    // Positions are compared exactly, so any mode can serve as the reference; the first in
    // modeOrder() is taken.
    const HistoryPopupPosition first = displayedPosition(modeOrder().first());
    bool agree = true;
    for (const Mode mode : modeOrder())
        agree = agree && displayedPosition(mode) == first;
    if (agree) {
        // The shared position is stored before the flag, so whoever reacts to the flag's change
        // already finds the position in place.
        m_defaults.setString(key(sharedPositionKey), rawValue(first));
        saveSharedPopupPosition(m_defaults, first);
        m_defaults.setBool(key(usesSharedPositionKey), true);
        return;
    }
    m_positionCopySource = Mode::standard;
    Q_EMIT copyStateChanged();
    normalizePositionCopySelection();
    setSharedSourcePrompt(SharedSourcePrompt::position);
}

QString PopupConfigurationSettingsView::sharedSourceRowTitle(HistoryPopupPresentationMode mode,
                                                             SharedSourcePrompt prompt) const {
    QString value;
    if (prompt == SharedSourcePrompt::size) {
        const QSizeF size = displayedSize(mode);
        value = sizeDescription(size.width(), size.height());
    } else {
        value = title(displayedPosition(mode));
    }
    // Both texts go into one arg() call, which does not search inserted text for placeholders.
    return appLocalizedString(QStringLiteral("Use %1 — %2")).arg(title(mode), value);
}

void PopupConfigurationSettingsView::selectSharedSource(HistoryPopupPresentationMode mode,
                                                        SharedSourcePrompt prompt) {
    // Moves only the source and stores nothing. A target equal to the new source may remain for
    // now; opening the copy popover clears it.
    if (prompt == SharedSourcePrompt::size)
        m_sizeCopySource = mode;
    else
        m_positionCopySource = mode;
    Q_EMIT copyStateChanged();
}

// Carries out what the prompt announced, using the source last selected. The prompt closes at the
// end in both cases, after the settings are written.
void PopupConfigurationSettingsView::confirmSharedSource(SharedSourcePrompt prompt) {
    if (prompt == SharedSourcePrompt::size) {
        const Mode source = m_sizeCopySource;
        applySizeToAllPopups(source);
        m_defaults.setBool(key(resizeAppliesToAllKey), true);
        // Replaces the text that applySizeToAllPopups() has just put in the same slot. The timer
        // of that first text later finds a different one and leaves it alone.
        showFeedback(
            appLocalizedString(QStringLiteral("Using the saved %1 size for all popups.")).arg(title(source)),
            FeedbackLine::size);
    } else {
        applySharedPosition(m_positionCopySource);
    }
    setSharedSourcePrompt(std::nullopt);
}

void PopupConfigurationSettingsView::dismissSharedSourcePrompt() {
    setSharedSourcePrompt(std::nullopt);
}

void PopupConfigurationSettingsView::applySizeToAllPopups(HistoryPopupPresentationMode source) {
    const QSizeF size = displayedSize(source);
    applyPreferredPanelSizeToOtherModes(m_defaults, source);
    int adjusted = 0;
    // The copy is checked by reading each target back. If the source shows 400 × 300 and one
    // target now shows 500 × 300, adjusted becomes 1 and the plural text is used; sizes within the
    // tolerance do not count.
    for (const Mode mode : copyTargets(source))
        if (!sizesAgree(displayedSize(mode), size))
            ++adjusted;
    const QString text =
        adjusted == 0
            ? appLocalizedString(QStringLiteral("%1 size applied to all other popups.")).arg(title(source))
            : appLocalizedPlural(QStringLiteral("%1 size applied; %n popups adjusted to minimum."), adjusted)
                  .arg(title(source));
    showFeedback(text, FeedbackLine::size);
}

void PopupConfigurationSettingsView::applySize(HistoryPopupPresentationMode source,
                                               HistoryPopupPresentationMode target) {
    const QSizeF size = displayedSize(source);
    copyPreferredPanelSize(m_defaults, source, target);
    // Read back after the copy, because the target's minimum can keep it from taking the source's
    // size. The message then names the size actually in use.
    const QSizeF written = displayedSize(target);
    const QString text =
        sizesAgree(written, size)
            ? appLocalizedString(QStringLiteral("%1 size applied to %2.")).arg(title(source), title(target))
            : appLocalizedString(QStringLiteral("%1 uses %2 to preserve its minimum."))
                  .arg(title(target), sizeDescription(written.width(), written.height()));
    showFeedback(text, FeedbackLine::size);
}

void PopupConfigurationSettingsView::applySharedPosition(HistoryPopupPresentationMode source) {
    const HistoryPopupPosition position = displayedPosition(source);
    m_defaults.setString(key(sharedPositionKey), rawValue(position));
    saveSharedPopupPosition(m_defaults, storedPosition(m_defaults, source));
    // As in setUsesSharedPosition(), the flag comes last, once the shared position is stored.
    m_defaults.setBool(key(usesSharedPositionKey), true);
    showFeedback(appLocalizedString(QStringLiteral("Using %1 for all popups.")).arg(title(source)),
                 FeedbackLine::position);
}

// MARK: Feedback

std::optional<QString>& PopupConfigurationSettingsView::feedbackSlot(FeedbackLine line) {
    // Returns the member itself, not a copy, so showFeedback() and its timer can fill and empty
    // it. With a slot for each kind, a position message does not push out a size message.
    return line == FeedbackLine::size ? m_sizeFeedback : m_positionFeedback;
}

void PopupConfigurationSettingsView::showFeedback(const QString& text, FeedbackLine line) {
    feedbackSlot(line) = text;
    Q_EMIT feedbackChanged();
    // Each showing clears only its own text: a newer one outlives this timer.
    std::weak_ptr<bool> alive = m_alive;
    // The task owns copies of the text and line and only a weak pointer to m_alive, so waiting in
    // the scheduler does not prolong the life of that flag.
    m_scheduler.schedule(feedbackDuration, [this, alive, text, line] {
        // Must come before any use of a member: once m_alive has gone with the view, `this` is no
        // longer valid.
        if (alive.expired())
            return;
        std::optional<QString>& slot = feedbackSlot(line);
        if (slot != text)
            return;
        slot.reset();
        Q_EMIT feedbackChanged();
    });
}

// MARK: Views

void PopupConfigurationSettingsView::bumpRevision() {
    // The number itself has no meaning; it just has to differ from the last one. Methods such as
    // sizeText() take an int they do not read, so a QML binding that passes the revision is
    // evaluated again when it changes.
    ++m_revision;
    Q_EMIT revisionChanged();
}

void PopupConfigurationSettingsView::setSharedSourcePrompt(std::optional<SharedSourcePrompt> prompt) {
    if (m_sharedSourcePrompt == prompt)
        return;
    m_sharedSourcePrompt = prompt;
    Q_EMIT sharedSourcePromptChanged();
}

QList<int> PopupConfigurationSettingsView::modeOrderValues() {
    // These are the same numbers modeFromValue() accepts, so a value handed out here can be passed
    // back to the int methods.
    QList<int> values;
    for (const Mode mode : modeOrder())
        values.append(int(mode));
    return values;
}

QList<int> PopupConfigurationSettingsView::positionValues() {
    QList<int> values;
    for (const HistoryPopupPosition position : allPositions())
        values.append(int(position));
    return values;
}

QString PopupConfigurationSettingsView::modeTitle(int mode, int) const {
    const auto m = modeFromValue(mode);
    return m ? title(*m) : QString();
}

QString PopupConfigurationSettingsView::modeSymbol(int mode) const {
    const auto m = modeFromValue(mode);
    return m ? symbolName(*m) : QString();
}

QString PopupConfigurationSettingsView::sizeText(int mode, int) const {
    const auto m = modeFromValue(mode);
    if (!m)
        return {};
    const QSizeF size = displayedSize(*m);
    return sizeDescription(size.width(), size.height());
}

int PopupConfigurationSettingsView::positionOf(int mode, int) const {
    const auto m = modeFromValue(mode);
    // An unknown mode reads as followMouse, the same fallback normalizeStoredSettings() writes for
    // an unreadable position.
    return int(m ? displayedPosition(*m) : HistoryPopupPosition::followMouse);
}

QString PopupConfigurationSettingsView::positionTitle(int position, int) const {
    return title(positionFromValue(position).value_or(HistoryPopupPosition::followMouse));
}

QString PopupConfigurationSettingsView::resetSizeLabel(int mode, int revision) const {
    return appLocalizedString(QStringLiteral("Reset %1 size to default")).arg(modeTitle(mode, revision));
}

QString PopupConfigurationSettingsView::rowTitle(int mode, int prompt, int) const {
    const auto m = modeFromValue(mode);
    if (!m)
        return {};
    // Any number other than that of SharedSourcePrompt::position is treated as the size prompt.
    return sharedSourceRowTitle(*m, prompt == int(SharedSourcePrompt::position) ? SharedSourcePrompt::position
                                                                                : SharedSourcePrompt::size);
}

QList<int> PopupConfigurationSettingsView::targetsFor(int source) const {
    QList<int> values;
    // An unknown source is taken as Mode::standard, so the result is a list without that mode
    // rather than one with all four.
    for (const Mode mode : copyTargets(modeFromValue(source).value_or(Mode::standard)))
        values.append(int(mode));
    return values;
}

QString PopupConfigurationSettingsView::targetSubtitle(int target, int) const {
    // A target that matches no mode stands for all other popups: with four entries in modeOrder()
    // the count is 4 - 1 = 3.
    if (!modeFromValue(target))
        return appLocalizedPlural(QStringLiteral("%n destinations"), int(modeOrder().size() - 1));
    return appLocalizedString(QStringLiteral("Only this popup"));
}

QString PopupConfigurationSettingsView::allOtherPopupsSubtitle(int source, int revision) const {
    return appLocalizedString(QStringLiteral("Apply to every popup except %1"))
        .arg(modeTitle(source, revision));
}

void PopupConfigurationSettingsView::resetSizeOf(int mode) {
    if (const auto m = modeFromValue(mode))
        resetSize(*m);
}

void PopupConfigurationSettingsView::choosePosition(int mode, int position) {
    const auto m = modeFromValue(mode);
    const auto p = positionFromValue(position);
    // Both numbers must be known or nothing is written. The followMouse fallback used for display
    // is not applied here, as it would overwrite a setting with a position nobody chose.
    if (m && p)
        setPosition(*m, *p);
}

void PopupConfigurationSettingsView::chooseSharedPosition(int position) {
    if (const auto p = positionFromValue(position))
        setSharedPosition(*p);
}

void PopupConfigurationSettingsView::openSelection(int list) {
    // Checked before the cast, with positionTarget taken as the highest value. A list added after
    // it in the enum would be ignored here and in selectionDismissed() until both limits are
    // moved.
    if (list >= 0 && list <= int(CopySelectionPopover::positionTarget))
        openCopySelection(CopySelectionPopover(list));
}

void PopupConfigurationSettingsView::selectionDismissed(int list) {
    if (list >= 0 && list <= int(CopySelectionPopover::positionTarget))
        copySelectionDismissed(CopySelectionPopover(list));
}

void PopupConfigurationSettingsView::chooseCopySource(int list, int mode) {
    const auto m = modeFromValue(mode);
    // A source is required, so an unknown mode changes nothing, and the list stays open. The
    // target numbers of CopySelectionPopover match neither branch below and are ignored as well.
    if (!m)
        return;
    if (list == int(CopySelectionPopover::sizeSource))
        selectSizeCopySource(*m);
    else if (list == int(CopySelectionPopover::positionSource))
        selectPositionCopySource(*m);
}

void PopupConfigurationSettingsView::chooseCopyTarget(int list, int mode) {
    // Unlike in chooseCopySource(), an unknown mode is passed on: its nullopt selects all other
    // popups.
    const auto m = modeFromValue(mode);
    if (list == int(CopySelectionPopover::sizeTarget))
        chooseSizeCopyTarget(m);
    else if (list == int(CopySelectionPopover::positionTarget))
        choosePositionCopyTarget(m);
}

void PopupConfigurationSettingsView::hoverCopySelection(bool hovering, const QString& hoverKey) {
    // An empty key becomes nullopt, which setHoveredCopySelection() ignores.
    setHoveredCopySelection(hovering, hoverKey.isEmpty() ? std::nullopt : std::optional<QString>(hoverKey));
}

void PopupConfigurationSettingsView::selectPromptSource(int mode) {
    const auto m = modeFromValue(mode);
    // The open prompt decides whether the size or the position source moves; with no prompt open
    // the call does nothing.
    if (m && m_sharedSourcePrompt)
        selectSharedSource(*m, *m_sharedSourcePrompt);
}

void PopupConfigurationSettingsView::confirmPrompt() {
    // The prompt is passed by value, so confirmSharedSource() can reset the member while still
    // working with its own copy.
    if (m_sharedSourcePrompt)
        confirmSharedSource(*m_sharedSourcePrompt);
}

} // namespace zelko
