#pragma once

#include "platform/Pasteboard.h"
#include "platform/PasteboardContent.h"

#include <QObject>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace zelko {

// What the clipboard held after one change, read in full by the reader's thread.
struct ClipboardSnapshot {
    // Every type the owner offered, folded as PasteboardContent::normalizedType does.
    QStringList types;
    // The forms that were read, under the owner's own target names.
    PasteboardContent forms;
    // The window that owns the selection (0: nobody does) and what it says about itself.
    unsigned long ownerWindow = 0;
    std::optional<qint64> ownerProcess;
    QStringList ownerClass; // WM_CLASS: instance, class
    // The owner let a request run past its deadline; it was not asked again.
    bool ownerDidNotAnswer = false;
    // A form the owner offered that is larger than the reader takes, and its size (at least).
    std::optional<std::pair<QString, qint64>> refusedForm;
    // The content held when the reader started, not a change.
    bool initial = false;
};

struct ClipboardReaderLimits {
    std::chrono::milliseconds targetsDeadline{1000};
    // For the first answer to a conversion, and again for every INCR chunk.
    std::chrono::milliseconds dataDeadline{3000};
    qint64 maximumFormBytes = Pasteboard::maximumFormBytes;
};

// Reads the X11 CLIPBOARD on a thread of its own with a connection of its own, so that no
// clipboard owner, however slow or broken, can hold up the main thread. XFixes announces each new
// owner; the reader converts the targets the program uses, each with a deadline and through INCR
// for large data, and hands every finished snapshot to the thread that created it.
class X11ClipboardReader final : public QObject {
    Q_OBJECT
public:
    using Limits = ClipboardReaderLimits;

    explicit X11ClipboardReader(QByteArray displayName = {}, Limits limits = {}, QObject* parent = nullptr);
    // Stops the thread at once, also in the middle of a read.
    ~X11ClipboardReader() override;

    // Opens the connection and starts reading (the current content first); false without X11
    // or without XFixes.
    bool start();
    // Owner windows of this process: their content is known here, so it is never read back.
    void setOwnWindow(unsigned long window) { m_ownWindow->store(window); }
    // Reads the text of the PRIMARY selection once (what the middle button pastes), on a thread
    // of its own and with the same deadlines; `primaryTextRead` brings it. While a read is under
    // way, it answers later requests too. Once started only.
    void readPrimaryText();

Q_SIGNALS:
    void snapshotRead(const zelko::ClipboardSnapshot& snapshot);
    // Nothing when the selection is empty, holds no text, or its owner did not answer in time.
    void primaryTextRead(const std::optional<QString>& text);

private:
    struct Shared;
    QByteArray m_displayName;
    Limits m_limits;
    std::shared_ptr<std::atomic<unsigned long>> m_ownWindow = std::make_shared<std::atomic<unsigned long>>(0);
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
    std::thread m_primaryThread;
    bool m_primaryReading = false; // main thread
};

} // namespace zelko

Q_DECLARE_METATYPE(zelko::ClipboardSnapshot)
