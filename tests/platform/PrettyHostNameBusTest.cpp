/*
 * Checks, over the session bus, how prettyHostName picks a name: first with no hostnamed
 * registered by the test, then against a fake that the same connection exports. The fake's
 * property is changed between calls, and each result is compared with either the trimmed property
 * or the machine's own host name.
 */
#include "common/DesktopRequirement.h"

#include "platform/linux/PrettyHostName.h"

#include <QDBusConnection>
#include <QObject>
#include <QSysInfo>
#include <gtest/gtest.h>

using namespace zelko;

namespace {

// Stands in for hostnamed on the tests' session bus.
class FakeHostnamed : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.hostname1")
    Q_PROPERTY(QString PrettyHostname READ prettyHostname)
public:
    // Read anew for each property request, so a test can change it while the object stays
    // registered.
    QString pretty;
    QString prettyHostname() const { return pretty; }
};

} // namespace

TEST(PrettyHostName, HostnamedNameFirstElseTheHostName) {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        ZELKO_SKIP_WITHOUT_DESKTOP("no session bus");
    const QString hostName = QSysInfo::machineHostName().trimmed();

    // No hostnamed at all.
    EXPECT_EQ(prettyHostName(bus), hostName);

    FakeHostnamed hostnamed;
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/hostname1"), &hostnamed,
                                   QDBusConnection::ExportAllProperties));
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.hostname1")));
    const struct {
        QString pretty;
        QString expected;
    } cases[] = {
        {QStringLiteral("  Ada's Laptop \n"), QStringLiteral("Ada's Laptop")},
        {QStringLiteral("   "), hostName},
        {QString(), hostName},
    };
    // Surrounding white space goes, so "  Ada's Laptop \n" gives "Ada's Laptop"; three blanks trim
    // to nothing and give the host name, as an empty string does.
    for (const auto& c : cases) {
        hostnamed.pretty = c.pretty;
        EXPECT_EQ(prettyHostName(bus), c.expected) << c.pretty.toStdString();
    }
    // The session bus connection outlives this test, and the name would stay owned without this.
    bus.unregisterService(QStringLiteral("org.freedesktop.hostname1"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/hostname1"));
}

#include "PrettyHostNameBusTest.moc"
