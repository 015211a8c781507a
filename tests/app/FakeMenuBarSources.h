/*
 * Stands in for the two sources a menu bar model reads, holding values the test sets and sending
 * changed so that listeners read them again.
 */
#pragma once

#include "app/PasteStackStatus.h"

namespace zelko::test {

// A Paste Stack the test sets directly.
class FakePasteStack final : public PasteStackStatus {
public:
    std::optional<PasteStackProgress> pasteStackProgress() const override { return progress; }
    QList<ClipboardEntry> pasteStackEntries() const override { return entries; }
    void cancelPasteStack() override {
        ++cancels;
        set(std::nullopt, {});
    }
    // Both fields are stored before the signal, so a listener that reads back sees a matching
    // pair.
    void set(std::optional<PasteStackProgress> newProgress, QList<ClipboardEntry> newEntries) {
        progress = newProgress;
        entries = std::move(newEntries);
        Q_EMIT changed();
    }

    std::optional<PasteStackProgress> progress;
    QList<ClipboardEntry> entries;
    int cancels = 0;
};

// Phone items the test sets directly.
class FakeCloudItems final : public UnseenCloudItems {
public:
    int unseenItemCount() const override { return count; }
    void clearUnseenItems() override {
        count = 0;
        ++clears;
        Q_EMIT changed();
    }
    // Writing this directly sends no signal.
    int count = 0;
    int clears = 0;
};

} // namespace zelko::test
