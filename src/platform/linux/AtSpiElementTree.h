#pragma once

#include "platform/AccessibleElementTree.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QSet>

class QDBusServiceWatcher;

namespace zelko {

// The desktop's accessibility tree through AT-SPI 2: the accessibility bus whose address the
// session bus's `org.a11y.Bus` gives, the focus taken from the applications' focus events, and
// short synchronous calls for everything else. An application that lets a call time out is not
// asked again until the focus moves, so one hung program costs one time-out per inspection.
class AtSpiElementTree final : public QObject, public AccessibleElementTree {
    Q_OBJECT

public:
    static constexpr int defaultCallTimeoutMs = 250;

    explicit AtSpiElementTree(const QDBusConnection& sessionBus = QDBusConnection::sessionBus(),
                              int callTimeoutMs = defaultCallTimeoutMs);
    ~AtSpiElementTree() override;

    // The accessibility bus is reachable and the desktop has it enabled (`org.a11y.Status`).
    bool isEnabled() const override;
    std::optional<AccessibleElement> focusedElement() override;
    std::optional<AccessibleRole> role(const AccessibleElement& element) override;
    States states(const AccessibleElement& element) override;
    bool hasText(const AccessibleElement& element) override;
    bool hasEditableText(const AccessibleElement& element) override;
    std::optional<AccessibleElement> parent(const AccessibleElement& element) override;
    QList<AccessibleElement> children(const AccessibleElement& element) override;
    std::optional<AccessibleElement> window(const AccessibleElement& element) override;

    // The roles that matter here, from an AT-SPI role number and whether the element is editable.
    static AccessibleRole roleFor(quint32 atSpiRole, bool editable);

    bool isConnected() const { return m_connected; }

Q_SIGNALS:
    void focusedElementChanged();

private Q_SLOTS:
    void handleStateChanged(const QDBusMessage& message);
    void handleStatusChanged(const QDBusMessage& message);

private:
    void connectToAccessibilityBus();
    void readEnabled();
    std::optional<QDBusMessage> call(const AccessibleElement& element, const QString& interface,
                                     const QString& method, const QVariantList& arguments = {});
    std::optional<quint64> stateBits(const AccessibleElement& element);
    QStringList interfaces(const AccessibleElement& element);

    QDBusConnection m_session;
    QDBusConnection m_bus;
    QString m_busName;
    int m_timeoutMs;
    bool m_connected = false;
    bool m_statusEnabled = false;
    QDBusServiceWatcher* m_launcherWatcher = nullptr;
    std::optional<AccessibleElement> m_focused;
    // Both reset when the focus moves: the answers belong to one inspection.
    QSet<QString> m_unresponsive;
    QHash<QString, QStringList> m_interfaces;
};

} // namespace zelko
