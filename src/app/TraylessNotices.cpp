/*
 * On a desktop without a tray, tells through notifications that the program runs and how far the
 * Paste Stack has come. start() decides once whether this is needed; if so, it becomes the
 * notification delegate, registers the cancel action and follows the stack's change signal. Each
 * change then updates or removes one notification, and its cancel button leads back to the stack
 * through didReceiveResponse().
 */
#include "app/TraylessNotices.h"

#include "app/PasteStackStatus.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"
#include "platform/StatusIcon.h"

#include <QMetaObject>

namespace zelko {

TraylessNotices::TraylessNotices(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)) {}

TraylessNotices::~TraylessNotices() {
    // With a tray, start() never set this delegate or added a notification, so there is nothing to
    // take back.
    if (m_active) {
        m_deps.notifications.setDelegate(nullptr);
        m_deps.notifications.removeDeliveredNotifications({runningIdentifier, pasteStackIdentifier});
    }
}

QString TraylessNotices::runningTitle() {
    return appLocalizedString(QStringLiteral("Zelko is running"));
}

QString TraylessNotices::runningBody(const QStringList& shortcutLabels) {
    if (shortcutLabels.isEmpty())
        return appLocalizedString(
            QStringLiteral("There is no tray on this desktop. Set a shortcut to open the clipboard history "
                           "in Zelko's settings (start zelko again to open them)."));
    // The labels are the keys of one shortcut: "Ctrl", "Shift" and "V" become "Ctrl+Shift+V".
    return appLocalizedString(QStringLiteral("There is no tray on this desktop. Press %1 to open the "
                                             "clipboard history; start zelko again for its settings."))
        .arg(shortcutLabels.join(QLatin1Char('+')));
}

QString TraylessNotices::pasteStackBody(int pastedCount, int totalCount) {
    return appLocalizedString(QStringLiteral("%1 of %2 pasted. Each Ctrl+V pastes the next one."))
        .arg(pastedCount)
        .arg(totalCount);
}

void TraylessNotices::start() {
    if (m_started)
        return;
    // Set before the tray is checked, so the decision is made once: a later call does nothing,
    // even if the tray has come or gone since.
    m_started = true;
    if (m_deps.statusIcon && m_deps.statusIcon->isTrayAvailable())
        return;
    m_active = true;
    qCInfo(lcApp, "This desktop has no tray (no StatusNotifierWatcher, no system tray): Zelko tells that "
                  "it runs and how a Paste Stack goes in desktop notifications");
    // The delegate and the category are in place before the first notification is added, so its
    // presentation is decided here and the stack's notification finds its button.
    m_deps.notifications.setDelegate(this);
    m_deps.notifications.setCategories({NotificationCategory{
        pasteStackCategory,
        {NotificationAction{cancelAction, appLocalizedString(QStringLiteral("Cancel Paste Stack")),
                            false}}}});
    NotificationRequest running;
    running.identifier = runningIdentifier;
    running.content.title = runningTitle();
    running.content.body = runningBody(m_deps.shortcutLabels ? m_deps.shortcutLabels() : QStringList());
    m_deps.notifications.add(running, [](std::optional<QString> error) {
        if (error)
            qCWarning(lcApp, "The notification that Zelko runs could not be shown: %s",
                      qUtf8Printable(*error));
    });
    connect(&m_deps.pasteStack, &PasteStackStatus::changed, this, [this] { pasteStackDidChange(); });
    // A stack that already exists sends no signal for its past changes, so its state is taken up
    // here.
    pasteStackDidChange();
}

void TraylessNotices::pasteStackDidChange() {
    const auto progress = m_deps.pasteStack.pasteStackProgress();
    // Pasted counts alone do not end it: 5 of 5 with an entry still waiting keeps the
    // notification, and 5 of 5 with none removes it.
    const bool running = progress && (progress->pastedCount < progress->totalCount ||
                                      !m_deps.pasteStack.pasteStackEntries().isEmpty());
    if (!running) {
        // The flag limits the removal to the change that ends a shown stack; further changes
        // without one ask for nothing.
        if (m_showsPasteStack)
            m_deps.notifications.removeDeliveredNotifications({pasteStackIdentifier});
        m_showsPasteStack = false;
        return;
    }
    m_showsPasteStack = true;
    NotificationRequest request;
    // The same identifier: the desktop replaces the notification in place.
    request.identifier = pasteStackIdentifier;
    request.content.title = appLocalizedString(QStringLiteral("Paste Stack"));
    request.content.body = pasteStackBody(progress->pastedCount, progress->totalCount);
    request.content.categoryIdentifier = pasteStackCategory;
    m_deps.notifications.add(request, [](std::optional<QString> error) {
        if (error)
            qCWarning(lcApp, "The Paste Stack's notification could not be shown: %s", qUtf8Printable(*error));
    });
}

void TraylessNotices::willPresentNotification(const NotificationRequest&,
                                              std::function<void(NotificationPresentation)> completion) {
    completion(NotificationPresentation::bannerAndSound);
}

void TraylessNotices::didReceiveResponse(const NotificationResponse& response,
                                         std::function<void()> completion) {
    // Answers may come on any thread: the stack is touched on the main one.
    if (response.request.identifier == pasteStackIdentifier && response.actionIdentifier == cancelAction) {
        // The queued call runs later on this object's thread and checks the token before it
        // touches the stack.
        std::weak_ptr<bool> alive = m_alive;
        QMetaObject::invokeMethod(
            this,
            [this, alive] {
                if (!alive.expired())
                    m_deps.pasteStack.cancelPasteStack();
            },
            Qt::QueuedConnection);
    }
    // Called for every response, and without waiting for the queued cancellation to run.
    completion();
}

} // namespace zelko
