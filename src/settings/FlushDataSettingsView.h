#pragma once

#include "history/RetentionSettings.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace zelko {

class UserDefaults;

// The "Flush Data" pane: how many entries and for how long the history keeps them, and whether
// entries the limits remove also leave the Cloud. It only reads and writes the retention keys;
// the history applies them (see ClipboardViewModel) and the Cloud coordinator reads the Cloud
// key. Every value it shows is the effective value the history's readers take, and every value
// it writes is clamped the same way. Main thread.
class FlushDataSettingsView final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int maxItems READ maxItems NOTIFY changed)
    Q_PROPERTY(int maxItemsLimit READ maxItemsLimit CONSTANT)
    Q_PROPERTY(int ageUnit READ ageUnitIndex NOTIFY changed)
    Q_PROPERTY(int maxAgeValue READ maxAgeValue NOTIFY changed)
    Q_PROPERTY(int maxAgeValueLimit READ maxAgeValueLimit NOTIFY changed)
    Q_PROPERTY(bool unlimitedItems READ unlimitedItems WRITE setUnlimitedItems NOTIFY changed)
    Q_PROPERTY(bool keepForever READ keepForever WRITE setKeepForever NOTIFY changed)
    Q_PROPERTY(bool deletesFromCloud READ deletesFromCloud WRITE setDeletesFromCloud NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString allowedRangeText READ allowedRangeText NOTIFY changed)
    Q_PROPERTY(QString itemsCaption READ itemsCaption NOTIFY changed)
    Q_PROPERTY(QString ageCaption READ ageCaption NOTIFY changed)
    Q_PROPERTY(QStringList unitTitles READ unitTitles NOTIFY changed)
public:
    explicit FlushDataSettingsView(UserDefaults& defaults, QObject* parent = nullptr);

    int maxItems() const;
    static int maxItemsLimit() { return int(retention::defaultMaxItems); }
    FlushAgeUnit ageUnit() const;
    // The unit's place in `retention::allUnits()` (minutes, hours, days).
    int ageUnitIndex() const;
    int maxAgeValue() const;
    int maxAgeValueLimit() const;
    bool unlimitedItems() const;
    bool keepForever() const;
    bool deletesFromCloud() const;

    // The header's sentence ("Keep up to 500 items for 15 days.").
    QString summary() const;
    // The effective age as days, hours and minutes in the interface language.
    QString durationText() const;
    QString allowedRangeText() const;
    QString itemsCaption() const;
    QString ageCaption() const;
    QStringList unitTitles() const;

    // The appear step: the item count, the unit and the age value are written as their
    // effective values, also when they already are.
    Q_INVOKABLE void normalizeStoredLimits();
    Q_INVOKABLE void setMaxItems(qint64 count);
    Q_INVOKABLE void setMaxAgeValue(qint64 count);
    // `index` in `retention::allUnits()`; the stored age value is clamped to the new unit.
    Q_INVOKABLE void setAgeUnit(int index);
    void setUnlimitedItems(bool on);
    void setKeepForever(bool on);
    void setDeletesFromCloud(bool on);

Q_SIGNALS:
    void changed();

private:
    UserDefaults& m_defaults;
};

} // namespace zelko
