#pragma once

#include "platform/GlobalShortcuts.h"

#include <memory>

namespace zelko {

// Global shortcuts as passive key grabs on the X root window, on a connection of their own. Each
// combination is grabbed once for every state of Caps Lock and Num Lock, so the locks never stop
// it; it fires when its key is released, and the keyboard's auto-repeat (which sends no releases
// once detectable auto-repeat is on, and whose releases are told by their timing otherwise) never
// fires it twice. After a keymap change every combination is grabbed again.
class X11GlobalShortcuts final : public GlobalShortcuts {
    Q_OBJECT
public:
    // An empty name means $DISPLAY.
    explicit X11GlobalShortcuts(const QString& displayName = {}, QObject* parent = nullptr);
    ~X11GlobalShortcuts() override;

    void setShortcut(const QString& name, const std::optional<KeyCombination>& combination) override;
    Status status(const QString& name) const override;

private:
    struct Impl;
    void readEvents();
    void setStatus(const QString& name, Status status);

    std::unique_ptr<Impl> m_impl;
};

} // namespace zelko
