#pragma once

#include "app/PasteStackStatus.h"
#include "foundation/Scheduler.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace zelko {

class HistorySavingNotice;

// The state and commands of the tray's small window and the badge of its icon. Main thread.
class MenuBarViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool pasteStackSectionVisible READ isPasteStackSectionVisible NOTIFY pasteStackChanged)
    Q_PROPERTY(int remainingCount READ remainingCount NOTIFY pasteStackChanged)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY pasteStackChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY pasteStackChanged)
    Q_PROPERTY(QStringList queueTitles READ queueTitles NOTIFY pasteStackChanged)
    Q_PROPERTY(bool queueVisible READ isPasteStackQueueVisible NOTIFY queueVisibleChanged)
    // English keys: why copies are not being saved, and the action that may help; empty when they are.
    Q_PROPERTY(QString savingNotice READ savingNotice NOTIFY savingNoticeChanged)
    Q_PROPERTY(QString savingNoticeAction READ savingNoticeAction NOTIFY savingNoticeChanged)
public:
    // The badge on the tray icon.
    enum class Badge { None, PasteStack, Dot };

    static constexpr double deferredActionSeconds = 0.05;

    struct Dependencies {
        Scheduler& scheduler;
        PasteStackStatus& pasteStack;
        UnseenCloudItems& cloudItems;
        std::function<void()> dismiss;
        std::function<void()> showClipboardHistory;
        std::function<void()> openSettings;
        std::function<void()> quit;
        // None: the window never tells of saving.
        HistorySavingNotice* savingNotice = nullptr;
    };

    explicit MenuBarViewModel(Dependencies dependencies, QObject* parent = nullptr);
    ~MenuBarViewModel() override;

    bool isPasteStackActive() const;
    bool isPasteStackSectionVisible() const;
    // Entries left to paste, never below 0.
    int remainingCount() const;
    QString remainingText() const;
    // "2/5".
    QString countText() const;
    QStringList queueTitles() const;
    static QString queueEntryTitle(const ClipboardEntry& entry);

    Badge badge() const;

    bool isPasteStackQueueVisible() const { return m_queueVisible; }
    Q_INVOKABLE void togglePasteStackQueue();
    // The window was shown.
    Q_INVOKABLE void windowDidShow();

    Q_INVOKABLE void showClipboardHistory();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void quit();
    Q_INVOKABLE void cancelPasteStack();

    QString savingNotice() const;
    QString savingNoticeAction() const;
    Q_INVOKABLE void runSavingNoticeAction();
    void dismissThenPerform(std::function<void()> action);

Q_SIGNALS:
    void pasteStackChanged();
    void queueVisibleChanged();
    void badgeChanged();
    void savingNoticeChanged();

private:
    void pasteStackDidChange();
    void setQueueVisible(bool visible);

    Dependencies m_dependencies;
    bool m_queueVisible = false;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace zelko
