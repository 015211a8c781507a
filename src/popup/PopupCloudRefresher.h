#pragma once

namespace zelko {

// The popup's way to ask Cloud sync for what other devices added: a light remote fetch when
// sync may run and none is running; otherwise nothing. Main thread only.
class PopupCloudRefresher {
public:
    virtual ~PopupCloudRefresher() = default;
    virtual void fetchRemoteChanges() = 0;
};

} // namespace zelko
