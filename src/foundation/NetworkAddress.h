#pragma once

#include <QString>

namespace zelko {

// "localhost", or an address in 127.0.0.0/8 or ::1: where plain http may go (tests' servers).
bool isLoopbackHost(const QString& host);

} // namespace zelko
