/*
 * Defines the logging categories that other code declares through the header, and turns a text
 * into its length for logging.
 */
#include "foundation/Log.h"

#include "foundation/Text.h"

Q_LOGGING_CATEGORY(lcFoundation, "zelko.foundation")
Q_LOGGING_CATEGORY(lcPlatform, "zelko.platform")
Q_LOGGING_CATEGORY(lcHistory, "zelko.history")
Q_LOGGING_CATEGORY(lcCapture, "zelko.capture")
Q_LOGGING_CATEGORY(lcPopup, "zelko.popup")
Q_LOGGING_CATEGORY(lcApp, "zelko.app")
Q_LOGGING_CATEGORY(lcPaste, "zelko.paste")
Q_LOGGING_CATEGORY(lcAccount, "zelko.account")
Q_LOGGING_CATEGORY(lcCloud, "zelko.cloud")
Q_LOGGING_CATEGORY(lcSettings, "zelko.settings")
Q_LOGGING_CATEGORY(lcUpdates, "zelko.updates")

namespace zelko {

QString describeLength(const QString& text) {
    // Counts graphemes, not UTF-16 units: "a\r\n" has three units but gives "<2 characters>",
    // since CR+LF counts once.
    return QStringLiteral("<%1 characters>").arg(text::graphemeCount(text));
}

} // namespace zelko
