#pragma once

#include "foundation/Date.h"
#include "foundation/Scheduler.h"

#include <QObject>
#include <functional>
#include <optional>

namespace zelko {

// The "what's new" panel's own state: three tutorial steps that advance every four seconds, the
// progress line of each, and one dismissal that fades the content out and then runs the chosen
// closure. Main thread.
class FeaturedUpdateView final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int selectedStep READ selectedStep NOTIFY selectedStepChanged)
    Q_PROPERTY(bool isDismissing READ isDismissing NOTIFY isDismissingChanged)
    Q_PROPERTY(bool appeared READ appeared NOTIFY appearedChanged)
public:
    static constexpr int stepCount = 3;
    static constexpr double stepSeconds = 4;
    static constexpr double dismissSeconds = 0.18;

    FeaturedUpdateView(Scheduler& scheduler, std::function<void()> onPrimaryAction,
                       std::function<void()> onDismiss, QObject* parent = nullptr);
    ~FeaturedUpdateView() override;

    int selectedStep() const { return m_selectedStep; }
    bool isDismissing() const { return m_isDismissing; }
    bool appeared() const { return m_appeared; }

    // The view came on screen: the content shows and the steps start to advance.
    Q_INVOKABLE void handleAppear();
    Q_INVOKABLE void advanceStep();
    // Makes a step current; its line starts again even when it already was.
    Q_INVOKABLE void selectStep(int step);
    // The fill of a step's progress line, 0..1: full before the current step, the time since the
    // current one began over four seconds, empty after it. Frozen once a dismissal began.
    Q_INVOKABLE double stepProgress(int step) const;
    Q_INVOKABLE void takePrimaryAction() { dismissThen(m_onPrimaryAction); }
    Q_INVOKABLE void dismiss() { dismissThen(m_onDismiss); }
    // Only the first dismissal counts; its closure runs after the fade.
    void dismissThen(const std::function<void()>& closure);

Q_SIGNALS:
    void selectedStepChanged();
    void isDismissingChanged();
    void appearedChanged();

private:
    void setSelectedStep(int step);
    void restartAutoAdvance();

    Scheduler& m_scheduler;
    std::function<void()> m_onPrimaryAction;
    std::function<void()> m_onDismiss;
    int m_selectedStep = 0;
    bool m_isDismissing = false;
    bool m_appeared = false;
    Date m_stepStartedAt;
    std::optional<Date> m_frozenAt;
    TimerId m_advanceTimer = 0;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace zelko
