#pragma once

#include "platform/StatusIcon.h"

#include <memory>

class QSystemTrayIcon;

namespace zelko {

// The tray icon through QSystemTrayIcon: a StatusNotifierItem where a watcher runs on the
// session bus, else the XEmbed tray. Needs a QApplication.
class QtStatusIcon final : public StatusIcon {
    Q_OBJECT
public:
    explicit QtStatusIcon(QObject* parent = nullptr);
    ~QtStatusIcon() override;

    bool isTrayAvailable() const override;
    void setImage(const QImage& image) override;
    void setToolTip(const QString& text) override;
    void setVisible(bool visible) override;
    bool isVisible() const override;
    std::optional<QRect> geometry() const override;
    bool prefersLightIcon() const override;

private:
    std::unique_ptr<QSystemTrayIcon> m_icon;
};

} // namespace zelko
