#include "app/AppLanguageController.h"

namespace zelko {

QString appLocalizedString(const QString& englishKey) {
    return englishKey;
}

} // namespace zelko
