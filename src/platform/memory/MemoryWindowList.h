/*
 * Answers window and process lookups from values its caller has set, with no real desktop behind
 * them, and counts how often the window list is read.
 */
#pragma once

#include "platform/WindowList.h"

#include <QHash>

namespace zelko {

// A scripted window list and set of running applications.
class MemoryWindowList final : public WindowList {
public:
    QList<WindowDescription> onScreenWindows() const override {
        // Counted in a const method, which is why the counter is mutable; lookups by process are
        // not counted.
        ++m_windowQueries;
        return m_windows;
    }
    std::optional<RunningApplication> applicationForProcess(qint64 processId) const override {
        const auto it = m_applications.constFind(processId);
        if (it == m_applications.constEnd())
            return std::nullopt;
        return *it;
    }

    void setWindows(QList<WindowDescription> windows) { m_windows = std::move(windows); }
    void addApplication(const RunningApplication& application) {
        // A second application with the same process identifier replaces the first.
        m_applications.insert(application.processIdentifier, application);
    }
    void removeApplication(qint64 processId) { m_applications.remove(processId); }
    int windowQueries() const { return m_windowQueries; }

private:
    QList<WindowDescription> m_windows;
    QHash<qint64, RunningApplication> m_applications;
    mutable int m_windowQueries = 0;
};

} // namespace zelko
