#pragma once

#include "platform/OwnEventLedger.h"
#include "platform/SyntheticKeyPoster.h"
#include "platform/linux/X11Connection.h"

namespace zelko {

// Posts strokes through the XTEST extension on a connection of its own. Each stroke is
// recorded in the ledger before it is posted.
class X11SyntheticKeyPoster final : public SyntheticKeyPoster {
public:
    explicit X11SyntheticKeyPoster(OwnEventLedger& ledger, const QByteArray& displayName = {});

    bool postKeyStroke(quint32 keyCode, Qt::KeyboardModifiers modifiers) override;
    QStringList focusedWindowClass() const override;
    // Through Qt's clipboard, which serves the selection from this process's event loop.
    bool copyClipboardToPrimarySelection() override;

    bool hasXTest() const { return m_hasXTest; }

private:
    OwnEventLedger& m_ledger;
    X11Connection m_x;
    bool m_hasXTest = false;
};

} // namespace zelko
