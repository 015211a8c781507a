#include "platform/linux/AtSpiElementTree.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <atomic>

namespace zelko {

namespace {

const QString launcherService = QStringLiteral("org.a11y.Bus");
const QString launcherPath = QStringLiteral("/org/a11y/bus");
const QString statusInterface = QStringLiteral("org.a11y.Status");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString nullPath = QStringLiteral("/org/a11y/atspi/null");
const QString applicationRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// AT-SPI role numbers (AtspiRole), fixed by the protocol.
enum AtSpiRole : quint32 {
    checkBox = 7,
    checkMenuItem = 8,
    comboBox = 11,
    icon = 26,
    image = 27,
    label = 29,
    list = 31,
    menuItem = 35,
    pageTabList = 38,
    panel = 39,
    passwordText = 40,
    pushButton = 43,
    radioButton = 44,
    radioMenuItem = 45,
    scrollPane = 49,
    slider = 51,
    spinButton = 52,
    splitPane = 53,
    table = 55,
    tableCell = 56,
    text = 61,
    toggleButton = 62,
    toolBar = 63,
    tree = 65,
    treeTable = 66,
    entry = 79,
    documentFrame = 82,
    section = 85,
    link = 88,
    tableRow = 90,
    documentText = 94,
    documentWeb = 95,
    listBox = 98,
    grouping = 99,
};

// AT-SPI state numbers (AtspiStateType): bit positions in the two words of GetState.
constexpr int editableState = 7;
constexpr int focusedState = 12;

struct RoleMapping {
    quint32 atSpiRole;
    AccessibleRole role;
};

// Every AT-SPI role that is not here is `other`.
constexpr RoleMapping roleTable[] = {
    {entry, AccessibleRole::entry},
    {passwordText, AccessibleRole::passwordText},
    {text, AccessibleRole::text},
    {documentWeb, AccessibleRole::documentWeb},
    {documentFrame, AccessibleRole::documentFrame},
    {documentText, AccessibleRole::documentText},
    {panel, AccessibleRole::panel},
    {section, AccessibleRole::section},
    {grouping, AccessibleRole::grouping},
    {scrollPane, AccessibleRole::scrollPane},
    {splitPane, AccessibleRole::splitPane},
    {pushButton, AccessibleRole::nonText},
    {toggleButton, AccessibleRole::nonText},
    {checkBox, AccessibleRole::nonText},
    {radioButton, AccessibleRole::nonText},
    {menuItem, AccessibleRole::nonText},
    {checkMenuItem, AccessibleRole::nonText},
    {radioMenuItem, AccessibleRole::nonText},
    {link, AccessibleRole::nonText},
    {image, AccessibleRole::nonText},
    {icon, AccessibleRole::nonText},
    {label, AccessibleRole::nonText},
    {list, AccessibleRole::nonText},
    {listBox, AccessibleRole::nonText},
    {tree, AccessibleRole::nonText},
    {treeTable, AccessibleRole::nonText},
    {table, AccessibleRole::nonText},
    {tableCell, AccessibleRole::nonText},
    {tableRow, AccessibleRole::nonText},
    {slider, AccessibleRole::nonText},
    {spinButton, AccessibleRole::nonText},
    {toolBar, AccessibleRole::nonText},
    {pageTabList, AccessibleRole::nonText},
};

std::optional<AccessibleElement> elementFrom(const QString& service, const QString& path) {
    if (service.isEmpty() || path.isEmpty() || path == nullPath)
        return std::nullopt;
    return AccessibleElement{service, path};
}

// An object reference, (so), inside a variant or an argument.
std::optional<AccessibleElement> readReference(const QDBusArgument& argument) {
    QString service;
    QDBusObjectPath path;
    argument.beginStructure();
    argument >> service >> path;
    argument.endStructure();
    return elementFrom(service, path.path());
}

QString cacheKey(const AccessibleElement& element) {
    return element.service + QLatin1Char('\n') + element.path;
}

} // namespace

AccessibleRole AtSpiElementTree::roleFor(quint32 atSpiRole, bool editable) {
    // A combo box that takes typed text is a field; one that only opens a list is a button.
    if (atSpiRole == comboBox)
        return editable ? AccessibleRole::editableComboBox : AccessibleRole::nonText;
    for (const RoleMapping& mapping : roleTable)
        if (mapping.atSpiRole == atSpiRole)
            return mapping.role;
    return AccessibleRole::other;
}

AtSpiElementTree::AtSpiElementTree(const QDBusConnection& sessionBus, int callTimeoutMs)
    : m_session(sessionBus), m_bus(QString()), m_timeoutMs(callTimeoutMs) {
    static std::atomic<int> instances = 0;
    m_busName = QStringLiteral("zelko-accessibility-%1").arg(++instances);
    if (!m_session.isConnected())
        return;
    // The launcher may come after us (a desktop that starts it late, a test that starts it).
    m_launcherWatcher =
        new QDBusServiceWatcher(launcherService, m_session, QDBusServiceWatcher::WatchForRegistration, this);
    connect(m_launcherWatcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        readEnabled();
        connectToAccessibilityBus();
    });
    m_session.connect(launcherService, launcherPath, propertiesInterface, QStringLiteral("PropertiesChanged"),
                      this, SLOT(handleStatusChanged(QDBusMessage)));
    readEnabled();
    connectToAccessibilityBus();
}

