/*
 * Holds the free functions behind the phone-app card, the card itself and the item that paints the
 * QR code. The store address is encoded once per process, and the painted item draws from that
 * shared result or shows a symbol if there is none. The card keeps no copy of the switches: it
 * reads and writes the defaults, and a write reaches the interface through the defaults' change
 * signal. That signal and those of the two coordinators all end in the single `changed`, after
 * which the properties are computed again.
 */
#include "settings/ZelkoCloudPhoneAppCard.h"

#include "account/ZelkoAccountCoordinator.h"
#include "cloudsync/ZelkoCloudCoordinator.h"
#include "platform/UserDefaults.h"
#include "ui/ZelkoSymbolCatalog.h"

#include <QPainter>
#include <QQuickWindow>
#include <cmath>
#include <qrencode.h>

namespace zelko {

const QUrl& phoneAppStoreURL() {
    static const QUrl url(QStringLiteral("https://apps.apple.com/app/zelko/id6740273561?platform=iphone"));
    return url;
}

std::optional<QRCodeModules> qrCodeModules(const QByteArray& message) {
    if (message.isEmpty())
        return std::nullopt;
    // The length is passed along, so the bytes need no terminator. Version 0 lets libqrencode
    // choose the smallest symbol that fits at this correction level; null comes back when it
    // fails, for instance on too much data.
    QRcode* code = QRcode_encodeData(
        int(message.size()), reinterpret_cast<const unsigned char*>(message.constData()), 0, QR_ECLEVEL_M);
    if (!code)
        return std::nullopt;
    QRCodeModules modules;
    modules.width = code->width;
    modules.dark.reserve(code->width * code->width);
    // libqrencode gives one byte per module, row by row. Only the lowest bit is the colour; the
    // others describe the module's role and must be masked off.
    for (int i = 0; i < code->width * code->width; ++i)
        modules.dark.append(code->data[i] & 1);
    // The modules have been copied by now. The code belongs to the C library and has to be
    // released with its own function.
    QRcode_free(code);
    return modules;
}

const std::optional<QRCodeModules>& phoneAppQRCode() {
    // An absent result is stored like a good one, so hasCode can be a constant property. The
    // encoded form of the address is plain ASCII, which is what a scanner reads back.
    static const std::optional<QRCodeModules> code = qrCodeModules(phoneAppStoreURL().toEncoded());
    return code;
}

QImage qrCodeImage(const QRCodeModules& code, int moduleSize, int margin) {
    // The margin counts on both sides: 25 modules with margin 4 and module size 8 give (25 + 8) *
    // 8 = 264 pixels, and module (0, 0) starts at pixel 32.
    const int side = (code.width + 2 * margin) * moduleSize;
    QImage image(side, side, QImage::Format_RGB32);
    // The white fill supplies the margin and the light modules, so the loop draws just the dark
    // ones.
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code.width; ++y)
        for (int x = 0; x < code.width; ++x)
            if (code.isDark(x, y))
                painter.fillRect((x + margin) * moduleSize, (y + margin) * moduleSize, moduleSize, moduleSize,
                                 Qt::black);
    return image;
}

std::optional<QString> cloudNotificationBanner(bool itemNotificationsEnabled,
                                               const std::optional<QString>& notificationDeliveryIssue,
                                               const std::optional<QString>& pushRegistrationIssue) {
    // Checked first, so that a known problem stays hidden while the user has notifications
    // switched off.
    if (!itemNotificationsEnabled)
        return std::nullopt;
    return notificationDeliveryIssue ? notificationDeliveryIssue : pushRegistrationIssue;
}

QList<ProgramCommand> notificationSettingsCommands(const QStringList& desktops) {
    // The first known name decides and unknown ones are passed over: "ubuntu", "GNOME" gives the
    // GNOME command. Trimming and upper-casing make " gnome" match too.
    for (const QString& name : desktops) {
        const QString desktop = name.trimmed().toUpper();
        if (desktop == QLatin1String("GNOME") || desktop == QLatin1String("UNITY") ||
            desktop == QLatin1String("BUDGIE"))
            return {{QStringLiteral("gnome-control-center"), {QStringLiteral("notifications")}}};
        // Two names for the same settings program; the caller starts the second only if the first
        // does not start.
        if (desktop == QLatin1String("KDE"))
            return {{QStringLiteral("systemsettings"), {QStringLiteral("kcm_notifications")}},
                    {QStringLiteral("systemsettings5"), {QStringLiteral("kcm_notifications")}}};
        if (desktop == QLatin1String("XFCE"))
            return {{QStringLiteral("xfce4-notifyd-config"), {}}};
    }
    return {};
}

bool openNotificationSettings(const QStringList& desktops,
                              const std::function<bool(const QString&, const QStringList&)>& startProgram) {
    // Calling an empty std::function would throw, so it counts as nothing started.
    if (!startProgram)
        return false;
    for (const ProgramCommand& command : notificationSettingsCommands(desktops))
        if (startProgram(command.program, command.arguments))
            return true;
    return false;
}

// --- The card ---------------------------------------------------------------------------------------

