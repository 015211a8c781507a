#pragma once

#include "foundation/AppLocale.h"
#include "foundation/AppLocaleState.h"

#include <gtest/gtest.h>

namespace zelko {

// The interface language is process-wide: each test picks one and puts the default back.
class SettingsLocaleTest : public ::testing::Test {
protected:
    void SetUp() override { useLocale(QStringLiteral("en_US")); }
    void TearDown() override { AppLocaleState::shared().setLocaleOverride(std::nullopt); }
    static void useLocale(const QString& identifier) {
        AppLocaleState::shared().setLocaleOverride(AppLocale::fromIdentifier(identifier));
    }
};

} // namespace zelko
