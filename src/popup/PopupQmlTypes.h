#pragma once

class QQmlEngine;

namespace zelko {

// The native items of the popup's views (and the shared symbol painter), under "Zelko.Native".
void registerPopupQmlTypes();
// The image provider of the popup's views on this engine.
void addPopupImageProvider(QQmlEngine& engine);

} // namespace zelko
