#pragma once

#include "capture/ClipboardPasteboardWriter.h"
#include "capture/FloatingPastePresenter.h"
#include "foundation/Scheduler.h"
#include "history/ClipboardEntry.h"
#include "platform/EventMonitors.h"
#include "platform/Workspace.h"
#include "popup/HistoryPopupPresentationMode.h"
#include "popup/PopupKeyRoute.h"
#include "popup/PopupResizeSession.h"
#include "popup/PopupScreenLayout.h"
#include "ui/SettingsSection.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

namespace zelko {

class ClipboardViewModel;
class KeyboardLayout;
class MultiPasteCoordinating;
class Pasteboard;
class PopupAlertPresenter;
class PopupCloudRefresher;
class PopupCommandKeyHints;
class PopupWindowHost;
class ScreenList;
class SyntheticKeyPoster;
class UserDefaults;

// What Smart Paste hands to the popup's show.
struct PopupSmartPasteState {
    std::optional<QUuid> alreadyPastedEntryID{};
    bool didAllowOriginalPaste = false;
    bool willPasteOriginalOnAutoDismiss = false;
};

// What Floating Paste hands to the popup's show.
struct PopupFloatingPasteEntries {
    std::optional<QUuid> newestEntryID{};
    QList<QUuid> entryIDs{};
};

// One caller's showing of the popup (Smart Paste's, Field Sense's): what the popup tells that
// caller while the showing lasts. The caller keeps it and the popup only watches it, so a caller
// that dropped its session, or is gone with it, is never called; the popup's dismissal or a later
// show ends it.
struct PopupSession {
    std::function<void()> dismissed{};
    std::function<void()> interaction{};
    std::function<void()> meaningfulInteraction{};
    // Asked before Return pastes; true means handled, nothing is pasted.
    std::function<bool()> returnKeyBeforePaste{};
    // Smart Paste after it let the original paste through: the delay before the paste shortcut.
    std::function<std::optional<double>()> willPerformPasteShortcut{};
    // After the entries are on the clipboard for pasting.
    std::function<void(const QList<ClipboardEntry>&)> pasteCompleted{};
};

// The one history popup: shows it in a presentation mode for every caller, sizes and places
// it, answers the keyboard and the pointer, lets the user resize it, and pastes the chosen
// entries into the application that was frontmost. The window and its content are built on the
// first show and kept. Main thread only.
class HistoryPopupViewModel final : public QObject, public FloatingPastePresenter {
    Q_OBJECT
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY isVisibleChanged)
    Q_PROPERTY(int presentationMode READ presentationModeValue NOTIFY presentationModeChanged)
    Q_PROPERTY(QSizeF displayedPanelSize READ displayedPanelSize NOTIFY displayedPanelSizeChanged)
    Q_PROPERTY(bool isEditingEntryText READ isEditingEntryText WRITE setEditingEntryText NOTIFY
                   isEditingEntryTextChanged)
    Q_PROPERTY(bool isPresentingTransientModal READ isPresentingTransientModal WRITE
                   setPresentingTransientModal NOTIFY isPresentingTransientModalChanged)
    Q_PROPERTY(int keyboardNavigationRevision READ keyboardNavigationRevision NOTIFY
                   keyboardNavigationRevisionChanged)
    Q_PROPERTY(QObject* commandKeyHints READ commandKeyHintsObject CONSTANT)
public:
    using PasteMode = zelko::PasteMode;

    // Delays of the paste road: minimums, counted from the choice; the paste also waits until
    // the target window has the keyboard.
    static constexpr double textPasteDelay = 0.01;
    static constexpr double filePasteDelay = 0.08;
    static constexpr double smartPasteReactivationDelay = 0.08;
    static constexpr double settingsOpenDelay = 0.05;
    static constexpr double cloudFetchInterval = 5;
    static constexpr double popupTriggerSuppression = 0.12;
    static inline const QString lastCustomPasteSeparatorKey = QStringLiteral("lastCustomPasteSeparator");
    static inline const QString multiSelectAddsPastedItemsToHistoryKey =
        QStringLiteral("multiSelectAddsPastedItemsToHistory");

    struct Dependencies {
        Scheduler& scheduler;
        UserDefaults& defaults;
        Workspace& workspace;
        Pasteboard& pasteboard;
        PopupWindowHost& window;
        ScreenList& screens;
        EventMonitors& monitors;
        SyntheticKeyPoster& keyPoster;
        const KeyboardLayout& keyboardLayout;
        PopupAlertPresenter& alerts;
        MultiPasteCoordinating* multiPaste = nullptr;
        PopupCloudRefresher* cloud = nullptr;
        // Opens the settings window at a section.
        std::function<void(SettingsSection)> openSettings{};
        // Holds back Field Sense and Smart Paste for a while (seconds).
        std::function<void(double)> suppressPopupTriggers{};
        // Builds the popup's content into the window, once (nothing for a window without one).
        std::function<void(HistoryPopupViewModel&)> buildContent{};
        // This program's process id; the frontmost application with it is not a paste target.
        qint64 ownProcessId = 0;
    };

