#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace zelko {

// The link target of an entry's text: the whole trimmed text as a URL with an http, https,
// mailto or ftp scheme.
std::optional<QUrl> linkTarget(const QString& content);

} // namespace zelko
