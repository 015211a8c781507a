#pragma once

#include "foundation/Scheduler.h"
#include "popup/HistoryPopupPresentationMode.h"

#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelko {

class UserDefaults;

// The popup size and position cards of the Customization pane, with their two copy popovers
// and the shared size or position prompt: one state for all three, as they share the copy
// source and the feedback lines. The stored settings are the popup controller's, read and
// written through its helpers (popup_preferences), so the pane and the popup never disagree.
// Modes and positions cross to the views as the int of their enum. Main thread.
class PopupConfigurationSettingsView final : public QObject {
    Q_OBJECT
    // Bumped on every change of a stored popup setting or of the language; texts read through
    // the invokables below pass it, so that their bindings follow.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(bool resizeAppliesToAll READ resizeAppliesToAll NOTIFY revisionChanged)
    Q_PROPERTY(bool usesSharedPosition READ usesSharedPosition NOTIFY revisionChanged)
    Q_PROPERTY(int sharedPosition READ sharedPositionValue NOTIFY revisionChanged)
    Q_PROPERTY(QList<int> modeOrder READ modeOrderValues CONSTANT)
    Q_PROPERTY(QList<int> positions READ positionValues CONSTANT)
    Q_PROPERTY(int sharedSourcePrompt READ sharedSourcePromptValue NOTIFY sharedSourcePromptChanged)
    Q_PROPERTY(bool isShowingSizeCopyPopover READ isShowingSizeCopyPopover WRITE setShowingSizeCopyPopover
                   NOTIFY copyStateChanged)
    Q_PROPERTY(bool isShowingPositionCopyPopover READ isShowingPositionCopyPopover WRITE
                   setShowingPositionCopyPopover NOTIFY copyStateChanged)
    Q_PROPERTY(int sizeCopySource READ sizeCopySourceValue NOTIFY copyStateChanged)
    Q_PROPERTY(int sizeCopyTarget READ sizeCopyTargetValue NOTIFY copyStateChanged)
    Q_PROPERTY(int positionCopySource READ positionCopySourceValue NOTIFY copyStateChanged)
    Q_PROPERTY(int positionCopyTarget READ positionCopyTargetValue NOTIFY copyStateChanged)
    Q_PROPERTY(QString hoveredCopySelection READ hoveredCopySelectionText NOTIFY copyStateChanged)
    Q_PROPERTY(int activeCopySelectionPopover READ activeCopySelectionPopoverValue NOTIFY copyStateChanged)
    Q_PROPERTY(QString sizeFeedback READ sizeFeedbackText NOTIFY feedbackChanged)
    Q_PROPERTY(QString positionFeedback READ positionFeedbackText NOTIFY feedbackChanged)
public:
    enum class SharedSourcePrompt { size, position };
    Q_ENUM(SharedSourcePrompt)
    enum class CopySelectionPopover { sizeSource, sizeTarget, positionSource, positionTarget };
    Q_ENUM(CopySelectionPopover)
    enum class FeedbackLine { size, position };
    Q_ENUM(FeedbackLine)

    // How long a feedback line stays.
    static constexpr double feedbackDuration = 2.4;
    // Two sizes agree when both dimensions differ by less than this.
    static constexpr double sizeTolerance = 0.5;

    PopupConfigurationSettingsView(UserDefaults& defaults, Scheduler& scheduler, QObject* parent = nullptr);
    ~PopupConfigurationSettingsView() override;

    // Standard, Floating Paste, Smart Paste, Field Sense: the order of every list of the pane.
    static const QList<HistoryPopupPresentationMode>& modeOrder();
    static QString symbolName(HistoryPopupPresentationMode mode);
    // "420 × 468 px": each value rounded to a whole pixel, halves away from zero.
    static QString sizeDescription(double width, double height);

    // The stored size as the popup opens with it: the default for a missing or non-finite
    // value, raised to the mode's minimum.
    QSizeF displayedSize(HistoryPopupPresentationMode mode) const;
    // Follow Pointer for a missing or unknown value.
    HistoryPopupPosition displayedPosition(HistoryPopupPresentationMode mode) const;
    bool resizeAppliesToAll() const;
    bool usesSharedPosition() const;
    HistoryPopupPosition sharedPosition() const;

