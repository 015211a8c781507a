#pragma once

#include "account/ZelkoAccountDevice.h"
#include "foundation/Date.h"

#include <QAbstractListModel>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace zelko {

class ZelkoAccountCoordinator;

// Which devices the list shows.
enum class DevicesSettingsSource { Account };

// A device timestamp of the account server: ISO 8601 with or without fractional seconds;
// nullopt for anything else.
std::optional<Date> parseDeviceTimestamp(const std::optional<QString>& text);

// Medium date with short time in one locale, fixed when the list is made.
class DeviceDateFormatter {
public:
    explicit DeviceDateFormatter(QLocale locale, QTimeZone zone = QTimeZone::systemTimeZone());
    // The interface language in force now.
    static DeviceDateFormatter current();

    QString format(Date date) const;
    // The localised "Never" for no date.
    QString format(const std::optional<Date>& date) const;

private:
    QLocale m_locale;
    QTimeZone m_zone;
    QString m_pattern;
};

// One row of the devices list, made from a device record of the account.
struct ManagedDevice {
    QString id;
    QString deviceId;
    QString deviceName;
    std::optional<QString> distribution;
    std::optional<Date> createdAt;
    std::optional<Date> lastSeenAt;
    std::optional<QString> appVersion;
    std::optional<QString> appBuild;
    std::optional<QString> latestVersion;
    bool needsUpdate = false;

    static ManagedDevice fromRecord(const ZelkoAccountDevice& record);

    // "iphone" for an iOS device, "desktopcomputer" for anything else.
    QString symbolName() const;
    // The version with its build, and the version to update to when the device needs one.
    QString versionText() const;

    bool operator==(const ManagedDevice&) const = default;
};

// The devices linked to the account, as a list model for the devices view. It keeps only view
// state (rows, open details, hover, loading); the records stay with the account coordinator.
class DevicesSettingsView : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool showsTitle READ showsTitle CONSTANT)
    Q_PROPERTY(bool wrapsInGroupBox READ wrapsInGroupBox CONSTANT)
    Q_PROPERTY(bool appeared READ appeared NOTIFY appearedChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY isSignedInChanged)
    Q_PROPERTY(int count READ rowCountValue NOTIFY rowsChanged)
    Q_PROPERTY(int displayedDeviceLimit READ displayedDeviceLimit NOTIFY headerChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY headerChanged)
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY stateChanged)
    Q_PROPERTY(bool showsCards READ showsCards NOTIFY stateChanged)
    Q_PROPERTY(bool showsEmptyText READ showsEmptyText NOTIFY stateChanged)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString hoveredId READ hoveredIdText NOTIFY hoveredIdChanged)
public:
    enum Role {
        RowIdRole = Qt::UserRole + 1,
        DeviceIdRole,
        DeviceNameRole,
        SymbolNameRole,
        IsThisMacRole,
        NeedsUpdateRole,
        LastSeenTextRole,
        VersionTextRole,
        CreatedTextRole,
        IsExpandedRole,
        IsHoveredRole,
    };
    Q_ENUM(Role)

    // `thisDeviceId` names this computer among the account's devices.
    DevicesSettingsView(ZelkoAccountCoordinator& account, QString thisDeviceId, bool showsTitle,
                        bool wrapsInGroupBox, DevicesSettingsSource source = DevicesSettingsSource::Account,
                        QObject* parent = nullptr);
    ~DevicesSettingsView() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool showsTitle() const { return m_showsTitle; }
    bool wrapsInGroupBox() const { return m_wrapsInGroupBox; }
    DevicesSettingsSource source() const { return m_source; }
    const QList<ManagedDevice>& devices() const { return m_devices; }
    bool appeared() const { return m_appeared; }
    bool isLoading() const { return m_isLoading; }
    bool isSignedIn() const { return m_isSignedIn; }
    const QSet<QString>& expandedIds() const { return m_expandedIds; }
    const std::optional<QString>& hoveredId() const { return m_hoveredId; }
    QString hoveredIdText() const { return m_hoveredId.value_or(QString()); }
    int rowCountValue() const { return int(m_devices.size()); }

    // The larger of the account's device limit and the number of rows.
    qint64 displayedDeviceLimit() const;
    QString headerText() const;
    bool showsProgress() const { return m_isLoading && m_isSignedIn; }
    bool showsCards() const { return m_isSignedIn && (!m_devices.isEmpty() || m_isLoading); }
    bool showsEmptyText() const { return m_isSignedIn && !showsCards(); }
    QString emptyText() const;
    bool isThisMac(const ManagedDevice& device) const { return device.deviceId == m_thisDeviceId; }

    // The view came on screen: show, rebuild, and load when the account has no list yet.
    Q_INVOKABLE void handleAppear();
    Q_INVOKABLE void toggleDetails(const QString& id);
    // The pointer entered (true) or left (false) the card of `id`.
    Q_INVOKABLE void updateHover(const QString& id, bool entered);

    void rebuildRows();
    QCoro::Task<> loadDevices();

Q_SIGNALS:
    void appearedChanged();
    void isLoadingChanged();
    void isSignedInChanged();
    void rowsChanged();
    void headerChanged();
    void stateChanged();
    void hoveredIdChanged();

private:
    void setIsLoading(bool value);
    void updateSignedIn();
    void emitRowChanged(const QString& id, const QList<int>& roles);

    QPointer<ZelkoAccountCoordinator> m_account;
    const QString m_thisDeviceId;
    const bool m_showsTitle;
    const bool m_wrapsInGroupBox;
    const DevicesSettingsSource m_source;
    const DeviceDateFormatter m_dateFormatter;

    QList<ManagedDevice> m_devices;
    bool m_isLoading = false;
    QSet<QString> m_expandedIds;
    std::optional<QString> m_hoveredId;
    bool m_appeared = false;
    bool m_isSignedIn = false;
};

} // namespace zelko
