/*
 * Builds the shell's windows from QML files on one engine that is created at the first request.
 * Each window gets its own context holding the manager or model it shows, while the palette,
 * surface tokens and texts sit in the root context shared by all of them. Launch panels are
 * wrapped in an object that owns the window and does the centring and fading; the menu bar window
 * is handed out bare. A window that cannot be built is logged and comes back as null, which the
 * panel makers pass on.
 */
#include "app/AppViews.h"

#include "app/FeaturedUpdatePanelManager.h"
#include "app/MenuBarViewModel.h"
#include "app/WelcomePanelManager.h"
#include "foundation/Log.h"
#include "foundation/ZelkoBrandPalette.h"
#include "settings/SettingsAppText.h"
#include "settings/SettingsQmlTypes.h"
#include "ui/ZelkoSettingsSurfaceTokens.h"
#include "updates/UpdatePanelModel.h"

#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace zelko {

namespace {

const QString qmlFolder = QStringLiteral("qrc:/qt/qml/Zelko/App/");

// A launch panel as a frameless QML window that fades in and out. Its view says whether it stays
// above other windows.
class QmlLaunchPanelWindow final : public LaunchPanelWindow {
public:
    // Takes ownership of the window; the destructor deletes it. If something else destroyed the
    // window first, the QPointer is null and that delete does nothing.
    explicit QmlLaunchPanelWindow(QQuickWindow* window) : m_window(window) {}
    ~QmlLaunchPanelWindow() override { delete m_window; }

    void present() override {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // The available geometry leaves out space reserved by panels and docks. For an area of
            // 1920 by 1040 at the origin and a window of 400 by 300, the centre is (959, 519) and
            // the window goes to (759, 369).
            const QRect area = screen->availableGeometry();
            m_window->setPosition(area.center().x() - m_window->width() / 2,
                                  area.center().y() - m_window->height() / 2);
        }
        // The content must be transparent before the window is shown, or it would flash at full
        // opacity before the fade begins.
        m_window->contentItem()->setOpacity(0);
        m_window->show();
        bringToFront();
        animateOpacity(1, fadeInSeconds, QEasingCurve::OutCubic);
    }
    // Only starts the fade and returns at once. The window stays shown, though transparent in the
    // end, until orderOut() hides it.
    void fadeOut() override { animateOpacity(0, fadeOutSeconds, QEasingCurve::InCubic); }
    void orderOut() override { m_window->hide(); }
    bool isVisible() const override { return m_window && m_window->isVisible(); }
    void bringToFront() override {
        m_window->raise();
        m_window->requestActivate();
    }

private:
    // No start value is set, so the animation begins at the content's current opacity. A fade-out
    // that starts at 0.6 therefore runs from 0.6 to 0 without a jump.
    void animateOpacity(double to, double seconds, QEasingCurve::Type curve) {
        // The content fades, not the window: the window's own opacity needs a compositor, and the
        // window is transparent around its content anyway.
        auto* animation = new QPropertyAnimation(m_window->contentItem(), "opacity", m_window);
        animation->setDuration(int(seconds * 1000));
        animation->setEndValue(to);
        animation->setEasingCurve(curve);
        // The animation deletes itself when it ends. Having the window as its parent covers the
        // other case, where the window is destroyed in the middle of a fade.
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }

    QPointer<QQuickWindow> m_window;
};

} // namespace

AppViews::AppViews() = default;

QUrl AppViews::qmlFolderUrl() {
    return QUrl(qmlFolder);
}

// The destructor body runs before the members are destroyed, so the explanation window goes while
// the engine that runs its QML still exists.
AppViews::~AppViews() {
    delete m_explanation;
}

