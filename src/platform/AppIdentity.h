#pragma once

#include <QString>

namespace zelko {

// What the program knows about itself (a bundle's identifier and versions elsewhere).
struct AppIdentity {
    QString identifier; // "app.zelko.Zelko"
    QString version;    // marketing version, e.g. "0.1.0"
    QString build;      // build number

    static AppIdentity current();
};

} // namespace zelko