    using SmartPasteState = PopupSmartPasteState;
    using FloatingPasteEntries = PopupFloatingPasteEntries;

    explicit HistoryPopupViewModel(Dependencies dependencies, QObject* parent = nullptr);
    ~HistoryPopupViewModel() override;

    // The history the popup shows when a caller gives none (the global shortcut, Floating Paste).
    void setClipboardViewModel(ClipboardViewModel* viewModel);
    ClipboardViewModel* clipboardViewModel() const;
    // Builds the view before the first showing, which then only has to show it.
    void preparePanel();
    MultiPasteCoordinating* multiPasteCoordinator() const { return m_deps.multiPaste; }

    // MARK: Lifecycle

    void show(HistoryPopupPresentationMode mode, ClipboardViewModel& viewModel,
              SmartPasteState smartPaste = {}, FloatingPasteEntries floating = {},
              const std::shared_ptr<PopupSession>& session = {});
    // The global shortcut: closes a visible popup, else shows the standard one.
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void dismiss();
    void dismissAndOpenSettings(SettingsSection section);
    void scheduleAutoDismiss(double seconds);
    void scheduleSmartPasteReactivation();
    Q_INVOKABLE void handlePointerInteraction();
    // The user did something in the popup (`meaningful`: more than moving about); the session of
    // the showing hears of it.
    void reportInteraction();
    void reportMeaningfulInteraction();
    Q_INVOKABLE void focusFloatingPastePanel();
    std::optional<RunningApplication> frontmostApplicationExcludingSelf() const;

    // MARK: Pasting

    void pasteEntry(const ClipboardEntry& entry, ClipboardViewModel& viewModel, PasteMode mode);
    // `optionsAllowed` offers the multi-paste options for several entries instead of pasting.
    void pasteEntries(const QList<ClipboardEntry>& entries, ClipboardViewModel& viewModel, PasteMode mode,
                      const QString& separator, bool optionsAllowed);
    // Dismisses the popup once the entry opened; an alert says when it did not.
    QCoro::Task<> openEntry(const ClipboardEntry& entry, ClipboardViewModel& viewModel);
    void copySelectedEntries(const QList<ClipboardEntry>& entries, ClipboardViewModel& viewModel);
    // Closes the popup, gives the keyboard back to the target and posts the paste shortcut, at
    // the earliest `delay` seconds from now.
    void performPasteShortcut(double delay);
    // Posts Ctrl+V (Ctrl+Shift+V in a terminal) with the "v" key of the current layout. False
    // when it could not be posted.
    bool postSyntheticCommandV();
    // The entry with this id in the popup's history, pasted as a click would (for the view).
    Q_INVOKABLE void pasteEntryWithID(const QString& id, bool plainText);

    // MARK: Resizing (pointer locations in layout space, y up)

    void beginResize(HistoryPopupResizeCorner corner, const QPointF& pointer);
    void updateResize(const QPointF& pointer);
    void endResize();

    // MARK: Keyboard (as the monitors deliver it; exposed for tests and the views)

    // The event as the popup's rules read it.
    PopupKeyEvent keyEvent(const InputEvent& event) const;
    PopupKeyContext keyContext() const;

    // MARK: State

    bool isVisible() const { return m_isVisible; }
    HistoryPopupPresentationMode presentationMode() const { return m_presentationMode; }
    QSizeF currentPanelSize() const { return m_currentPanelSize; }
    QSizeF displayedPanelSize() const { return m_displayedPanelSize; }
    bool didAllowOriginalPasteForSmartPaste() const { return m_didAllowOriginalPasteForSmartPaste; }
    bool smartPasteWillPasteOriginalOnAutoDismiss() const {
        return m_smartPasteWillPasteOriginalOnAutoDismiss;
    }
    const std::optional<QUuid>& smartPasteAlreadyPastedEntryID() const {
        return m_smartPasteAlreadyPastedEntryID;
    }
    bool isPresentingTransientModal() const { return m_isPresentingTransientModal; }
    void setPresentingTransientModal(bool presenting);
    bool isEditingEntryText() const { return m_isEditingEntryText; }
    void setEditingEntryText(bool editing);
    // A menu of the view is open: the keys are the menu's until it closes.
    bool isShowingMenu() const { return m_isShowingMenu; }
    void setShowingMenu(bool showing) { m_isShowingMenu = showing; }
    int keyboardNavigationRevision() const { return m_keyboardNavigationRevision; }
    const std::optional<QUuid>& floatingPasteEntryID() const { return m_floatingPasteEntryID; }
    const QList<QUuid>& floatingPasteEntryIDs() const { return m_floatingPasteEntryIDs; }
    const std::optional<RunningApplication>& lastActiveApp() const { return m_lastActiveApp; }
    bool hasAutoDismissPending() const { return m_autoDismissWorkItem.has_value(); }
    const std::optional<PopupResizeSession>& resizeSession() const { return m_resizeSession; }
    bool disablesAutomaticDismissAfterResize() const { return m_disablesAutomaticDismissAfterResize; }
    std::optional<Date> lastFetchTime() const { return m_lastFetchTime; }
    PopupCommandKeyHints& commandKeyHints() { return *m_commandKeyHints; }
    bool hasPanel() const { return m_hasPanel; }
    PopupWindowHost& window() { return m_window; }

