#pragma once

#include "platform/NotificationCenter.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace zelko {

class PasteStackStatus;
class StatusIcon;

// Where the desktop has no tray (GNOME without an extension, a bare window manager), nothing
// else shows that Zelko runs or that a Paste Stack is under way. Then one notification after
// the start says that Zelko runs and which shortcut opens it, and a running Paste Stack shows
// its progress as one notification, replaced as it advances, with a Cancel button. Main thread.
class TraylessNotices final : public QObject, private NotificationCenterDelegate {
    Q_OBJECT
public:
    static inline const QString runningIdentifier = QStringLiteral("app.zelko.running");
    static inline const QString pasteStackIdentifier = QStringLiteral("app.zelko.pasteStack");
    static inline const QString pasteStackCategory = QStringLiteral("app.zelko.pasteStack");
    static inline const QString cancelAction = QStringLiteral("cancel");

    struct Dependencies {
        // None: the platform has no tray at all.
        StatusIcon* statusIcon;
        NotificationCenter& notifications;
        PasteStackStatus& pasteStack;
        // The labels of the keys that open the history ("Super", "Shift", "V"); empty when none.
        std::function<QStringList()> shortcutLabels;
    };

    explicit TraylessNotices(Dependencies dependencies, QObject* parent = nullptr);
    ~TraylessNotices() override;

    // Looks for a tray once; without one, logs that and posts the "running" notification.
    void start();
    bool isActive() const { return m_active; }

    // The texts, in the interface language.
    static QString runningTitle();
    static QString runningBody(const QStringList& shortcutLabels);
    static QString pasteStackBody(int pastedCount, int totalCount);

private:
    void pasteStackDidChange();
    void willPresentNotification(const NotificationRequest& request,
                                 std::function<void(NotificationPresentation)> completion) override;
    void didReceiveResponse(const NotificationResponse& response, std::function<void()> completion) override;

    Dependencies m_deps;
    bool m_started = false;
    bool m_active = false;
    bool m_showsPasteStack = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zelko
