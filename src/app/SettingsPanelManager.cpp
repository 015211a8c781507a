/*
 * Builds the settings window from QML on demand, together with the objects its views share, and
 * takes both down when it is hidden. show() either raises the visible window or puts together a
 * new Panel, which becomes the held one only after its window exists. The QML engine is created at
 * first use and outlives the single windows, while each window gets its own context under the
 * engine's root context. Raising is repeated through the scheduler after opening, and deletion
 * after a close is deferred to the event loop.
 */
#include "app/SettingsPanelManager.h"

#include "foundation/Log.h"
#include "foundation/Scheduler.h"
#include "settings/FloatingPasteSettingsView.h"
#include "settings/SettingsAppText.h"
#include "settings/SettingsNewFeatureState.h"
#include "settings/SettingsQmlTypes.h"
#include "settings/SettingsToastCenter.h"
#include "settings/SettingsView.h"
#include "settings/ZelkoAccountSettingsView.h"
#include "ui/ZelkoSettingsSurfaceTokens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

namespace zelko {

namespace {
const QUrl windowUrl(QStringLiteral("qrc:/qt/qml/Zelko/Settings/SettingsWindow.qml"));
} // namespace

// One window with the objects its views share; they all go when the window closes.
struct SettingsPanelManager::Panel {
    // Parent of the window's shared objects and its QML context; deleting it deletes them all.
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    SettingsNewFeatureState* newFeatures = nullptr;
    SettingsView* view = nullptr;
    QPointer<QQuickWindow> window;

    // This body runs before the members are destroyed, so the window and its bindings go while the
    // objects they read still exist. If the window is already gone, the pointer is null and the
    // delete does nothing.
    ~Panel() { delete window.data(); }
};

SettingsPanelManager::SettingsPanelManager(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies)) {}

SettingsPanelManager::~SettingsPanelManager() {
    // reset() clears m_panel before it deletes the Panel, so if deleting the window emits
    // visibleChanged, forgetPanel() finds nothing held and returns.
    m_panel.reset();
}

QQuickWindow* SettingsPanelManager::panel() const {
    return m_panel ? m_panel->window.data() : nullptr;
}

SettingsView* SettingsPanelManager::panelView() const {
    return m_panel ? m_panel->view : nullptr;
}

QQmlEngine& SettingsPanelManager::engine() {
    if (!m_engine) {
        // The types must be registered before the engine loads QML that imports them.
        registerSettingsQmlTypes();
        m_engine = std::make_unique<QQmlEngine>();
        auto* context = m_engine->rootContext();
        auto* tokens =
            new ZelkoSettingsSurfaceTokens(ZelkoSettingsSurfaceTokens::systemPrefersDark(), m_engine.get());
        tokens->followSystemAppearance();
        // Set on the root context, so each window's own context inherits it. The object is a child
        // of the engine and thus lives as long as the context that names it.
        context->setContextProperty(QStringLiteral("settingsTokens"), tokens);
        context->setContextProperty(QStringLiteral("appText"), new SettingsAppText(m_engine.get()));
    }
    return *m_engine;
}

qsizetype SettingsPanelManager::screenForNewWindow(const QList<QRect>& screens, QPoint pointer,
                                                   qsizetype fallback) {
    // The first match wins. With two 1920x1080 screens side by side from x = 0, a pointer at x =
    // 1919 gives index 0 and one at x = 1920 gives index 1.
    for (qsizetype i = 0; i < screens.size(); ++i)
        if (screens[i].contains(pointer))
            return i;
    return fallback;
}

