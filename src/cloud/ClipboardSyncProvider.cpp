#include "cloud/ClipboardSyncProvider.h"

namespace zelko {

QCoro::Task<> ClipboardSyncProvider::applyRetentionLimits(QList<SyncProviderRecord> records,
                                                          qint64 maxItemCount,
                                                          std::optional<double> maxAgeSeconds) {
    // Both back ends leave retention to each device's own history.
    Q_UNUSED(records);
    Q_UNUSED(maxItemCount);
    Q_UNUSED(maxAgeSeconds);
    co_return;
}

} // namespace zelko
