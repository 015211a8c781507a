#pragma once

namespace zelko {

// Checks for new versions of the program on a schedule, once started. Main thread.
class UpdateCheckService {
public:
    virtual ~UpdateCheckService() = default;

    // Once per process; later calls do nothing.
    virtual void start() = 0;
};

// No update source is configured yet: starting only notes that it was started.
class IdleUpdateCheckService final : public UpdateCheckService {
public:
    void start() override;
    bool isStarted() const { return m_started; }

private:
    bool m_started = false;
};

} // namespace zelko
