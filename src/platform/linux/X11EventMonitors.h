#pragma once

#include "platform/EventMonitors.h"
#include "platform/KeyboardLayout.h"
#include "platform/OwnEventLedger.h"

#include <QObject>
#include <memory>

namespace zelko {

// Local monitors filter the events Qt delivers to the program's windows; a modifier change is
// derived from the modifier key's press or release. Global monitors read XInput 2 raw events
// (keys, button presses and, while a monitor wants it, pointer motion of every device) on an X connection of
// their own, through a socket notifier on the main thread; raw events carry no modifier state, so the held
// modifier keys are tracked from the raw events themselves. While one of the program's windows has the
// keyboard, global monitors see nothing. A key down from the XTEST device that the ledger knows
// is marked as the program's own.
class X11EventMonitors final : public QObject, public EventMonitors {
    Q_OBJECT
public:
    X11EventMonitors(const KeyboardLayout& layout, OwnEventLedger& ledger, const QByteArray& displayName = {},
                     QObject* parent = nullptr);
    ~X11EventMonitors() override;

    Token addLocalMonitor(InputEvent::Types types, LocalHandler handler) override;
    Token addGlobalMonitor(InputEvent::Types types, GlobalHandler handler) override;
    void removeMonitor(Token token) override;

    // Whether raw events can be read (an X server with XInput 2.0 or later).
    bool hasGlobalEvents() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Raw;

    void readRawEvents();
    void deliverGlobal(const InputEvent& event);
    void updateFilter();
    void updateMotion();

    const KeyboardLayout& m_layout;
    OwnEventLedger& m_ledger;
    OwnEventLedger::Reader m_reader;
    QByteArray m_displayName;
    EventMonitorList m_monitors;
    bool m_filtering = false;
    std::unique_ptr<Raw> m_raw;
};

} // namespace zelko
