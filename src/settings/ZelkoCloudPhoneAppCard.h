#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

namespace zelko {

class UserDefaults;
class ZelkoAccountCoordinator;
class ZelkoCloudCoordinator;

// The address of the phone app's store page; parsed once.
const QUrl& phoneAppStoreURL();

// The QR code of `message` at error correction M: one bit per module, true for dark; absent when
// it cannot be encoded.
struct QRCodeModules {
    int width = 0;
    QList<bool> dark; // row by row, width * width

    bool isDark(int x, int y) const { return dark.at(y * width + x); }
};
std::optional<QRCodeModules> qrCodeModules(const QByteArray& message);
// The store page's code, made once per process; absent when it could not be made, and then not
// tried again.
const std::optional<QRCodeModules>& phoneAppQRCode();
// The code drawn black on white, each module `moduleSize` pixels square, with `margin` light
// modules around it.
QImage qrCodeImage(const QRCodeModules& code, int moduleSize, int margin);

// The warning over the notification settings: the desktop's own refusal first, else the push
// registration's; none while item notifications are off.
std::optional<QString> cloudNotificationBanner(bool itemNotificationsEnabled,
                                               const std::optional<QString>& notificationDeliveryIssue,
                                               const std::optional<QString>& pushRegistrationIssue);

// A program with its fixed arguments.
struct ProgramCommand {
    QString program;
    QStringList arguments;
    bool operator==(const ProgramCommand&) const = default;
};
// The notification settings of the desktops named (XDG_CURRENT_DESKTOP), most specific first;
// empty where none is known.
QList<ProgramCommand> notificationSettingsCommands(const QStringList& desktops);
// Starts the first command that starts; false when none did (nothing else is tried).
bool openNotificationSettings(const QStringList& desktops,
                              const std::function<bool(const QString&, const QStringList&)>& startProgram);

// The phone-app and item-notification card of the Cloud pane: the store link and its QR code,
// the two notification switches and the delivery warning. The switches write the settings; the
// pane reacts to the change. Main thread only.
class ZelkoCloudPhoneAppCard : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        bool notificationsEnabled READ notificationsEnabled WRITE setNotificationsEnabled NOTIFY changed)
    Q_PROPERTY(bool previewEnabled READ previewEnabled WRITE setPreviewEnabled NOTIFY changed)
    Q_PROPERTY(bool showsBanner READ showsBanner NOTIFY changed)
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY changed)
    Q_PROPERTY(QUrl storeURL READ storeURL CONSTANT)
public:
    ZelkoCloudPhoneAppCard(UserDefaults& defaults, ZelkoCloudCoordinator& cloud,
                           ZelkoAccountCoordinator& account, std::function<bool(const QUrl&)> openLink,
                           std::function<bool(const QString&, const QStringList&)> startProgram,
                           QStringList desktops, QObject* parent = nullptr);

    bool notificationsEnabled() const;
    void setNotificationsEnabled(bool enabled);
    bool previewEnabled() const;
    void setPreviewEnabled(bool enabled);
    bool showsBanner() const { return bannerIssue().has_value(); }
    QString bannerText() const { return bannerIssue().value_or(QString()); }
    QUrl storeURL() const { return phoneAppStoreURL(); }

    Q_INVOKABLE void openStorePage();
    Q_INVOKABLE void openNotificationSettings();

Q_SIGNALS:
    void changed();

private:
    std::optional<QString> bannerIssue() const;

    UserDefaults& m_defaults;
    QPointer<ZelkoCloudCoordinator> m_cloud;
    QPointer<ZelkoAccountCoordinator> m_account;
    std::function<bool(const QUrl&)> m_openLink;
    std::function<bool(const QString&, const QStringList&)> m_startProgram;
    QStringList m_desktops;
};

// Draws the store page's QR code with square modules on whole device pixels, centred in the item;
// the phone symbol in the accent colour when there is no code.
class PhoneAppQRCodeItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(bool hasCode READ hasCode CONSTANT)
    Q_PROPERTY(QColor fallbackColor READ fallbackColor WRITE setFallbackColor NOTIFY fallbackColorChanged)
public:
    explicit PhoneAppQRCodeItem(QQuickItem* parent = nullptr);

    bool hasCode() const { return phoneAppQRCode().has_value(); }
    QColor fallbackColor() const { return m_fallbackColor; }
    void setFallbackColor(const QColor& color);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void fallbackColorChanged();

private:
    QColor m_fallbackColor;
};

} // namespace zelko
