#pragma once

#include <QString>

namespace zelko {

// The user-visible text for an English key in the interface language: the run-time override
// when one is set, else the language resolved at launch. A key without a translation gives its
// English text. Keys take Qt-style placeholders ("%1") filled with QString::arg afterwards.
// Safe from any thread.
QString appLocalizedString(const QString& englishKey);

} // namespace zelko