ZelkoCloudPhoneAppCard::ZelkoCloudPhoneAppCard(
    UserDefaults& defaults, ZelkoCloudCoordinator& cloud, ZelkoAccountCoordinator& account,
    std::function<bool(const QUrl&)> openLink,
    std::function<bool(const QString&, const QStringList&)> startProgram, QStringList desktops,
    QObject* parent)
    : QObject(parent), m_defaults(defaults), m_cloud(&cloud), m_account(&account),
      m_openLink(std::move(openLink)), m_startProgram(std::move(startProgram)),
      m_desktops(std::move(desktops)) {
    connect(&cloud, &ZelkoCloudCoordinator::changed, this, &ZelkoCloudPhoneAppCard::changed);
    connect(&account, &ZelkoAccountCoordinator::pushRegistrationIssueChanged, this,
            &ZelkoCloudPhoneAppCard::changed);
    // The setters emit nothing themselves and rely on this connection, which also picks up changes
    // written elsewhere. Other keys are ignored, as no property here depends on them.
    connect(&defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == ZelkoCloudCoordinator::itemNotificationsDefaultsKey ||
            key == ZelkoCloudCoordinator::itemPreviewDefaultsKey)
            Q_EMIT changed();
    });
}

bool ZelkoCloudPhoneAppCard::notificationsEnabled() const {
    // A setting that was never stored counts as on.
    return m_defaults.boolValue(ZelkoCloudCoordinator::itemNotificationsDefaultsKey).value_or(true);
}

void ZelkoCloudPhoneAppCard::setNotificationsEnabled(bool enabled) {
    // Compared with the effective value: switching on what is on by default writes nothing and
    // leaves the key unset.
    if (enabled != notificationsEnabled())
        m_defaults.setBool(ZelkoCloudCoordinator::itemNotificationsDefaultsKey, enabled);
}

bool ZelkoCloudPhoneAppCard::previewEnabled() const {
    // Gives the stored choice even while notifications are off, so it comes back unchanged when
    // they are switched on again.
    return m_defaults.boolValue(ZelkoCloudCoordinator::itemPreviewDefaultsKey).value_or(true);
}

void ZelkoCloudPhoneAppCard::setPreviewEnabled(bool enabled) {
    // The switch is off limits while notifications are off; the stored value stays.
    if (!notificationsEnabled() || enabled == previewEnabled())
        return;
    m_defaults.setBool(ZelkoCloudCoordinator::itemPreviewDefaultsKey, enabled);
}

std::optional<QString> ZelkoCloudPhoneAppCard::bannerIssue() const {
    // Worked out anew at each call, so showsBanner and bannerText follow the same rule. A
    // coordinator that is gone reports no issue.
    return cloudNotificationBanner(notificationsEnabled(),
                                   m_cloud ? m_cloud->notificationDeliveryIssue() : std::nullopt,
                                   m_account ? m_account->pushRegistrationIssue() : std::nullopt);
}

void ZelkoCloudPhoneAppCard::openStorePage() {
    if (m_openLink)
        m_openLink(phoneAppStoreURL());
}

// The member hides the free function of the same name, so the call below needs its zelko:: prefix.
void ZelkoCloudPhoneAppCard::openNotificationSettings() {
    // A desktop without known notification settings, or one whose program is missing: nothing.
    zelko::openNotificationSettings(m_desktops, m_startProgram);
}

// --- The code's view ----------------------------------------------------------------------------------

PhoneAppQRCodeItem::PhoneAppQRCodeItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(false);
}

void PhoneAppQRCodeItem::setFallbackColor(const QColor& color) {
    if (m_fallbackColor == color)
        return;
    m_fallbackColor = color;
    Q_EMIT fallbackColorChanged();
    update();
}

void PhoneAppQRCodeItem::paint(QPainter* painter) {
    const QRectF box = boundingRect();
    const auto& code = phoneAppQRCode();
    if (!code) {
        // Keeps the symbol in proportion to the item: a box of 76 gives a symbol of 28, centred by
        // its middle.
        const double side = std::min(box.width(), box.height()) * 28.0 / 76.0;
        symbol_catalog::paint(*painter, QStringLiteral("iphone"),
                              QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side),
                              m_fallbackColor);
        return;
    }
    // Whole device pixels per module, so that every module is the same crisp square.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Measured in device pixels: an item of 76 at ratio 1.25 has 95. For a code 33 modules wide
    // that gives a module of 2 and a side of 66.
    const int available = int(std::floor(std::min(box.width(), box.height()) * ratio));
    // Never below one pixel, so in a box too small for the code the drawing runs over the edges
    // instead of vanishing.
    const int module = std::max(1, available / code->width);
    const int side = module * code->width;
    // Rounded down to stay on a whole pixel. Of the 29 pixels left over in the example, 14 go
    // before the code and 15 after it.
    const int originX = int(std::floor((box.width() * ratio - side) / 2));
    const int originY = int(std::floor((box.height() * ratio - side) / 2));
    painter->save();
    // Undoes the device ratio, so that one painter unit is one device pixel and the whole numbers
    // above land exactly on the grid. save and restore keep this from the caller.
    painter->scale(1 / ratio, 1 / ratio);
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Nothing is drawn for light modules and no margin is added, unlike in qrCodeImage; both have
    // to come from what lies behind the item.
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->isDark(x, y))
                painter->fillRect(originX + x * module, originY + y * module, module, module, Qt::black);
    painter->restore();
}

} // namespace zelko
