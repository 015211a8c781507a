#pragma once

#include "platform/LaunchPanelWindow.h"

#include <QStringList>
#include <memory>

namespace zelko::test {

// What happened to the launch panels, in order ("present", "fadeOut", "orderOut", "front").
struct LaunchPanelLog {
    QStringList events;
    int built = 0;
};

// A launch panel window that only records what its manager does to it.
class FakeLaunchPanelWindow final : public LaunchPanelWindow {
public:
    explicit FakeLaunchPanelWindow(LaunchPanelLog& log) : m_log(log) { ++m_log.built; }

    void present() override {
        m_visible = true;
        m_log.events.append(QStringLiteral("present"));
    }
    void fadeOut() override { m_log.events.append(QStringLiteral("fadeOut")); }
    void orderOut() override {
        m_visible = false;
        m_log.events.append(QStringLiteral("orderOut"));
    }
    bool isVisible() const override { return m_visible; }
    void bringToFront() override { m_log.events.append(QStringLiteral("front")); }

    // A factory for managers: every showing builds a new fake.
    template <typename Manager> static auto factory(LaunchPanelLog& log) {
        return [&log](Manager&) -> std::unique_ptr<LaunchPanelWindow> {
            return std::make_unique<FakeLaunchPanelWindow>(log);
        };
    }

private:
    LaunchPanelLog& m_log;
    bool m_visible = false;
};

} // namespace zelko::test
