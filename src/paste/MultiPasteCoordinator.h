#pragma once

#include "foundation/Scheduler.h"
#include "history/ClipboardEntry.h"
#include "platform/PasteKeyInterceptor.h"
#include "platform/Workspace.h"
#include "popup/MultiPasteCoordinating.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>
#include <optional>

namespace zelko {

class AccessibilityProbe;
class ClipboardViewModel;
class KeyboardLayout;
class MarkedKeyStrokes;
class PopupTriggerSuppression;
class UserDefaults;

// What confirming an option does.
struct MultiPasteAction {
    enum class Kind { pasteAll, pasteStack };
    Kind kind = Kind::pasteAll;
    // pasteAll only: absent joins the entries with nothing between them.
    std::optional<QString> separator{};

    static MultiPasteAction pasteAll(std::optional<QString> separator) {
        return {Kind::pasteAll, std::move(separator)};
    }
    static MultiPasteAction pasteStack() { return {Kind::pasteStack, std::nullopt}; }
    friend bool operator==(const MultiPasteAction&, const MultiPasteAction&) = default;
};

// The options a request offers, in the order the panel lists them. Files and images are joined
// like texts: their paths stand in the text that is pasted.
QList<MultiPasteKeyboardOption> availableOptions(const MultiPasteRequest& request);

struct PasteStackProgress {
    int pastedCount = 0;
    int totalCount = 0;
    friend bool operator==(const PasteStackProgress&, const PasteStackProgress&) = default;
};

// The Paste Stack's queue. Handing out the last entry empties it, so an exhausted queue and an
// empty one look the same.
class PasteStackController {
public:
    void replace(QList<ClipboardEntry> entries) {
        m_entries = std::move(entries);
        m_nextIndex = 0;
    }
    void clear() { replace({}); }
    std::optional<ClipboardEntry> next();
    QList<ClipboardEntry> remaining() const;
    const QList<ClipboardEntry>& entries() const { return m_entries; }
    qsizetype nextIndex() const { return m_nextIndex; }

private:
    QList<ClipboardEntry> m_entries;
    qsizetype m_nextIndex = 0;
};

// Holds the question of how to paste several entries (the options panel binds to it) and runs
// the Paste Stack, which pastes one queued entry on each Ctrl+V in any application. While a
// stack runs the paste key is intercepted; otherwise it is left alone. Main thread only.
class MultiPasteCoordinator final : public QObject, public MultiPasteCoordinating {
    Q_OBJECT
    Q_PROPERTY(bool hasPendingRequest READ hasPendingRequest NOTIFY pendingRequestChanged)
    Q_PROPERTY(int pendingEntryCount READ pendingEntryCount NOTIFY pendingRequestChanged)
    // MultiPasteKeyboardOption values, in the panel's order.
    Q_PROPERTY(QVariantList availableOptions READ availableOptionValues NOTIFY pendingRequestChanged)
    // A MultiPasteKeyboardOption value; -1 when none is selected.
    Q_PROPERTY(int selectedOption READ selectedOptionValue NOTIFY selectedKeyboardOptionChanged)
    Q_PROPERTY(
        QString customSeparator READ customSeparator WRITE setCustomSeparator NOTIFY customSeparatorChanged)
    Q_PROPERTY(bool isPasteStackRunning READ isPasteStackRunning NOTIFY pasteStackChanged)
    Q_PROPERTY(int pasteStackPastedCount READ pasteStackPastedCount NOTIFY pasteStackChanged)
    Q_PROPERTY(int pasteStackTotalCount READ pasteStackTotalCount NOTIFY pasteStackChanged)
public:
    static constexpr double automaticFirstPasteDelay = 0.12;
    static constexpr double automaticPasteShortcutDelay = 0.08;
    static constexpr double watcherRestartDelay = 0.18;
    static constexpr double stepSuppression = 0.25;
    static inline const QString lastCustomPasteSeparatorKey = QStringLiteral("lastCustomPasteSeparator");
    static inline const QString pastesFirstItemAutomaticallyKey =
        QStringLiteral("pasteStackPastesFirstItemAutomatically");

    struct Dependencies {
        Scheduler& scheduler;
        UserDefaults& defaults;
        Workspace& workspace;
        PasteKeyInterceptor& interceptor;
        const KeyboardLayout& layout;
        const AccessibilityProbe& accessibility;
        PopupTriggerSuppression& suppression;
        MarkedKeyStrokes& strokes;
        // Shows the guidance for what the program needs to type for the user.
        std::function<void()> requestAccessibility{};
    };