AtSpiElementTree::~AtSpiElementTree() {
    if (m_connected)
        QDBusConnection::disconnectFromBus(m_busName);
}

void AtSpiElementTree::readEnabled() {
    QDBusMessage get = QDBusMessage::createMethodCall(launcherService, launcherPath, propertiesInterface,
                                                      QStringLiteral("Get"));
    get << statusInterface << QStringLiteral("IsEnabled");
    const QDBusMessage reply = m_session.call(get, QDBus::Block, m_timeoutMs);
    m_statusEnabled = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                      reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

void AtSpiElementTree::handleStatusChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || arguments.at(0).toString() != statusInterface)
        return;
    const QVariantMap changed = qdbus_cast<QVariantMap>(arguments.at(1));
    if (changed.contains(QStringLiteral("IsEnabled")))
        m_statusEnabled = changed.value(QStringLiteral("IsEnabled")).toBool();
    connectToAccessibilityBus();
}

void AtSpiElementTree::connectToAccessibilityBus() {
    // Joining makes every application report its focus changes: only when the desktop wants it.
    if (m_connected || !m_statusEnabled)
        return;
    const QDBusMessage reply =
        m_session.call(QDBusMessage::createMethodCall(launcherService, launcherPath, launcherService,
                                                      QStringLiteral("GetAddress")),
                       QDBus::Block, m_timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    const QString address = reply.arguments().constFirst().toString();
    if (address.isEmpty())
        return;
    m_bus = QDBusConnection::connectToBus(address, m_busName);
    if (!m_bus.isConnected()) {
        QDBusConnection::disconnectFromBus(m_busName);
        return;
    }
    m_connected = true;
    m_bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                  QStringLiteral("StateChanged"), this, SLOT(handleStateChanged(QDBusMessage)));
    // Applications only send the events that some listener has asked the registry for.
    QDBusMessage registration = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
    registration << QStringLiteral("object:state-changed:focused") << QStringList() << QString();
    m_bus.asyncCall(registration);
}

void AtSpiElementTree::handleStateChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || arguments.at(0).toString() != QLatin1String("focused"))
        return;
    const std::optional<AccessibleElement> element = elementFrom(message.service(), message.path());
    if (!element)
        return;
    if (arguments.at(1).toInt() != 0) {
        m_focused = element;
    } else if (m_focused == element) {
        m_focused.reset();
    } else {
        return;
    }
    m_unresponsive.clear();
    m_interfaces.clear();
    Q_EMIT focusedElementChanged();
}

bool AtSpiElementTree::isEnabled() const {
    return m_connected && m_statusEnabled;
}

std::optional<AccessibleElement> AtSpiElementTree::focusedElement() {
    return isEnabled() ? m_focused : std::nullopt;
}

