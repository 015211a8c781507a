#include "updates/UpdateCheckService.h"

#include "foundation/Log.h"

namespace zelko {

void IdleUpdateCheckService::start() {
    if (m_started)
        return;
    m_started = true;
    qCInfo(lcUpdates, "Update checks started");
}

} // namespace zelko
