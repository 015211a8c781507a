/*
 * Drives a real settings window from inside the test process: the manager shows it, xdotool sends
 * it focus, keys and clicks through the X server, and the item tree is read directly to find
 * controls and check results. The usual order is unavailableReason() to decide on skipping, then
 * open(), then lookups and clicks. Input arrives as X events, so the waits here keep the event
 * loop running.
 */
#include "common/SettingsWindowDriver.h"

#include "common/WaitUntil.h"
#include "settings/SettingsView.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

namespace zelko::test {

// Searches depth first, testing a parent before its children, so the first match wins when a name
// occurs twice. A null root comes straight back as null.
QQuickItem* SettingsWindowDriver::findItem(QQuickItem* root, const QString& name) {
    if (!root || root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

SettingsWindowDriver::SettingsWindowDriver(SettingsPanelManager::Dependencies dependencies)
    : m_manager(std::move(dependencies)) {}

SettingsWindowDriver::~SettingsWindowDriver() {
    if (QQuickWindow* window = m_manager.panel())
        window->close();
    // Carries out pending deleteLater() calls now, while m_manager still exists; members are
    // destroyed only after this body.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString SettingsWindowDriver::unavailableReason() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("needs an X11 display");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("needs xdotool");
    return {};
}

bool SettingsWindowDriver::xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForStarted(5000))
        return false;
    // The wait comes first because the exit status means something only once the process has
    // ended. A blocking wait would stop this process from handling the X events its own window
    // receives meanwhile.
    return waitUntil([&] { return process.state() == QProcess::NotRunning; }) &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QQuickWindow* SettingsWindowDriver::open(SettingsSection section) {
    m_manager.show(section);
    QQuickWindow* window = m_manager.panel();
    if (!window || !waitUntil([&] { return window->isExposed(); }))
        return nullptr;
    // The result is not looked at: whether the window became active, tested next, is what decides.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())});
    if (!waitUntil([&] { return window->isActive(); }))
        return nullptr;
    return window;
}

QQuickItem* SettingsWindowDriver::item(const QString& name) const {
    QQuickWindow* window = m_manager.panel();
    return window ? findItem(window->contentItem(), name) : nullptr;
}

QQuickItem* SettingsWindowDriver::waitForItem(const QString& name) const {
    QQuickItem* found = nullptr;
    // Each poll looks the item up afresh, so one created late is found too.
    waitUntil([&] { return (found = item(name)) && found->isVisible(); });
    return found;
}

QString SettingsWindowDriver::focused() const {
    QQuickWindow* window = m_manager.panel();
    QQuickItem* focus = window ? window->activeFocusItem() : nullptr;
    return focus ? focus->objectName() : QString();
}

QPoint SettingsWindowDriver::onScreen(QQuickItem* target, QPointF at) {
    // A negative x stands for the centre.
    const QPointF local = at.x() < 0 ? QPointF(target->width() / 2, target->height() / 2) : at;
    // Controls in a popup of the overlay do not scroll with the column.
    QQuickItem* scroll = item(QStringLiteral("detailScroll"));
    if (scroll && scroll->isAncestorOf(target)) {
        const QPointF inContent = target->mapToItem(scroll, local);
        const double contentY = scroll->property("contentY").toDouble();
        // Brings the point to the middle of the view, but never above the top: contentY 100, point
        // at 500, height 400 gives 100 + 500 - 200 = 400.
        scroll->setProperty("contentY", std::max(0.0, contentY + inContent.y() - scroll->height() / 2));
        runEventLoopFor(150);
    }
    // Mapped only after scrolling, since that moves the target.
    return m_manager.panel()->mapToGlobal(target->mapToScene(local).toPoint());
}

bool SettingsWindowDriver::clickAt(QPoint point) {
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
                    QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")});
}

bool SettingsWindowDriver::click(QQuickItem* target) {
    if (!target)
        return false;
    const bool clicked = clickAt(onScreen(target));
    runEventLoopFor(250);
    return clicked;
}

void SettingsWindowDriver::screenshot(const QString& name) const {
    const QString folder = QStringLiteral(ZELKO_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    m_manager.panel()->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace zelko::test
