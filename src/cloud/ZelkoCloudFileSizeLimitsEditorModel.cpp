/*
 * Backs an editor with an in-memory copy of the size limits. An edit changes the copy, saves the
 * whole record and then emits `limitsChanged`, so a listener that reads back sees the stored
 * state. The locale affects how numbers are shown and parsed, not what is stored.
 */
#include "cloud/ZelkoCloudFileSizeLimitsEditorModel.h"

#include "foundation/AppLocaleState.h"
#include "platform/UserDefaults.h"

namespace zelko {

// The record is read once, here. A later change made to the defaults elsewhere is not picked up,
// and the next save overwrites it. `defaults` is held by reference and must outlive the model.
ZelkoCloudFileSizeLimitsEditorModel::ZelkoCloudFileSizeLimitsEditorModel(UserDefaults& defaults,
                                                                         QObject* parent)
    : QObject(parent), m_defaults(defaults), m_limits(ZelkoCloudFileSizeLimits::load(defaults)) {}

void ZelkoCloudFileSizeLimitsEditorModel::setLimits(const ZelkoCloudFileSizeLimits& limits) {
    m_limits = limits;
    m_limits.save(m_defaults);
    Q_EMIT limitsChanged();
}

std::optional<qint64>& ZelkoCloudFileSizeLimitsEditorModel::slot(Field field) {
    switch (field) {
    case Field::uploadMin:
        return m_limits.uploadMinMegabytes;
    case Field::uploadMax:
        return m_limits.uploadMaxMegabytes;
    case Field::autoDownloadMin:
        return m_limits.autoDownloadMinMegabytes;
    case Field::autoDownloadMax:
        // The last field leaves the switch so that the function ends in a return on every path.
        break;
    }
    return m_limits.autoDownloadMaxMegabytes;
}

std::optional<qint64> ZelkoCloudFileSizeLimitsEditorModel::slot(Field field) const {
    // Casting const away reuses the one field mapping; the result is copied out, so the model
    // stays unchanged.
    return const_cast<ZelkoCloudFileSizeLimitsEditorModel*>(this)->slot(field);
}

QString ZelkoCloudFileSizeLimitsEditorModel::fieldText(Field field) const {
    const auto value = slot(field);
    return value ? m_locale.toString(*value) : QString();
}

// Zero and absent differ: -5 becomes 0, and a maximum of 0 admits empty files, while no maximum
// admits any size.
std::optional<qint64> ZelkoCloudFileSizeLimitsEditorModel::filteredValue(std::optional<qint64> typed) {
    if (!typed)
        return std::nullopt;
    return *typed > 0 ? *typed : 0;
}

void ZelkoCloudFileSizeLimitsEditorModel::setFieldText(Field field, const QString& text) {
    const QString trimmed = text.trimmed();
    std::optional<qint64> typed;
    if (!trimmed.isEmpty()) {
        bool ok = false;
        qint64 number = m_locale.toLongLong(trimmed, &ok);
        // The second try accepts plain digits when the chosen locale writes numbers with other
        // digits. A number too large for qint64 fails both tries and leaves the limit as it was.
        if (!ok)
            number = QLocale::c().toLongLong(trimmed, &ok);
        if (!ok)
            return;
        typed = number;
    }
    slot(field) = filteredValue(typed);
    m_limits.save(m_defaults);
    // Emitted even if the stored number stays the same, so a view showing "-5" can read back 0.
    Q_EMIT limitsChanged();
}

bool ZelkoCloudFileSizeLimitsEditorModel::showsRangeWarning(Section section) const {
    const auto minimum =
        section == Section::upload ? m_limits.uploadMinMegabytes : m_limits.autoDownloadMinMegabytes;
    const auto maximum =
        section == Section::upload ? m_limits.uploadMaxMegabytes : m_limits.autoDownloadMaxMegabytes;
    // Equal bounds do not warn: 5 and 5 still match a file of exactly 5,242,880 bytes.
    return minimum && maximum && *maximum < *minimum;
}

void ZelkoCloudFileSizeLimitsEditorModel::setLocale(const QLocale& locale) {
    m_locale = locale;
    Q_EMIT limitsChanged();
}

QString ZelkoCloudFileSizeLimitsEditorModel::sectionTitle(Section section) {
    return section == Section::upload ? appLocalizedString(QStringLiteral("Send to Cloud"))
                                      : appLocalizedString(QStringLiteral("Download automatically"));
}

QString ZelkoCloudFileSizeLimitsEditorModel::sectionDetail(Section section) {
    return section == Section::upload
               ? appLocalizedString(QStringLiteral("Files outside this range stay on this device."))
               : appLocalizedString(QStringLiteral("Other files download when you open them."));
}

QString ZelkoCloudFileSizeLimitsEditorModel::rangeWarningText() {
    return appLocalizedString(QStringLiteral("The minimum is larger than the maximum, so no file matches."));
}

QString ZelkoCloudFileSizeLimitsEditorModel::emptyFieldNote() {
    return appLocalizedString(QStringLiteral("Leave a field empty for no limit."));
}

QString ZelkoCloudFileSizeLimitsEditorModel::minimumAccessibilityLabel() {
    return appLocalizedString(QStringLiteral("Minimum size in MB"));
}

QString ZelkoCloudFileSizeLimitsEditorModel::maximumAccessibilityLabel() {
    return appLocalizedString(QStringLiteral("Maximum size in MB"));
}

} // namespace zelko
