#include "platform/NotificationCenter.h"

namespace zelko {

// The freedesktop name of the action of a click on the notification body.
const QString NotificationCenter::defaultActionIdentifier = QStringLiteral("default");
const QString NotificationCenter::dismissActionIdentifier = QStringLiteral("zelko.notification.dismiss");

} // namespace zelko