    std::optional<SharedSourcePrompt> sharedSourcePrompt() const { return m_sharedSourcePrompt; }
    bool isShowingSizeCopyPopover() const { return m_isShowingSizeCopyPopover; }
    bool isShowingPositionCopyPopover() const { return m_isShowingPositionCopyPopover; }
    HistoryPopupPresentationMode sizeCopySource() const { return m_sizeCopySource; }
    std::optional<HistoryPopupPresentationMode> sizeCopyTarget() const { return m_sizeCopyTarget; }
    HistoryPopupPresentationMode positionCopySource() const { return m_positionCopySource; }
    std::optional<HistoryPopupPresentationMode> positionCopyTarget() const { return m_positionCopyTarget; }
    std::optional<QString> hoveredCopySelection() const { return m_hoveredCopySelection; }
    std::optional<CopySelectionPopover> activeCopySelectionPopover() const {
        return m_activeCopySelectionPopover;
    }
    std::optional<QString> sizeFeedback() const { return m_sizeFeedback; }
    std::optional<QString> positionFeedback() const { return m_positionFeedback; }

    // The appear step: every size is written back as displayed (so all eight keys are stored),
    // and a position text that names no position becomes "followMouse".
    void normalizeStoredSettings();
    void resetSize(HistoryPopupPresentationMode mode);
    // Every popup gets the Clipboard History default.
    void resetAllSizes();
    void setPosition(HistoryPopupPresentationMode mode, HistoryPopupPosition position);
    void setSharedPosition(HistoryPopupPosition position);

    // The copy popovers. Opening clears a target that equals the source.
    void normalizeSizeCopySelection();
    void normalizePositionCopySelection();
    void openSizeCopyPopover();
    void openPositionCopyPopover();
    void setShowingSizeCopyPopover(bool shown);
    void setShowingPositionCopyPopover(bool shown);
    void openCopySelection(CopySelectionPopover list);
    // The system closed a nested list: forgotten only while it is still the open one.
    void copySelectionDismissed(CopySelectionPopover list);
    void selectSizeCopySource(HistoryPopupPresentationMode mode);
    void selectPositionCopySource(HistoryPopupPresentationMode mode);
    // No mode is "All Other Popups". Closes the nested list.
    void chooseSizeCopyTarget(std::optional<HistoryPopupPresentationMode> mode);
    void choosePositionCopyTarget(std::optional<HistoryPopupPresentationMode> mode);
    void setHoveredCopySelection(bool hovering, const std::optional<QString>& key);
    // The targets a list offers: every mode but the source, in the pane's order.
    static QList<HistoryPopupPresentationMode> copyTargets(HistoryPopupPresentationMode source);
    void applySizeCopy();
    void applyPositionCopy();

    // The two switches: on only when the four values already agree, else the prompt opens.
    void setResizeAppliesToAll(bool on);
    void setUsesSharedPosition(bool on);
    QString sharedSourceRowTitle(HistoryPopupPresentationMode mode, SharedSourcePrompt prompt) const;
    void selectSharedSource(HistoryPopupPresentationMode mode, SharedSourcePrompt prompt);
    void confirmSharedSource(SharedSourcePrompt prompt);
    // Escape: closes without writing anything.
    void dismissSharedSourcePrompt();
    void applySizeToAllPopups(HistoryPopupPresentationMode source);
    void applySize(HistoryPopupPresentationMode source, HistoryPopupPresentationMode target);
    void applySharedPosition(HistoryPopupPresentationMode source);
    // Shows `text` on the line and clears it `feedbackDuration` later unless a different text
    // has replaced it by then.
    void showFeedback(const QString& text, FeedbackLine line);

    // For the views.
    int revision() const { return m_revision; }
    static QList<int> modeOrderValues();
    static QList<int> positionValues();
    int sharedPositionValue() const { return int(sharedPosition()); }
    int sharedSourcePromptValue() const { return m_sharedSourcePrompt ? int(*m_sharedSourcePrompt) : -1; }
    int sizeCopySourceValue() const { return int(m_sizeCopySource); }
    int sizeCopyTargetValue() const { return m_sizeCopyTarget ? int(*m_sizeCopyTarget) : -1; }
    int positionCopySourceValue() const { return int(m_positionCopySource); }
    int positionCopyTargetValue() const { return m_positionCopyTarget ? int(*m_positionCopyTarget) : -1; }
    QString hoveredCopySelectionText() const { return m_hoveredCopySelection.value_or(QString()); }
    int activeCopySelectionPopoverValue() const {
        return m_activeCopySelectionPopover ? int(*m_activeCopySelectionPopover) : -1;
    }
    QString sizeFeedbackText() const { return m_sizeFeedback.value_or(QString()); }
    QString positionFeedbackText() const { return m_positionFeedback.value_or(QString()); }

