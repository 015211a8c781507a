#pragma once

#include "platform/Keychain.h"

#include <QString>
#include <memory>

namespace zelko {

// The Secret Service when the session bus has one; otherwise private files in the folder
// "keychain" of `dataFolder`, which the log announces once.
std::unique_ptr<Keychain> makeSystemKeychain(const QString& dataFolder);

} // namespace zelko
