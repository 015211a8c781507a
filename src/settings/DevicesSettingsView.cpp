/*
 * Turns the account coordinator's device records into display rows and serves them as a flat list
 * model. Appearing, or a devicesChanged signal, rebuilds the rows from the coordinator;
 * loadDevices() first asks it to refresh and then rebuilds. Open details and hover are kept by
 * device id beside the rows, so they survive a rebuild that replaces the row values. Dates and
 * version texts are formatted when a role is read. The signals are split by what they affect:
 * rows, header, and the combined state behind the progress, cards and empty text.
 */
#include "settings/DevicesSettingsView.h"

#include "account/ZelkoAccountCoordinator.h"
#include "cloud/ZelkoCloudEncryptionState.h"
#include "foundation/AppLocaleState.h"

#include <QRegularExpression>
#include <algorithm>

namespace zelko {

std::optional<Date> parseDeviceTimestamp(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    // The same internet date-time form the sync server writes, fractional seconds optional.
    return cloudServerDate::parse(*text);
}

// --- Dates ----------------------------------------------------------------------------------------

namespace {

// Qt has short and long date formats only; a medium one is the long one without the weekday
// and with abbreviated month names.
QString mediumDatePattern(const QLocale& locale) {
    // For US English "dddd, MMMM d, yyyy" loses its leading weekday and becomes "MMM d, yyyy".
    // Some locales put the weekday last, hence the second expression.
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    static const QRegularExpression leadingWeekday(QStringLiteral(R"(^dddd[,\s]*)"));
    static const QRegularExpression trailingWeekday(QStringLiteral(R"([,\s]*dddd$)"));
    // The lookarounds match a run of exactly four Ms, so a pattern that already has a shorter
    // month is left alone.
    static const QRegularExpression fullMonth(QStringLiteral(R"((?<!M)MMMM(?!M))"));
    pattern.remove(leadingWeekday);
    pattern.remove(trailingWeekday);
    pattern.replace(fullMonth, QStringLiteral("MMM"));
    return pattern;
}

} // namespace

// The pattern is built from m_locale and not from the parameter, which has been moved from by
// then. This relies on m_locale being declared before m_pattern.
DeviceDateFormatter::DeviceDateFormatter(QLocale locale, QTimeZone zone)
    : m_locale(std::move(locale)), m_zone(std::move(zone)),
      m_pattern(mediumDatePattern(m_locale) + QStringLiteral(", ") +
                m_locale.timeFormat(QLocale::ShortFormat)) {}

DeviceDateFormatter DeviceDateFormatter::current() {
    return DeviceDateFormatter(currentAppLocale().toQLocale());
}

QString DeviceDateFormatter::format(Date date) const {
    // The pattern has no zone in it, so the time is converted to the display zone before it is
    // formatted.
    return m_locale.toString(date.toQDateTime().toTimeZone(m_zone), m_pattern);
}

// A timestamp that was absent and one that could not be parsed both arrive here as no date, and so
// read the same.
QString DeviceDateFormatter::format(const std::optional<Date>& date) const {
    if (!date)
        return appLocalizedString(QStringLiteral("Never"));
    return format(*date);
}

// --- Rows -----------------------------------------------------------------------------------------

ManagedDevice ManagedDevice::fromRecord(const ZelkoAccountDevice& record) {
    ManagedDevice device;
    device.id = record.id;
    device.deviceId = record.deviceId;
    // Trimming comes before the empty test, so a name made only of spaces also gets the
    // placeholder.
    device.deviceName = record.deviceName.value_or(QString()).trimmed();
    if (device.deviceName.isEmpty())
        device.deviceName = appLocalizedString(QStringLiteral("Unknown device"));
    device.distribution = record.distribution;
    device.createdAt = parseDeviceTimestamp(record.createdAt);
    device.lastSeenAt = parseDeviceTimestamp(record.lastSeenAt);
    device.appVersion = record.appVersion;
    device.appBuild = record.appBuild;
    device.latestVersion = record.latestVersion;
    // Either flag is enough, and a flag the record does not carry counts as false.
    device.needsUpdate =
        record.updateAvailable.value_or(false) || record.legacyBridgeRequired.value_or(false);
    return device;
}

QString ManagedDevice::symbolName() const {
    // Compared in lower case, so "iOS" matches too; a device without a distribution gets the
    // desktop symbol.
    if (distribution && distribution->toLower() == QLatin1String("ios"))
        return QStringLiteral("iphone");
    return QStringLiteral("desktopcomputer");
}

QString ManagedDevice::versionText() const {
    QString text = appVersion ? *appVersion : appLocalizedString(QStringLiteral("Unknown"));
    if (appBuild)
        text += QStringLiteral(" (") + *appBuild + QLatin1Char(')');
    if (!needsUpdate)
        return text;
    return appLocalizedString(QStringLiteral("%1 · Latest %2"))
        .arg(text, latestVersion.value_or(QStringLiteral("3.1")));
}

// --- The list -------------------------------------------------------------------------------------

DevicesSettingsView::DevicesSettingsView(ZelkoAccountCoordinator& account, QString thisDeviceId,
                                         bool showsTitle, bool wrapsInGroupBox, DevicesSettingsSource source,
                                         QObject* parent)
    : QAbstractListModel(parent), m_account(&account), m_thisDeviceId(std::move(thisDeviceId)),
      m_showsTitle(showsTitle), m_wrapsInGroupBox(wrapsInGroupBox), m_source(source),
      m_dateFormatter(DeviceDateFormatter::current()) {
    // Set directly and not through updateSignedIn(), since nobody can be connected to the signals
    // yet.
    m_isSignedIn = account.isSignedIn();
    connect(&account, &ZelkoAccountCoordinator::devicesChanged, this, [this] {
        // The sign-in flag goes first, because showsCards() and showsEmptyText() combine it with
        // the rows that rebuildRows() announces.
        updateSignedIn();
        rebuildRows();
    });
    connect(&account, &ZelkoAccountCoordinator::userChanged, this, &DevicesSettingsView::updateSignedIn);
    connect(&account, &ZelkoAccountCoordinator::deviceLimitChanged, this,
            &DevicesSettingsView::headerChanged);
}

DevicesSettingsView::~DevicesSettingsView() = default;

int DevicesSettingsView::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : int(m_devices.size());
}

