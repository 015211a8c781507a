#include "platform/AppIdentity.h"

namespace zelko {

AppIdentity AppIdentity::current() {
    return AppIdentity{QStringLiteral("app.zelko.Zelko"), QStringLiteral(ZELKO_VERSION),
                       QStringLiteral(ZELKO_BUILD_NUMBER)};
}

} // namespace zelko
