#include "foundation/AppLanguageNotifier.h"

namespace zelko {

AppLanguageNotifier& AppLanguageNotifier::shared() {
    // Never destroyed: views may disconnect from it while the process exits.
    static auto* notifier = new AppLanguageNotifier;
    return *notifier;
}

} // namespace zelko
