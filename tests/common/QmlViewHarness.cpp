/*
 * Loads a QML component into a real window, feeds it mouse and key events, renders it, and turns
 * QML warnings into test failures. The three load methods differ in where the QML comes from and
 * meet in `Impl::create`, which builds the window and shows the root item. Input methods send
 * events straight to that window and then process pending events, so their effects can be checked
 * on return. Warnings arrive by two ways, the engine's signal and a global message handler, and
 * gather in one list under a lock; what a test has not taken from it fails the test when the
 * harness is destroyed.
 */
#include "common/QmlViewHarness.h"
#include "common/WaitUntil.h"

#include "settings/SettingsAppText.h"
#include "settings/SettingsQmlTypes.h"
#include "ui/ZelkoSettingsSurfaceTokens.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMutex>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <gtest/gtest.h>

#ifndef ZELKO_BINARY_DIR
#error "ZELKO_BINARY_DIR must name the build folder"
#endif

namespace zelko {

namespace {

constexpr int renderTimeoutMilliseconds = 10000;
const QString settingsFolder = QStringLiteral("qrc:/qt/qml/Zelko/Settings/");

// Guards `activeWarnings` and the list it points to, as Qt may call the message handler from other
// threads.
QMutex warningsLock;
// Points into the living harness; while null, the handler passes messages on without collecting
// them.
QStringList* activeWarnings = nullptr;
QtMessageHandler previousHandler = nullptr;

// Three tests, as a message may lack a category or file: the logging category, a source file under
// qrc:, then the text itself. A text such as "qrc:/A.qml:3: x is not defined" matches by the last
// one.
bool isQmlMessage(const QMessageLogContext& context, const QString& message) {
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    if (category == "qml" || category == "js" || category.startsWith("qt.qml") ||
        category.startsWith("qt.quick"))
        return true;
    if (context.file && QByteArray(context.file).startsWith("qrc:"))
        return true;
    return message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String(".qml"));
}

// Forwards every message to the earlier handler, collected or not, so the test log stays complete.
// The lock is released before that call.
void collectingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && isQmlMessage(context, message)) {
        QMutexLocker lock(&warningsLock);
        if (activeWarnings)
            activeWarnings->append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

SignalCounter::SignalCounter(QObject* sender, const char* signal) : QObject(nullptr) {
    // The string form of connect takes the signal as SIGNAL() text, so a wrong signature shows up
    // at run time, here as a test failure.
    const bool connected = QObject::connect(sender, signal, this, SLOT(record()));
    EXPECT_TRUE(connected) << "no signal " << signal;
}

QString screenshotDirectory() {
    return QStringLiteral(ZELKO_BINARY_DIR "/screenshots");
}

struct QmlViewHarness::Impl {
    QStringList warnings;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<ZelkoSettingsSurfaceTokens> tokens;
    std::unique_ptr<SettingsAppText> appText;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQmlComponent> component;
    // Becomes null by itself if the item is deleted elsewhere, which keeps `rootItem` and the
    // destructor from using a dead pointer.
    QPointer<QQuickItem> root;
    int framesSwapped = 0;

    QQuickItem* create(QQmlComponent& component, const QVariantMap& properties, QSize size);
    void failOnWarnings() {
        QStringList pending;
        {
            // Swapping empties the list, so a warning is reported once, and the lock is not held
            // while failures are recorded.
            QMutexLocker lock(&warningsLock);
            pending.swap(warnings);
        }
        for (const QString& warning : pending)
            ADD_FAILURE() << "QML warning: " << warning.toStdString();
    }
};

QmlViewHarness::QmlViewHarness(bool dark) : d(std::make_unique<Impl>()) {
    registerSettingsQmlTypes();
    {
        QMutexLocker lock(&warningsLock);
        EXPECT_EQ(activeWarnings, nullptr) << "only one QmlViewHarness at a time";
        // Collection is set up before the engine exists, so messages from its creation are caught
        // too.
        activeWarnings = &d->warnings;
    }
    previousHandler = qInstallMessageHandler(collectingHandler);

    d->engine = std::make_unique<QQmlEngine>();
    // The engine's own printing would pass through the message handler and put the same warning in
    // the list a second time, next to the one from the signal below.
    d->engine->setOutputWarningsToStandardError(false);
    QObject::connect(d->engine.get(), &QQmlEngine::warnings, d->engine.get(),
                     [impl = d.get()](const QList<QQmlError>& errors) {
                         QMutexLocker lock(&warningsLock);
                         for (const QQmlError& error : errors)
                             impl->warnings.append(error.toString());
                     });
    d->tokens = std::make_unique<ZelkoSettingsSurfaceTokens>(dark);
    d->appText = std::make_unique<SettingsAppText>();
    // The context does not own these objects: they have to outlive the engine whose bindings read
    // them.
    d->engine->rootContext()->setContextProperty(QStringLiteral("settingsTokens"), d->tokens.get());
    d->engine->rootContext()->setContextProperty(QStringLiteral("appText"), d->appText.get());
}

QmlViewHarness::~QmlViewHarness() {
    if (d->window)
        d->window->hide();
    // The order matters. The root has a visual parent but no owner, so it is deleted by hand while
    // its engine lives. The engine goes before the tokens and texts its bindings use. Warnings are
    // reported after that, so those raised during teardown count as well, and the handler is
    // removed last.
    delete d->root.data();
    d->window.reset();
    d->component.reset();
    d->engine.reset();
    d->failOnWarnings();
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    QMutexLocker lock(&warningsLock);
    activeWarnings = nullptr;
}

QQmlEngine& QmlViewHarness::engine() {
    return *d->engine;
}

QQmlContext& QmlViewHarness::rootContext() {
    return *d->engine->rootContext();
}

ZelkoSettingsSurfaceTokens& QmlViewHarness::tokens() {
    return *d->tokens;
}

SettingsAppText& QmlViewHarness::appText() {
    return *d->appText;
}

QQuickItem* QmlViewHarness::load(const QString& name, const QVariantMap& initialProperties, QSize size) {
    // The name has no folder or suffix: "Page" becomes qrc:/qt/qml/Zelko/Settings/Page.qml.
    d->component = std::make_unique<QQmlComponent>(d->engine.get(), QUrl(settingsFolder + name + ".qml"));
    return d->create(*d->component, initialProperties, size);
}

QQuickItem* QmlViewHarness::loadUrl(const QUrl& url, const QVariantMap& initialProperties, QSize size) {
    d->component = std::make_unique<QQmlComponent>(d->engine.get(), url);
    return d->create(*d->component, initialProperties, size);
}

QQuickItem* QmlViewHarness::loadSource(const QByteArray& qml, QSize size) {
    d->component = std::make_unique<QQmlComponent>(d->engine.get());
    // The URL need not name a real file; it makes relative imports and sibling types resolve as
    // they do for files in the settings folder.
    d->component->setData(qml, QUrl(settingsFolder + "HarnessScene.qml"));
    return d->create(*d->component, {}, size);
}

QQuickItem* QmlViewHarness::Impl::create(QQmlComponent& component, const QVariantMap& properties,
                                         QSize size) {
    if (component.isError()) {
        ADD_FAILURE() << "QML component failed: " << component.errorString().toStdString();
        return nullptr;
    }
    window = std::make_unique<QQuickWindow>();
    window->resize(size);
    window->setColor(tokens->isDark() ? QColor(0x1c, 0x1f, 0x25) : QColor(0xf4, 0xf6, 0xfa));
    // With a threaded render loop the signal comes from the render thread. The queued connection
    // moves the count to the window's thread, where `render` reads it.
    QObject::connect(
        window.get(), &QQuickWindow::frameSwapped, window.get(), [this] { ++framesSwapped; },
        Qt::QueuedConnection);

    // Initial properties are set during creation, which is what lets a component with required
    // properties be built.
    QObject* object = component.createWithInitialProperties(properties, engine->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        ADD_FAILURE() << "QML root is not an item: " << component.errorString().toStdString();
        delete object;
        return nullptr;
    }
    item->setParentItem(window->contentItem());
    // Fills in just the missing dimension: a root 400 wide without a height, in an 800x600 window,
    // becomes 400x600. An implicit size counts as a size and is kept.
    if (item->width() <= 0)
        item->setWidth(size.width());
    if (item->height() <= 0)
        item->setHeight(size.height());
    root = item;
    window->show();
    QElapsedTimer timer;
    timer.start();
    // Exposure is reported through events, so they have to be processed while waiting. A timeout
    // fails the test but still returns the item.
    while (!window->isExposed() && timer.elapsed() < renderTimeoutMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(window->isExposed()) << "the test window was never shown";
    return item;
}

QQuickWindow* QmlViewHarness::window() const {
    return d->window.get();
}

QQuickItem* QmlViewHarness::rootItem() const {
    return d->root.data();
}

QQuickItem* QmlViewHarness::findItem(const QString& objectName) const {
    return findItemUnder(d->root.data(), objectName);
}

QQuickItem* QmlViewHarness::findItemUnder(QQuickItem* root, const QString& objectName) {
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    // Visual children (repeaters, content aliases) and QObject children both count.
    QList<QQuickItem*> queue{root};
    // Breadth first, so the match nearest the root wins when a name occurs twice.
    while (!queue.isEmpty()) {
        QQuickItem* current = queue.takeFirst();
        const QList<QQuickItem*> children = current->childItems();
        for (QQuickItem* child : children) {
            if (child->objectName() == objectName)
                return child;
            queue.append(child);
        }
    }
    // Reaches items that are owned by an object in the tree but have no visual parent there.
    return root->findChild<QQuickItem*>(objectName);
}

// Unlike `findItem`, a missing name fails the test; the result is still null, so callers have to
// check it.
QQuickItem* QmlViewHarness::item(const QString& objectName) const {
    QQuickItem* found = findItem(objectName);
    if (!found)
        ADD_FAILURE() << "no item named " << objectName.toStdString();
    return found;
}

QVariant QmlViewHarness::property(const QString& objectName, const char* name) const {
    QQuickItem* found = item(objectName);
    return found ? found->property(name) : QVariant();
}

QRectF QmlViewHarness::sceneRect(QQuickItem* item) const {
    if (!item)
        return {};
    // Scene coordinates match the window's, so the centre of this rectangle can be used directly
    // as a mouse position.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

void QmlViewHarness::render() {
    if (!d->window)
        return;
    // Delivers frame counts still queued from earlier frames, so they are not mistaken for the new
    // one.
    QCoreApplication::processEvents();
    const int before = d->framesSwapped;
    {
        // Waits for the frame's signal; the timer only ends a wait that would never finish.
        QEventLoop loop;
        QObject::connect(d->window.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        QTimer::singleShot(renderTimeoutMilliseconds, &loop, &QEventLoop::quit);
        // Requests a frame even when nothing in the scene changed; without it the loop could wait
        // for the whole timeout.
        d->window->update();
        loop.exec();
    }
    // Lets a count still in the queue land before the check: with 4 frames before, at least 5 are
    // needed now.
    QCoreApplication::processEvents();
    EXPECT_GT(d->framesSwapped, before) << "the window did not render";
    QCoreApplication::processEvents();
}

QImage QmlViewHarness::grab() {
    // Renders first, so the picture shows property changes made since the last frame.
    render();
    return d->window ? d->window->grabWindow() : QImage();
}

QString QmlViewHarness::saveScreenshot(const QString& name) {
    const QImage image = grab();
    // Creates missing parent folders and also succeeds when the folder is already there.
    QDir().mkpath(screenshotDirectory());
    const QString path = screenshotDirectory() + "/" + name + ".png";
    EXPECT_FALSE(image.isNull()) << "no picture of the window";
    EXPECT_TRUE(image.save(path)) << "cannot save " << path.toStdString();
    return path;
}

namespace {

// `button` is the one that changed, `buttons` those held after the event: a left press has left in
// both, a left release has left and none. The event is delivered directly, so the real pointer
// does not move.
void sendMouse(QQuickWindow* window, QEvent::Type type, const QPointF& point, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    if (!window)
        return;
    QMouseEvent event(type, point, point, window->mapToGlobal(point), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

QPointF centreOf(const QmlViewHarness& harness, QQuickItem* item) {
    return harness.sceneRect(item).center();
}

} // namespace

void QmlViewHarness::click(QQuickItem* item) {
    if (item)
        click(centreOf(*this, item));
}

void QmlViewHarness::click(const QPointF& windowPoint) {
    // The move comes first so that hover state is in place before the press, as with a real mouse.
    sendMouse(window(), QEvent::MouseMove, windowPoint, Qt::NoButton, Qt::NoButton);
    sendMouse(window(), QEvent::MouseButtonPress, windowPoint, Qt::LeftButton, Qt::LeftButton);
    sendMouse(window(), QEvent::MouseButtonRelease, windowPoint, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
}

// Leaves the button down, so pressed states can be checked; `release` completes the click.
void QmlViewHarness::press(QQuickItem* item) {
    if (!item)
        return;
    const QPointF point = centreOf(*this, item);
    sendMouse(window(), QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
    sendMouse(window(), QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void QmlViewHarness::release(QQuickItem* item) {
    if (!item)
        return;
    // The centre is worked out anew: if the item moved 50 to the right since the press, the
    // release lands 50 further right too.
    sendMouse(window(), QEvent::MouseButtonRelease, centreOf(*this, item), Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
}

void QmlViewHarness::hover(QQuickItem* item) {
    if (item)
        hover(centreOf(*this, item));
}

void QmlViewHarness::hover(const QPointF& windowPoint) {
    sendMouse(window(), QEvent::MouseMove, windowPoint, Qt::NoButton, Qt::NoButton);
    QCoreApplication::processEvents();
}

// Needs a loaded window. Press and release are both delivered before it returns.
void QmlViewHarness::key(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // Shortcuts (Escape in a sheet) only act in the window with the keyboard, and test processes
    // running beside this one take it now and then: the keys are typed into this window.
    if (QGuiApplication::focusWindow() != window()) {
        window()->requestActivate();
        EXPECT_TRUE(test::waitUntil([this] { return QGuiApplication::focusWindow() == window(); }, 3000))
            << "the test window never got the keyboard";
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(window(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(window(), &release);
    QCoreApplication::processEvents();
}

void QmlViewHarness::type(const QString& text) {
    for (const QChar c : text)
        key(c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

// Taken warnings leave the list, so the destructor no longer fails the test for them; a test that
// expects a warning takes it here.
QStringList QmlViewHarness::takeWarnings() {
    QMutexLocker lock(&warningsLock);
    QStringList taken;
    taken.swap(d->warnings);
    return taken;
}

} // namespace zelko
