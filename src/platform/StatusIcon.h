#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <optional>

namespace zelko {

// The program's icon in the desktop's tray. Main thread.
class StatusIcon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~StatusIcon() override = default;

    // Whether the desktop has a tray to show the icon in now.
    virtual bool isTrayAvailable() const = 0;
    virtual void setImage(const QImage& image) = 0;
    virtual void setToolTip(const QString& text) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    // Where the icon is on screen, when the tray tells.
    virtual std::optional<QRect> geometry() const = 0;
    // Whether the desktop's panels are dark (the icon is then drawn light).
    virtual bool prefersLightIcon() const = 0;

Q_SIGNALS:
    // The user clicked the icon.
    void activated();
};

} // namespace zelko