    Q_INVOKABLE QString modeTitle(int mode, int revision = 0) const;
    Q_INVOKABLE QString modeSymbol(int mode) const;
    Q_INVOKABLE QString sizeText(int mode, int revision = 0) const;
    Q_INVOKABLE int positionOf(int mode, int revision = 0) const;
    Q_INVOKABLE QString positionTitle(int position, int revision = 0) const;
    Q_INVOKABLE QString resetSizeLabel(int mode, int revision = 0) const;
    Q_INVOKABLE QString rowTitle(int mode, int prompt, int revision = 0) const;
    Q_INVOKABLE QList<int> targetsFor(int source) const;
    // The subtitle of the target field: "3 destinations" or "Only this popup".
    Q_INVOKABLE QString targetSubtitle(int target, int revision = 0) const;
    Q_INVOKABLE QString allOtherPopupsSubtitle(int source, int revision = 0) const;
    Q_INVOKABLE void appear() { normalizeStoredSettings(); }
    Q_INVOKABLE void resetSizeOf(int mode);
    Q_INVOKABLE void resetAll() { resetAllSizes(); }
    Q_INVOKABLE void choosePosition(int mode, int position);
    Q_INVOKABLE void chooseSharedPosition(int position);
    Q_INVOKABLE void openSizeCopy() { openSizeCopyPopover(); }
    Q_INVOKABLE void openPositionCopy() { openPositionCopyPopover(); }
    Q_INVOKABLE void openSelection(int list);
    Q_INVOKABLE void selectionDismissed(int list);
    Q_INVOKABLE void chooseCopySource(int list, int mode);
    // `mode` -1 is "All Other Popups".
    Q_INVOKABLE void chooseCopyTarget(int list, int mode);
    Q_INVOKABLE void hoverCopySelection(bool hovering, const QString& key);
    Q_INVOKABLE void applySizeCopyNow() { applySizeCopy(); }
    Q_INVOKABLE void applyPositionCopyNow() { applyPositionCopy(); }
    Q_INVOKABLE void switchResizeAppliesToAll(bool on) { setResizeAppliesToAll(on); }
    Q_INVOKABLE void switchUsesSharedPosition(bool on) { setUsesSharedPosition(on); }
    Q_INVOKABLE void selectPromptSource(int mode);
    Q_INVOKABLE void confirmPrompt();
    Q_INVOKABLE void dismissPrompt() { dismissSharedSourcePrompt(); }

Q_SIGNALS:
    void revisionChanged();
    void sharedSourcePromptChanged();
    void copyStateChanged();
    void feedbackChanged();

private:
    void bumpRevision();
    void setSharedSourcePrompt(std::optional<SharedSourcePrompt> prompt);
    void setActiveCopySelectionPopover(std::optional<CopySelectionPopover> list);
    std::optional<QString>& feedbackSlot(FeedbackLine line);

    UserDefaults& m_defaults;
    Scheduler& m_scheduler;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    int m_revision = 0;
    std::optional<SharedSourcePrompt> m_sharedSourcePrompt;
    bool m_isShowingSizeCopyPopover = false;
    bool m_isShowingPositionCopyPopover = false;
    HistoryPopupPresentationMode m_sizeCopySource = HistoryPopupPresentationMode::standard;
    std::optional<HistoryPopupPresentationMode> m_sizeCopyTarget;
    HistoryPopupPresentationMode m_positionCopySource = HistoryPopupPresentationMode::standard;
    std::optional<HistoryPopupPresentationMode> m_positionCopyTarget;
    std::optional<QString> m_hoveredCopySelection;
    std::optional<CopySelectionPopover> m_activeCopySelectionPopover;
    std::optional<QString> m_sizeFeedback;
    std::optional<QString> m_positionFeedback;
};

} // namespace zelko
