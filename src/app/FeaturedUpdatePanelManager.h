#pragma once

#include "foundation/Scheduler.h"
#include "platform/LaunchPanelWindow.h"
#include "updates/FeaturedUpdate.h"
#include "updates/FeaturedUpdateView.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zelko {

class UserDefaults;

// Presents the "what's new" announcement once: shows its panel, and when the user takes the call
// to action or closes it, records it as seen, fades the panel out, then runs the action and the
// caller's callback. Main thread.
class FeaturedUpdatePanelManager final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString ctaTitle READ ctaTitle CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    // The shown panel's steps and dismissal; new for every showing.
    Q_PROPERTY(zelko::FeaturedUpdateView* view READ view CONSTANT)
public:
    static inline const QString lastSeenKey = QStringLiteral("lastSeenFeaturedUpdateId");

    struct Dependencies {
        Scheduler& scheduler;
        UserDefaults& defaults;
        std::function<std::unique_ptr<LaunchPanelWindow>(FeaturedUpdatePanelManager&)> makePanel;
        std::function<bool()> hasMainScreen;
    };

    explicit FeaturedUpdatePanelManager(Dependencies dependencies, QObject* parent = nullptr);
    ~FeaturedUpdatePanelManager() override;

    void show(const FeaturedUpdate& update, std::function<void()> primaryAction,
              std::function<void()> onClose);
    // Marks the update seen, fades the panel out, then runs `action`.
    void dismiss(std::function<void()> action);
    void markActiveUpdateSeen();

    // The view's two ways out.
    Q_INVOKABLE void takePrimaryAction() { dismiss(m_primaryAction); }
    Q_INVOKABLE void close() { dismiss(nullptr); }

    const std::optional<FeaturedUpdate>& activeUpdate() const { return m_activeUpdate; }
    QString title() const;
    QString ctaTitle() const;
    QString description() const { return m_shownUpdate.description; }
    FeaturedUpdateView* view() const { return m_view.get(); }
    bool isClosing() const { return m_isClosing; }
    bool hasPanel() const { return m_panel != nullptr; }

private:
    Dependencies m_dependencies;
    std::unique_ptr<FeaturedUpdateView> m_view;
    std::unique_ptr<LaunchPanelWindow> m_panel;
    std::optional<FeaturedUpdate> m_activeUpdate;
    // What the panel shows; kept while it fades out after being marked seen.
    FeaturedUpdate m_shownUpdate;
    std::function<void()> m_onClose;
    std::function<void()> m_primaryAction;
    bool m_isClosing = false;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace zelko
