#pragma once

#include <QLoggingCategory>
#include <QString>

// One category per area. Never log clipboard contents, tokens, keys or other secrets: log
// sizes, counts, kinds and identifiers instead (see `describeLength`).
Q_DECLARE_LOGGING_CATEGORY(lcFoundation)
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
Q_DECLARE_LOGGING_CATEGORY(lcHistory)
Q_DECLARE_LOGGING_CATEGORY(lcCapture)
Q_DECLARE_LOGGING_CATEGORY(lcPopup)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcPaste)
Q_DECLARE_LOGGING_CATEGORY(lcAccount)
Q_DECLARE_LOGGING_CATEGORY(lcCloud)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcUpdates)

namespace zelko {

// "<n characters>": what a log line may say about private text.
QString describeLength(const QString& text);

} // namespace zelko
