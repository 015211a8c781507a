#pragma once

#include "settings/SettingsAppText.h"
#include "ui/ZelkoSettingsSurfaceTokens.h"

#include <QImage>
#include <QObject>
#include <QQmlContext>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <memory>

class QPointF;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace zelko {

// Shows one settings view in a window for a test: an engine with the context properties every
// settings view reads (`settingsTokens`, `appText`), the view loaded from the settings resources
// with initial properties, rendered before it is inspected. Any QML warning or error while the
// harness lives fails the current test (unless taken with `takeWarnings`). Main thread only;
// one harness at a time.
class QmlViewHarness {
public:
    explicit QmlViewHarness(bool dark = false);
    ~QmlViewHarness();
    QmlViewHarness(const QmlViewHarness&) = delete;
    QmlViewHarness& operator=(const QmlViewHarness&) = delete;

    QQmlEngine& engine();
    // Further context properties must be set before `load`.
    QQmlContext& rootContext();
    ZelkoSettingsSurfaceTokens& tokens();
    SettingsAppText& appText();

    // Loads qrc:/qt/qml/Zelko/Settings/<name>.qml into a window of `size`, shows and renders it.
    // Returns the root item, or null (and fails the test) when it cannot be created.
    QQuickItem* load(const QString& name, const QVariantMap& initialProperties = {},
                     QSize size = QSize(480, 320));
    // Loads any QML file (a popup view, for instance) the same way.
    QQuickItem* loadUrl(const QUrl& url, const QVariantMap& initialProperties = {},
                        QSize size = QSize(480, 320));
    // Loads QML source as if it were a file in the settings folder, so it can use the settings
    // components by name (for composing a scene in a test).
    QQuickItem* loadSource(const QByteArray& qml, QSize size = QSize(480, 320));

    QQuickWindow* window() const;
    QQuickItem* rootItem() const;
    // The item with this objectName under the root (the root included); fails the test if none.
    QQuickItem* item(const QString& objectName) const;
    QQuickItem* findItem(const QString& objectName) const; // null when none, without failing
    // The same search under any item, for windows the harness did not load.
    static QQuickItem* findItemUnder(QQuickItem* root, const QString& objectName);
    QVariant property(const QString& objectName, const char* name) const;
    // The item's rectangle in window coordinates.
    QRectF sceneRect(QQuickItem* item) const;

    // Processes events until the window has rendered a frame showing the latest changes.
    void render();
    QImage grab();
    // Renders and saves a PNG to <build dir>/screenshots/<name>.png; returns the path.
    QString saveScreenshot(const QString& name);

    // Pointer input at the centre of `item` (or at a point in window coordinates).
    void click(QQuickItem* item);
    void click(const QPointF& windowPoint);
    void press(QQuickItem* item);
    void release(QQuickItem* item);
    void hover(QQuickItem* item);
    void hover(const QPointF& windowPoint);

    // A key pressed and released in the window, delivered to the item with the focus.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString());
    // Each character of `text` typed as a key.
    void type(const QString& text);

    // The QML warnings collected since the last call; they then no longer fail the test.
    QStringList takeWarnings();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Counts a signal given as SIGNAL(name(args)), which also reaches signals declared in QML.
class SignalCounter : public QObject {
    Q_OBJECT
public:
    SignalCounter(QObject* sender, const char* signal);
    int count() const { return m_count; }

public Q_SLOTS:
    void record() { ++m_count; }

private:
    int m_count = 0;
};

// Where screenshots of views go.
QString screenshotDirectory();

} // namespace zelko