QVariant DevicesSettingsView::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= m_devices.size())
        return {};
    const ManagedDevice& device = m_devices.at(index.row());
    switch (role) {
    case RowIdRole:
        return device.id;
    case DeviceIdRole:
        return device.deviceId;
    case Qt::DisplayRole:
    case DeviceNameRole:
        return device.deviceName;
    case SymbolNameRole:
        return device.symbolName();
    case IsThisMacRole:
        return isThisMac(device);
    case NeedsUpdateRole:
        return device.needsUpdate;
    case LastSeenTextRole:
        return appLocalizedString(QStringLiteral("Last Seen %1"))
            .arg(m_dateFormatter.format(device.lastSeenAt));
    case VersionTextRole:
        return device.versionText();
    case CreatedTextRole:
        return m_dateFormatter.format(device.createdAt);
    case IsExpandedRole:
        // Expansion and hover come from the view's own state and not from the row, so a change to
        // them needs an emitRowChanged() for that role.
        return m_expandedIds.contains(device.id);
    case IsHoveredRole:
        return m_hoveredId == device.id;
    default:
        return {};
    }
}

// The names a QML delegate binds to. A new role needs an entry here, in the Role enum and in
// data().
QHash<int, QByteArray> DevicesSettingsView::roleNames() const {
    return {
        {RowIdRole, "rowId"},
        {DeviceIdRole, "deviceId"},
        {DeviceNameRole, "deviceName"},
        {SymbolNameRole, "symbolName"},
        {IsThisMacRole, "isThisMac"},
        {NeedsUpdateRole, "needsUpdate"},
        {LastSeenTextRole, "lastSeenText"},
        {VersionTextRole, "versionText"},
        {CreatedTextRole, "createdText"},
        {IsExpandedRole, "isExpanded"},
        {IsHoveredRole, "isHovered"},
    };
}

qint64 DevicesSettingsView::displayedDeviceLimit() const {
    const qint64 limit = m_account ? m_account->deviceLimit() : 0;
    // Keeps the header from showing more devices than the limit: with a limit of 2 and 3 rows it
    // reads 3/3. A coordinator that is gone counts as limit 0, which leaves the row count.
    return std::max<qint64>(limit, m_devices.size());
}

QString DevicesSettingsView::headerText() const {
    return appLocalizedString(QStringLiteral("Active Devices %1/%2"))
        .arg(m_devices.size())
        .arg(displayedDeviceLimit());
}

QString DevicesSettingsView::emptyText() const {
    return appLocalizedString(QStringLiteral("No active devices found."));
}

void DevicesSettingsView::handleAppear() {
    if (!m_appeared) {
        m_appeared = true;
        Q_EMIT appearedChanged();
    }
    // Records the coordinator already holds are shown at once, before any refresh.
    rebuildRows();
    if (!m_account || m_account->hasLoadedRemoteDevices())
        return;
    // The returned task is dropped on purpose: a QCoro task starts running at the call and goes on
    // without its handle.
    loadDevices();
}

