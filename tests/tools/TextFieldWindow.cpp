// Stands in for the application the user pastes into: one window with a text field that has
// the keyboard focus. It reports on standard output, one line each:
//   ready <X window id>             once the window is shown
//   text <percent-encoded text>     the field's whole text after every change
//   key <X key code> <modifiers>    every key press the window receives (ctrl,shift,alt,meta)
//   active <0|1>                    the window gained or lost the keyboard
// The first argument, when given, is the window title. The WM_CLASS instance comes from
// RESOURCE_NAME, as for every Qt program.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

namespace {

void takeFocus(unsigned long window);

void report(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

class KeyReporter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            QStringList modifiers;
            if (key->modifiers() & Qt::ControlModifier)
                modifiers << QStringLiteral("ctrl");
            if (key->modifiers() & Qt::ShiftModifier)
                modifiers << QStringLiteral("shift");
            if (key->modifiers() & Qt::AltModifier)
                modifiers << QStringLiteral("alt");
            if (key->modifiers() & Qt::MetaModifier)
                modifiers << QStringLiteral("meta");
            report(
                QStringLiteral("key %1 %2").arg(key->nativeScanCode()).arg(modifiers.join(QLatin1Char(','))));
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
Window {
    width: 400; height: 200; visible: true
    TextInput { objectName: "field"; anchors.fill: parent; focus: true; font.pixelSize: 16 }
}
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    window->setTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Text field"));
    KeyReporter keys;
    window->installEventFilter(&keys);
    // Once the window had the keyboard, what takes it away is the test's doing.
    bool wasActive = window->isActive();
    QObject::connect(window, &QWindow::activeChanged, &app, [window, &wasActive] {
        wasActive = wasActive || window->isActive();
        report(QStringLiteral("active %1").arg(window->isActive() ? 1 : 0));
    });
    // The field's text, reported when it changed (checked often; the field is QML's).
    auto* field = window->findChild<QObject*>(QStringLiteral("field"));
    QTimer poll;
    QString reported;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        const QString text = field->property("text").toString();
        if (text != reported) {
            reported = text;
            report(QStringLiteral("text ") + QString::fromLatin1(text.toUtf8().toPercentEncoding()));
        }
    });
    poll.start(10);
    window->requestActivate();
    // A window that the window manager focused while Qt was still starting may never hear of
    // it: take the focus once more, as a click would. Never from a window the test has shown
    // since (the popup), which would then lose the keys typed into it.
    QTimer::singleShot(300, &app, [window, &wasActive] {
        if (wasActive || window->isActive())
            return;
        takeFocus(window->winId());
    });
    report(QStringLiteral("ready %1").arg(window->winId()));
    report(QStringLiteral("active %1").arg(window->isActive() ? 1 : 0));
    return app.exec();
}

// Xlib last: its macros (KeyPress, Window) would clash with Qt's names above.
#include <X11/Xlib.h>

namespace {

void takeFocus(unsigned long window) {
    if (Display* display = XOpenDisplay(nullptr)) {
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XCloseDisplay(display);
    }
}

} // namespace
