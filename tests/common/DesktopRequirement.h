#pragma once

#include <QtGlobal>
#include <gtest/gtest.h>

// Skips a test that needs a piece of the desktop (a display, a session bus, a keyring) when it is
// missing; under scripts/test, which provides them all, a missing piece fails the test instead,
// so a green run shows these tests really ran.
#define ZELKO_SKIP_WITHOUT_DESKTOP(reason)                                                                   \
    do {                                                                                                     \
        if (qEnvironmentVariableIsSet("ZELKO_REQUIRE_DESKTOP"))                                              \
            FAIL() << "scripts/test provides this, but it is missing: " << (reason);                         \
        GTEST_SKIP() << (reason);                                                                            \
    } while (false)
