#pragma once

#include "foundation/Scheduler.h"
#include "popup/PopupKeyRoute.h"

#include <QObject>
#include <optional>

namespace zelko {

// Whether the popup shows the Ctrl+digit badges: revealed once Command alone has been held for
// a moment, hidden at once otherwise, so that they never flash. Main thread only.
class PopupCommandKeyHints final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY isVisibleChanged)
public:
    static constexpr double revealDelay = 0.35;

    explicit PopupCommandKeyHints(Scheduler& scheduler, QObject* parent = nullptr);
    ~PopupCommandKeyHints() override;

    bool isVisible() const { return m_isVisible; }
    bool isRevealPending() const { return m_revealTask.has_value(); }

    // After a modifier change: Command alone starts the reveal (not restarting a pending one);
    // anything else hides.
    void update(const PopupModifiers& modifiers);
    void hide();

Q_SIGNALS:
    void isVisibleChanged();

private:
    void setVisible(bool visible);

    Scheduler& m_scheduler;
    bool m_isVisible = false;
    std::optional<TimerId> m_revealTask;
};

} // namespace zelko
