#pragma once

#include "platform/KeyboardLayout.h"

#include <QObject>
#include <memory>

namespace zelko {

// The X server's keyboard layout through xkbcommon, on an XCB connection of its own. The
// level-0 table of the active group is rebuilt when the keymap or the group changes (the server
// announces both); lookups read pending announcements first, so a change made just before is
// seen even when the event loop has not run yet.
class X11KeyboardLayout final : public QObject, public KeyboardLayout {
    Q_OBJECT
public:
    // An empty name means $DISPLAY.
    explicit X11KeyboardLayout(const QByteArray& displayName = {}, QObject* parent = nullptr);
    ~X11KeyboardLayout() override;

    std::optional<quint32> keyCodeForCharacter(const QString& character) const override;
    QString characterForKeyCode(quint32 keyCode) const override;

    bool isAvailable() const;
    // The level-0 characters by key code of the active group.
    QMap<quint32, QString> levelZero() const;

Q_SIGNALS:
    void changed();

private:
    void readAnnouncements() const;

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace zelko