std::optional<QDBusMessage> AtSpiElementTree::call(const AccessibleElement& element, const QString& interface,
                                                   const QString& method, const QVariantList& arguments) {
    if (!m_connected || m_unresponsive.contains(element.service))
        return std::nullopt;
    QDBusMessage message = QDBusMessage::createMethodCall(element.service, element.path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(message, QDBus::Block, m_timeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return reply;
    if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
        m_unresponsive.insert(element.service);
    return std::nullopt;
}

std::optional<quint64> AtSpiElementTree::stateBits(const AccessibleElement& element) {
    const auto reply = call(element, accessibleInterface, QStringLiteral("GetState"));
    if (!reply || reply->arguments().isEmpty())
        return std::nullopt;
    const QList<uint> words = qdbus_cast<QList<uint>>(reply->arguments().constFirst());
    quint64 bits = 0;
    for (qsizetype i = 0; i < words.size() && i < 2; ++i)
        bits |= quint64(words.at(i)) << (32 * i);
    return bits;
}

std::optional<AccessibleRole> AtSpiElementTree::role(const AccessibleElement& element) {
    const auto reply = call(element, accessibleInterface, QStringLiteral("GetRole"));
    if (!reply || reply->arguments().isEmpty())
        return std::nullopt;
    const quint32 atSpiRole = reply->arguments().constFirst().toUInt();
    const bool editable = atSpiRole == comboBox && (stateBits(element).value_or(0) >> editableState & 1);
    return roleFor(atSpiRole, editable);
}

AccessibleElementTree::States AtSpiElementTree::states(const AccessibleElement& element) {
    const quint64 bits = stateBits(element).value_or(0);
    return States{.focused = bool(bits >> focusedState & 1), .editable = bool(bits >> editableState & 1)};
}

QStringList AtSpiElementTree::interfaces(const AccessibleElement& element) {
    const QString key = cacheKey(element);
    if (const auto cached = m_interfaces.constFind(key); cached != m_interfaces.cend())
        return *cached;
    const auto reply = call(element, accessibleInterface, QStringLiteral("GetInterfaces"));
    if (!reply || reply->arguments().isEmpty())
        return {};
    const QStringList names = reply->arguments().constFirst().toStringList();
    m_interfaces.insert(key, names);
    return names;
}

bool AtSpiElementTree::hasText(const AccessibleElement& element) {
    return interfaces(element).contains(QStringLiteral("org.a11y.atspi.Text"));
}

bool AtSpiElementTree::hasEditableText(const AccessibleElement& element) {
    return interfaces(element).contains(QStringLiteral("org.a11y.atspi.EditableText"));
}

std::optional<AccessibleElement> AtSpiElementTree::parent(const AccessibleElement& element) {
    const auto reply = call(element, propertiesInterface, QStringLiteral("Get"),
                            {accessibleInterface, QStringLiteral("Parent")});
    if (!reply || reply->arguments().isEmpty())
        return std::nullopt;
    const QVariant value = reply->arguments().constFirst().value<QDBusVariant>().variant();
    if (!value.canConvert<QDBusArgument>())
        return std::nullopt;
    return readReference(value.value<QDBusArgument>());
}

QList<AccessibleElement> AtSpiElementTree::children(const AccessibleElement& element) {
    const auto reply = call(element, accessibleInterface, QStringLiteral("GetChildren"));
    if (!reply || reply->arguments().isEmpty() ||
        !reply->arguments().constFirst().canConvert<QDBusArgument>())
        return {};
    const QDBusArgument argument = reply->arguments().constFirst().value<QDBusArgument>();
    QList<AccessibleElement> result;
    argument.beginArray();
    while (!argument.atEnd()) {
        if (auto child = readReference(argument))
            result.append(*child);
    }
    argument.endArray();
    return result;
}

std::optional<AccessibleElement> AtSpiElementTree::window(const AccessibleElement& element) {
    // The window is the ancestor right below the application's root object.
    constexpr int maximumLevels = 16;
    std::optional<AccessibleElement> current = element;
    for (int level = 0; level < maximumLevels && current; ++level) {
        const std::optional<AccessibleElement> up = parent(*current);
        if (!up)
            return std::nullopt;
        if (up->service == current->service && up->path == applicationRootPath)
            return current;
        current = up;
    }
    return std::nullopt;
}

} // namespace zelko