void DevicesSettingsView::rebuildRows() {
    QList<ManagedDevice> rows;
    if (m_account) {
        for (const ZelkoAccountDevice& record : m_account->devices())
            rows.append(ManagedDevice::fromRecord(record));
    }
    QSet<QString> listed;
    for (const ManagedDevice& row : rows)
        listed.insert(row.id);

    // The four-iterator form also compares lengths, so an added, removed or moved device makes
    // this false.
    const bool sameIds =
        std::equal(rows.cbegin(), rows.cend(), m_devices.cbegin(), m_devices.cend(),
                   [](const ManagedDevice& a, const ManagedDevice& b) { return a.id == b.id; });
    if (sameIds) {
        // Same rows in the same order: keep the delegates (and the pointer over them).
        m_devices = std::move(rows);
        // No role list means that all roles may have changed. An empty list has no last index to
        // name, hence the test.
        if (!m_devices.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_devices.size()) - 1));
    } else {
        // A reset makes views drop their delegates, so it is kept for a changed set or order of
        // ids.
        beginResetModel();
        m_devices = std::move(rows);
        endResetModel();
    }
    // Ids without a row are forgotten, so a device that leaves and later returns starts with its
    // details closed.
    m_expandedIds.intersect(listed);
    Q_EMIT rowsChanged();
    Q_EMIT headerChanged();
    Q_EMIT stateChanged();
}

QCoro::Task<> DevicesSettingsView::loadDevices() {
    updateSignedIn();
    // Signed out, or with no coordinator left, the rows and open details are cleared and no
    // refresh is started.
    if (!m_isSignedIn || !m_account) {
        if (!m_devices.isEmpty()) {
            beginResetModel();
            m_devices.clear();
            endResetModel();
            Q_EMIT rowsChanged();
            Q_EMIT headerChanged();
        }
        m_expandedIds.clear();
        setIsLoading(false);
        co_return;
    }
    setIsLoading(true);
    // The view may be destroyed while the refresh is awaited. The guarded pointer lives in the
    // coroutine's frame, so it can be tested afterwards before any member is touched.
    QPointer<DevicesSettingsView> self(this);
    QPointer<ZelkoAccountCoordinator> account = m_account;
    co_await account->refreshDevices(AccountRefresh::whenDue);
    if (!self)
        co_return;
    // Rows come before the end of loading. The other way round, a first load would have neither
    // rows nor loading for a moment, and the empty text would show.
    rebuildRows();
    setIsLoading(false);
}

void DevicesSettingsView::toggleDetails(const QString& id) {
    // remove() tells whether the id was there, so a single call both tests and closes; otherwise
    // the id is opened.
    if (!m_expandedIds.remove(id))
        m_expandedIds.insert(id);
    emitRowChanged(id, {IsExpandedRole});
}

// Enter and leave may arrive in either order. If the pointer moves from A to B and B's enter comes
// first, A's late leave no longer matches the hovered id and is ignored, so B stays hovered.
void DevicesSettingsView::updateHover(const QString& id, bool entered) {
    const std::optional<QString> previous = m_hoveredId;
    if (entered)
        m_hoveredId = id;
    else if (m_hoveredId == id)
        m_hoveredId.reset();
    if (m_hoveredId == previous)
        return;
    // Both the card that lost the pointer and the one that gained it must be redrawn.
    if (previous)
        emitRowChanged(*previous, {IsHoveredRole});
    if (m_hoveredId)
        emitRowChanged(*m_hoveredId, {IsHoveredRole});
    Q_EMIT hoveredIdChanged();
}

void DevicesSettingsView::setIsLoading(bool value) {
    if (m_isLoading == value)
        return;
    m_isLoading = value;
    Q_EMIT isLoadingChanged();
    // showsProgress, showsCards and showsEmptyText are derived from this flag and have no signals
    // of their own.
    Q_EMIT stateChanged();
}

void DevicesSettingsView::updateSignedIn() {
    // The guarded pointer turns null when the coordinator is destroyed, which counts as signed
    // out.
    const bool signedIn = m_account && m_account->isSignedIn();
    if (signedIn == m_isSignedIn)
        return;
    m_isSignedIn = signedIn;
    Q_EMIT isSignedInChanged();
    Q_EMIT stateChanged();
}

// Does nothing when the id has no row, as when the hovered device has just left the list.
void DevicesSettingsView::emitRowChanged(const QString& id, const QList<int>& roles) {
    for (int row = 0; row < m_devices.size(); ++row) {
        if (m_devices.at(row).id == id) {
            Q_EMIT dataChanged(index(row), index(row), roles);
            return;
        }
    }
}

} // namespace zelko
