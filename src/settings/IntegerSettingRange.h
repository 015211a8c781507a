#pragma once

#include <QString>

namespace zelko {

class UserDefaults;

// A whole-number setting that a pane edits with a slider. Reads give the default when the key
// is missing or holds anything but a whole number. Main thread only.
struct IntegerSettingRange {
    QString key;
    int defaultValue = 0;
    int minimum = 0;
    int maximum = 0;

    int stored(const UserDefaults& defaults) const;
    int clamp(qint64 value) const;
    int clamped(const UserDefaults& defaults) const { return clamp(stored(defaults)); }
    // The appear step: the clamped value is written back even when it did not change, so a
    // missing key holds its default afterwards.
    void writeClamped(UserDefaults& defaults) const;
    // A slider moved: its value to the nearest whole number, halves away from zero, written only
    // when it differs from what is stored (a drag reports many equal values). The slider's range
    // and step keep it in range; nothing is clamped here. False when nothing was written.
    bool storeSliderValue(UserDefaults& defaults, double value) const;
};

} // namespace zelko