    // FloatingPastePresenter
    bool isPopupVisibleInOtherMode() const override;
    void showFloatingPaste(const QUuid& newestEntryID, const QList<QUuid>& entryIDs,
                           int visibleSeconds) override;

Q_SIGNALS:
    void isVisibleChanged();
    void presentationModeChanged();
    void displayedPanelSizeChanged();
    void isEditingEntryTextChanged();
    void isPresentingTransientModalChanged();
    void keyboardNavigationRevisionChanged();
    void floatingPasteEntriesChanged();
    void smartPasteStateChanged();
    // A show ran (also for an already visible popup), after the window was placed.
    void shown();
    // The popup is about to post the paste shortcut for what it has put on the clipboard.
    void pasteShortcutStarted();

private:
    int presentationModeValue() const { return int(m_presentationMode); }
    QObject* commandKeyHintsObject() const;
    void makePanel();
    PopupScreenLayout screenLayout() const;
    void installEventMonitors();
    void removeEventMonitors();
    bool handleKeyDown(const InputEvent& event);
    void handleFlagsChanged(const InputEvent& event);
    void handleGlobalEvent(const InputEvent& event);
    void runKeyActions(const PopupKeyRoute& route);
    void cancelAutoDismiss();
    void endSession();
    void setVisible(bool visible);
    void setDisplayedPanelSize(QSizeF size);
    void scheduleDisplayedPanelSizeUpdate(QSizeF size);
    void bumpNavigationRevision();
    void activateProgramAndMakeKey();
    void activateApplication(const std::optional<RunningApplication>& application);
    void showFailureAlert(const QString& message, const QString& title = {});

    // The three paste roads; each writes the clipboard first and only then saves and reorders.
    void pasteTexts(const QList<ClipboardEntry>& entries, ClipboardViewModel& viewModel, PasteMode mode,
                    const QString& separator);
    void pasteMixed(const QList<ClipboardEntry>& entries, ClipboardViewModel& viewModel, PasteMode mode,
                    const QString& separator);
    void pasteFiles(const QList<ClipboardEntry>& entries, ClipboardViewModel& viewModel,
                    const QString& separator);
    // After a successful write: reorder, save at once, report, keep Floating Paste away.
    void finishPasteWrite(const QList<ClipboardEntry>& entries, ClipboardViewModel& viewModel);

    Dependencies m_deps;
    PopupWindowHost& m_window;
    std::unique_ptr<PopupCommandKeyHints> m_commandKeyHints;
    QPointer<ClipboardViewModel> m_clipboardViewModel;
    QPointer<ClipboardViewModel> m_activeClipboardViewModel;

    bool m_hasPanel = false;
    bool m_isVisible = false;
    HistoryPopupPresentationMode m_presentationMode = HistoryPopupPresentationMode::standard;
    QSizeF m_currentPanelSize{420, 468};
    QSizeF m_displayedPanelSize{420, 468};
    bool m_didAllowOriginalPasteForSmartPaste = false;
    bool m_smartPasteWillPasteOriginalOnAutoDismiss = false;
    std::optional<QUuid> m_smartPasteAlreadyPastedEntryID;
    bool m_isPresentingTransientModal = false;
    bool m_isEditingEntryText = false;
    bool m_isShowingMenu = false;
    int m_keyboardNavigationRevision = 0;
    std::optional<QUuid> m_floatingPasteEntryID;
    QList<QUuid> m_floatingPasteEntryIDs;
    std::optional<RunningApplication> m_lastActiveApp;
    std::weak_ptr<PopupSession> m_session;

    EventMonitors::Token m_escMonitor = 0;
    EventMonitors::Token m_commandKeyMonitor = 0;
    EventMonitors::Token m_globalMonitor = 0;
    std::optional<TimerId> m_autoDismissWorkItem;
    std::optional<PopupResizeSession> m_resizeSession;
    std::optional<QSizeF> m_pendingDisplayedPanelSize;
    bool m_isResizeDisplayUpdateScheduled = false;
    bool m_disablesAutomaticDismissAfterResize = false;
    std::optional<Date> m_lastFetchTime;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zelko
