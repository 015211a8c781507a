#pragma once

class QQmlEngine;

namespace zelko {

// The native items of the popup's views (and the shared symbol painter), under "Zelko.Native",
// and the types of the popup's own QML module. Any engine that loads a popup view needs them.
void registerPopupQmlTypes();
// The image provider of the popup's views on this engine.
void addPopupImageProvider(QQmlEngine& engine);

} // namespace zelko
