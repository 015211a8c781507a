#pragma once

#include "cloud/ZelkoCloudFileSizeLimits.h"

#include <QLocale>
#include <QObject>

namespace zelko {

class UserDefaults;

// The state and rules behind the file-size-limits editor: it loads the record once, saves it on
// every change, filters what is typed into the four fields and tells when a range matches nothing.
class ZelkoCloudFileSizeLimitsEditorModel : public QObject {
    Q_OBJECT
public:
    enum class Field { uploadMin, uploadMax, autoDownloadMin, autoDownloadMax };
    Q_ENUM(Field)
    enum class Section { upload, autoDownload };
    Q_ENUM(Section)

    explicit ZelkoCloudFileSizeLimitsEditorModel(UserDefaults& defaults, QObject* parent = nullptr);

    const ZelkoCloudFileSizeLimits& limits() const { return m_limits; }
    void setLimits(const ZelkoCloudFileSizeLimits& limits);

    // The field's text: the stored number in the locale, or empty when the limit is absent.
    Q_INVOKABLE QString fieldText(Field field) const;
    // Empty text removes the limit; a number is stored, zero and below as 0. Text that is not a
    // whole number in the locale changes nothing.
    Q_INVOKABLE void setFieldText(Field field, const QString& text);
    // Both bounds set and the maximum below the minimum.
    Q_INVOKABLE bool showsRangeWarning(Section section) const;

    void setLocale(const QLocale& locale);

    Q_INVOKABLE static QString sectionTitle(Section section);
    Q_INVOKABLE static QString sectionDetail(Section section);
    Q_INVOKABLE static QString rangeWarningText();
    Q_INVOKABLE static QString emptyFieldNote();
    Q_INVOKABLE static QString minimumAccessibilityLabel();
    Q_INVOKABLE static QString maximumAccessibilityLabel();

    // The filter of one field on its own, for the view's binding.
    static std::optional<qint64> filteredValue(std::optional<qint64> typed);

Q_SIGNALS:
    void limitsChanged();

private:
    std::optional<qint64>& slot(Field field);
    std::optional<qint64> slot(Field field) const;

    UserDefaults& m_defaults;
    ZelkoCloudFileSizeLimits m_limits;
    QLocale m_locale;
};

} // namespace zelko