void SettingsPanelManager::show(SettingsSection section) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The screen the user works on: the one under the pointer.
    const QList<QScreen*> screens = QGuiApplication::screens();
    QList<QRect> geometries;
    for (const QScreen* each : screens)
        geometries.append(each->geometry());
    // With the pointer on none of the screens, the primary screen's index is used; an index
    // outside the list still yields the primary screen itself.
    screen =
        screens.value(screenForNewWindow(geometries, QCursor::pos(screen), screens.indexOf(screen)), screen);
    if (QQuickWindow* window = panel()) {
        if (window->isVisible()) {
            bringToFront(*window);
            return;
        }
        // Hidden without closing: replaced by a fresh one.
        m_panel.reset();
    }

    // Held locally until the window exists: an early return below frees all that was built and
    // leaves no panel held.
    auto built = std::make_unique<Panel>();
    QObject* owner = built->owner.get();
    built->newFeatures = new SettingsNewFeatureState(m_dependencies.defaults, owner);
    auto* toasts = new SettingsToastCenter(m_dependencies.scheduler, owner);
    auto makePane = [this, toasts, newFeatures = built->newFeatures](SettingsSection shown, QObject* parent) {
        return this->makePane(shown, *toasts, *newFeatures, parent);
    };
    // The view keeps its section's pane supply through makePane, whose captured toasts and
    // new-feature state share the view's owner.
    built->view = new SettingsView(section, m_dependencies.account, *built->newFeatures,
                                   m_dependencies.scheduler, makePane, owner);

    QQmlEngine& qml = engine();
    auto* context = new QQmlContext(qml.rootContext(), owner);
    context->setContextProperty(QStringLiteral("settingsView"), built->view);
    context->setContextProperty(QStringLiteral("newFeatures"), built->newFeatures);
    context->setContextProperty(QStringLiteral("settingsToasts"), toasts);

    QQmlComponent component(&qml, windowUrl);
    QObject* created = component.create(context);
    auto* window = qobject_cast<QQuickWindow*>(created);
    if (!window) {
        qCWarning(lcApp, "The settings window could not be built: %s", qPrintable(component.errorString()));
        // Reached with null when creation failed, or with an object that is not a window; deleting
        // null does nothing.
        delete created;
        return;
    }
    built->window = window;
    // Closing hides the window; a hidden one is not brought back but replaced.
    connect(window, &QWindow::visibleChanged, this, [this, window](bool visible) {
        if (!visible)
            forgetPanel(window);
    });

    // The available area leaves out space reserved by the desktop, such as panels. For an area of
    // 1920x1040 at the origin the centre is (959, 519), so an 800x600 window goes to (559, 219).
    const QRect area = screen->availableGeometry();
    window->setPosition(area.center().x() - window->width() / 2, area.center().y() - window->height() / 2);
    // Must come before the window is shown, since forgetPanel() acts only on the window held in
    // m_panel.
    m_panel = std::move(built);
    qCInfo(lcApp, "Settings window opened");
    bringToFront(*window);
    scheduleRefocus();
}

QObject* SettingsPanelManager::makePane(SettingsSection section, SettingsToastCenter& toasts,
                                        SettingsNewFeatureState& newFeatures, QObject* parent) {
    // The C++ side of each section's pane, made afresh each time the section is shown; the
    // pane's QML file takes it as `pane`. Sections without one have a view-only pane.
    QObject* pane = nullptr;
    // The two sections built here are tested first, so an entry for either of them in `panes` is
    // not consulted.
    if (section == SettingsSection::ZelkoAccount)
        pane = new ZelkoAccountSettingsView(m_dependencies.account, toasts, m_dependencies.scheduler,
                                            m_dependencies.deviceId);
    // Its rows' dots are the window's own new-feature marks.
    else if (section == SettingsSection::FloatingPaste)
        pane = new FloatingPasteSettingsView(m_dependencies.defaults, newFeatures, m_dependencies.scheduler);
    else if (const auto factory = m_dependencies.panes.find(section); factory != m_dependencies.panes.end())
        return factory->second ? factory->second(toasts, parent) : nullptr;
    // A pane from a factory was handed its parent and has returned already; only those built here
    // still need one.
    if (pane)
        pane->setParent(parent);
    return pane;
}

void SettingsPanelManager::bringToFrontIfVisible() {
    QQuickWindow* window = panel();
    if (!window || !window->isVisible())
        return;
    bringToFront(*window);
    QPointer<SettingsPanelManager> self(this);
    QPointer<QQuickWindow> held(window);
    // Both pointers are guarded because the window or the manager may be gone by the time the task
    // runs, and a window hidden meanwhile must not be shown again.
    m_dependencies.scheduler.post([self, held] {
        if (self && held && held->isVisible())
            self->bringToFront(*held);
    });
}

void SettingsPanelManager::bringToFront(QQuickWindow& window) {
    // Clears only the minimized flag, so a maximized window stays maximized.
    if (window.windowStates() & Qt::WindowMinimized)
        window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.requestActivate();
}

void SettingsPanelManager::scheduleRefocus() {
    QPointer<SettingsPanelManager> self(this);
    // Each delayed call raises the window at once and again in a posted task. With the direct call
    // in show(), a window that stays visible is raised five times.
    for (const double delay : {0.08, 0.22})
        m_dependencies.scheduler.schedule(delay, [self] {
            if (self)
                self->bringToFrontIfVisible();
        });
}

void SettingsPanelManager::forgetPanel(QQuickWindow* window) {
    // A signal from a window that is no longer the held one must not take down its successor.
    if (!m_panel || m_panel->window != window)
        return;
    // The window is inside its own close handling: both go once it has finished, window first.
    m_panel->window->deleteLater();
    // With the pointer cleared, ~Panel() does not delete the window on the spot.
    m_panel->window = nullptr;
    // Released for the same reason: the reset below would otherwise delete the shared objects
    // while the window still uses them. From then on panel() is null, so show() can build a new
    // window at once.
    m_panel->owner.release()->deleteLater();
    m_panel.reset();
}

} // namespace zelko
