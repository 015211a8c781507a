/*
 * Reports whatever accessibility status a test last wrote into its public field.
 */
#pragma once

#include "platform/AccessibilityProbe.h"

namespace zelko {

class MemoryAccessibilityProbe final : public AccessibilityProbe {
public:
    Status status() const override { return scriptedStatus; }

    Status scriptedStatus = Status::trusted;
};

} // namespace zelko
