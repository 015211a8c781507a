#pragma once

class QQmlEngine;

namespace zelko {

class ClipboardViewModel;

// The native items of the popup's views (and the settings' symbol painter), under "Zelko.Native".
void registerPopupQmlTypes();
// The image provider of the popup's views on this engine.
void addPopupImageProvider(QQmlEngine& engine, ClipboardViewModel* history);

} // namespace zelko