    explicit MultiPasteCoordinator(Dependencies dependencies, QObject* parent = nullptr);
    ~MultiPasteCoordinator() override;

    // MARK: The options (MultiPasteCoordinating)

    bool hasPendingRequest() const override { return m_pendingRequest.has_value(); }
    const std::optional<MultiPasteRequest>& pendingRequest() const { return m_pendingRequest; }
    void setPendingRequest(MultiPasteRequest request, MultiPasteKeyboardOption selected,
                           const QString& customSeparator) override;
    Q_INVOKABLE void dismissPendingRequest() override;
    std::optional<MultiPasteKeyboardOption> selectedKeyboardOption() const override {
        return m_selectedKeyboardOption;
    }
    void setSelectedKeyboardOption(MultiPasteKeyboardOption option) override;
    QString customSeparator() const override { return m_customSeparator; }
    void setCustomSeparator(const QString& separator) override;
    void confirmSelection(bool preferPasteStack) override { confirm(preferPasteStack); }
    void moveSelection(int offset) override;
    void selectOptionAtIndex(int index) override;

    // Selects the option when the request offers it.
    void selectOption(MultiPasteKeyboardOption option);
    // Performs the chosen option; returns whether the key that asked for it is consumed.
    bool confirm(bool preferPasteStack);
    void perform(const MultiPasteAction& action);

    // For the panel.
    Q_INVOKABLE void selectOptionValue(int option);
    Q_INVOKABLE void performPasteStack() { perform(MultiPasteAction::pasteStack()); }
    Q_INVOKABLE void performPasteAll(const QString& separator) {
        perform(MultiPasteAction::pasteAll(separator));
    }

    // MARK: The Paste Stack

    // Installs the paste key tap once; it only holds the key while a stack runs.
    void installPasteStackEventTap();
    void startPasteStack(const QList<ClipboardEntry>& entries, ClipboardViewModel& viewModel,
                         std::optional<RunningApplication> target);
    Q_INVOKABLE void cancelPasteStack();
    // Puts the next entry on the clipboard; false keeps the Ctrl+V that asked for it.
    bool handlePasteShortcut();
    void pasteNextAndSendShortcut();
    bool pastesFirstItemAutomatically() const;
    bool isPasteShortcut(const PasteKeyInterceptor::KeyPress& press) const;
    PasteKeyInterceptor::Verdict handleEventTapEvent(const PasteKeyInterceptor::KeyPress& press);

    const std::optional<PasteStackProgress>& pasteStackProgress() const { return m_pasteStackProgress; }
    const QList<ClipboardEntry>& pasteStackEntries() const { return m_pasteStackEntries; }
    const PasteStackController& pasteStackController() const { return m_controller; }
    bool hasPasteStackEventTap() const { return m_eventTap != 0; }
    bool isPasteStackEventTapEnabled() const;
    bool isPasteStackRunning() const { return m_pasteStackProgress.has_value(); }

Q_SIGNALS:
    void pendingRequestChanged();
    void selectedKeyboardOptionChanged();
    void customSeparatorChanged();
    void pasteStackChanged();

private:
    int pendingEntryCount() const { return m_pendingRequest ? int(m_pendingRequest->entries.size()) : 0; }
    QVariantList availableOptionValues() const;
    int selectedOptionValue() const { return m_selectedKeyboardOption ? int(*m_selectedKeyboardOption) : -1; }
    int pasteStackPastedCount() const { return m_pasteStackProgress ? m_pasteStackProgress->pastedCount : 0; }
    int pasteStackTotalCount() const { return m_pasteStackProgress ? m_pasteStackProgress->totalCount : 0; }
    void clearRequest();
    void setSelected(std::optional<MultiPasteKeyboardOption> option);
    void saveCustomSeparatorIfUsed(const MultiPasteAction& action);
    void updatePasteStackProgress();
    quint32 pasteKeyCode() const;
    // Holds the paste key exactly while a stack runs.
    void updatePasteStackTapState();
    void handleTapDisabled();

    Dependencies m_deps;
    std::optional<MultiPasteRequest> m_pendingRequest;
    std::optional<MultiPasteKeyboardOption> m_selectedKeyboardOption;
    QString m_customSeparator;

    PasteStackController m_controller;
    std::optional<PasteStackProgress> m_pasteStackProgress;
    QList<ClipboardEntry> m_pasteStackEntries;
    QPointer<ClipboardViewModel> m_pasteStackViewModel;
    std::optional<RunningApplication> m_pasteStackTargetApp;
    PasteKeyInterceptor::Token m_eventTap = 0;
    quint32 m_eventTapKeyCode = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zelko
