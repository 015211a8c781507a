#pragma once

#include "history/ClipboardEntry.h"
#include "paste/MultiPasteCoordinator.h"

#include <QList>
#include <QObject>
#include <optional>

namespace zelko {

// What the shell shows of the Paste Stack and may do to it; paste automation provides it.
class PasteStackStatus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~PasteStackStatus() override = default;

    // None when no Paste Stack exists.
    virtual std::optional<PasteStackProgress> pasteStackProgress() const = 0;
    // The entries still waiting, in paste order.
    virtual QList<ClipboardEntry> pasteStackEntries() const = 0;
    virtual void cancelPasteStack() = 0;

Q_SIGNALS:
    void changed();
};

// The multi-paste coordinator's Paste Stack, as the shell shows it.
class MultiPastePasteStackStatus final : public PasteStackStatus {
    Q_OBJECT
public:
    explicit MultiPastePasteStackStatus(MultiPasteCoordinator& coordinator) : m_coordinator(coordinator) {
        connect(&coordinator, &MultiPasteCoordinator::pasteStackChanged, this, &PasteStackStatus::changed);
    }
    std::optional<PasteStackProgress> pasteStackProgress() const override {
        return m_coordinator.pasteStackProgress();
    }
    QList<ClipboardEntry> pasteStackEntries() const override { return m_coordinator.pasteStackEntries(); }
    void cancelPasteStack() override { m_coordinator.cancelPasteStack(); }

private:
    MultiPasteCoordinator& m_coordinator;
};

// Items from the phone apps the user has not seen yet; the Cloud coordinator provides it.
class UnseenCloudItems : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~UnseenCloudItems() override = default;

    virtual int unseenItemCount() const = 0;
    // Sets the count to 0 and removes the delivered item notifications.
    virtual void clearUnseenItems() = 0;

Q_SIGNALS:
    void changed();
};

} // namespace zelko