// Creates the engine on first use and returns the same one after that. The QML types are
// registered first, so they are known before a file is loaded.
QQmlEngine& AppViews::engine() {
    if (!m_engine) {
        registerSettingsQmlTypes();
        m_engine = std::make_unique<QQmlEngine>();
        const bool dark = ZelkoSettingsSurfaceTokens::systemPrefersDark();
        // The palette, the tokens and the texts are children of the engine and are deleted with
        // it; m_palette only points to the palette.
        m_palette = new ZelkoBrandPalette(dark, m_engine.get());
        auto* tokens = new ZelkoSettingsSurfaceTokens(dark, m_engine.get());
        tokens->followSystemAppearance();
        QObject::connect(tokens, &ZelkoSettingsSurfaceTokens::appearanceChanged, m_palette,
                         [this, tokens] { m_palette->setDark(tokens->isDark()); });
        // The connection was made after the tokens began to follow the system, so a change in
        // between would have gone unheard. Setting the value once brings the palette in line.
        m_palette->setDark(tokens->isDark());
        m_engine->rootContext()->setContextProperty(QStringLiteral("brand"), m_palette);
        m_engine->rootContext()->setContextProperty(QStringLiteral("settingsTokens"), tokens);
        m_engine->rootContext()->setContextProperty(QStringLiteral("appText"),
                                                    new SettingsAppText(m_engine.get()));
    }
    return *m_engine;
}

QQuickWindow* AppViews::createWindow(const QString& file, const QVariantMap& properties) {
    QQmlEngine& qml = engine();
    // A child context keeps the properties private to this window while names from the root
    // context still resolve.
    auto* context = new QQmlContext(qml.rootContext());
    for (auto it = properties.begin(); it != properties.end(); ++it)
        context->setContextProperty(it.key(), it.value());
    QQmlComponent component(&qml, QUrl(qmlFolder + file));
    QObject* created = component.create(context);
    auto* window = qobject_cast<QQuickWindow*>(created);
    // Reached when creation failed and gave null, or when the file's root object is not a window.
    // The object is deleted before the context its bindings use.
    if (!window) {
        qCWarning(lcApp, "The window %s could not be built: %s", qPrintable(file),
                  qPrintable(component.errorString()));
        delete created;
        delete context;
        return nullptr;
    }
    // The context must live as long as the window's bindings, so the window becomes its owner.
    context->setParent(window);
    return window;
}

std::unique_ptr<LaunchPanelWindow> AppViews::makeWelcomePanel(WelcomePanelManager& manager) {
    QQuickWindow* window =
        createWindow(QStringLiteral("WelcomeWindow.qml"),
                     {{QStringLiteral("welcome"), QVariant::fromValue<QObject*>(&manager)}});
    if (!window)
        return nullptr;
    return std::make_unique<QmlLaunchPanelWindow>(window);
}

std::unique_ptr<LaunchPanelWindow> AppViews::makeFeaturedUpdatePanel(FeaturedUpdatePanelManager& manager) {
    QQuickWindow* window =
        createWindow(QStringLiteral("FeaturedUpdateWindow.qml"),
                     {{QStringLiteral("featuredUpdate"), QVariant::fromValue<QObject*>(&manager)}});
    if (!window)
        return nullptr;
    return std::make_unique<QmlLaunchPanelWindow>(window);
}

std::unique_ptr<LaunchPanelWindow> AppViews::makeUpdatePanel(UpdatePanelModel& model) {
    QQuickWindow* window =
        createWindow(QStringLiteral("UpdatePanelWindow.qml"),
                     {{QStringLiteral("updatePanel"), QVariant::fromValue<QObject*>(&model)}});
    if (!window)
        return nullptr;
    return std::make_unique<QmlLaunchPanelWindow>(window);
}

QQuickWindow* AppViews::makeMenuBarWindow(MenuBarViewModel& model) {
    return createWindow(QStringLiteral("MenuBarWindow.qml"),
                        {{QStringLiteral("menuBar"), QVariant::fromValue<QObject*>(&model)}});
}

// The window is kept after the user closes it and is shown again on the next call. If building it
// failed, the pointer stays null and the next call tries again.
void AppViews::showAccessibilityExplanation() {
    if (!m_explanation)
        m_explanation = createWindow(QStringLiteral("AccessibilityExplanationWindow.qml"), {});
    if (!m_explanation)
        return;
    m_explanation->show();
    m_explanation->raise();
    m_explanation->requestActivate();
}

} // namespace zelko
