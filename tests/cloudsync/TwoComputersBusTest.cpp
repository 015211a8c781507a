// Two computers that sync for real: two zelko programs, each with its own home, X display,
// session bus, keyring, accessibility bus and machine id, sign in to one account through the
// browser and the "zelko:" callback, share one cloud database and one Zelko server, and see each
// other's copies, pins and deletions. The database never holds a copied text or file in clear.
#include "cloud/ZelkoCloudKitProvider.h"
#include "cloud/ZelkoCloudKitTransport.h"
#include "common/AccessibilityBus.h"
#include "common/ClipboardOwnerProcess.h"
#include "common/DesktopRequirement.h"
#include "common/FakeZelkoServer.h"
#include "common/KeyringDaemon.h"
#include "common/PrivateDisplay.h"
#include "common/PrivateSessionBus.h"
#include "common/WaitUntil.h"
#include "foundation/Clock.h"
#include "history/DeviceIdProvider.h"
#include "platform/PostgresCloudTestServer.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "platform/postgres/PostgresCloudDatabase.h"
#include "platform/postgres/PostgresConnection.h"

#include <QCoroTask>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zelko {
namespace {

using test::PostgresCloudTestServer;
using testing::AccessibilityBus;
using testing::KeyringDaemon;
using testing::PrivateDisplay;
using testing::PrivateSessionBus;

const QString program = QStringLiteral(ZELKO_BINARY_DIR "/zelko");
const QString historyReader = QStringLiteral(ZELKO_BINARY_DIR "/tests/zelko-test-history-reader");

// Cloud work crosses two programs, the database and the server, each under the sanitizers.
constexpr int travelMs = 90000;

bool writeFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = {}) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return !permissions || file.setPermissions(permissions);
}

// Runs a short command to its end while the event loop serves the fake server.
struct Finished {
    bool ok = false;
    QByteArray output;
};
Finished runToEnd(const QString& command, const QStringList& arguments,
                  const QProcessEnvironment& environment, int timeoutMs = 30000) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(command, arguments);
    if (!process.waitForStarted(10000))
        return {};
    if (!test::waitUntil([&] { return process.state() == QProcess::NotRunning; }, timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            process.readAllStandardOutput()};
}

// The desktop's accessibility tree as a screen reader sees it, on one accessibility bus.
class AccessibleTree {
public:
    explicit AccessibleTree(const QString& address)
        : m_name(QStringLiteral("a11y-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
          m_bus(QDBusConnection::connectToBus(address, m_name)) {}
    ~AccessibleTree() { QDBusConnection::disconnectFromBus(m_name); }

    // Presses the first control of that name on screen, as a screen reader's "activate" does.
    bool press(const QString& name) {
        const auto node = find(name);
        return node && doAction(*node);
    }

    // Whether a control of that name is on screen.
    bool shows(const QString& name) { return find(name).has_value(); }

    // Whether the switch of that name is on screen and shows `on`.
    bool showsSwitch(const QString& name, bool on) {
        const auto node = find(name);
        constexpr uint checked = 4; // ATSPI_STATE_CHECKED
        return node && has(states(*node), checked) == on;
    }

    // The names of everything on screen, for a failure's message.
    QStringList shownNames() {
        QStringList names;
        QList<Node> queue{
            {QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")}};
        for (int seen = 0; !queue.isEmpty() && seen < 4000; ++seen) {
            const Node node = queue.takeFirst();
            if (const QString name = accessibleName(node); !name.isEmpty() && isShowing(node))
                names << name;
            queue += children(node);
        }
        return names;
    }

    // The screen point in the middle of the first control of that name on screen.
    std::optional<QPoint> centre(const QString& name) {
        const auto node = find(name);
        if (!node)
            return std::nullopt;
        const QDBusMessage reply = call(*node, QStringLiteral("org.a11y.atspi.Component"),
                                        QStringLiteral("GetExtents"), {QVariant::fromValue(uint(0))});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return std::nullopt;
        const QDBusArgument box = reply.arguments().constFirst().value<QDBusArgument>();
        int x = 0, y = 0, width = 0, height = 0;
        box.beginStructure();
        box >> x >> y >> width >> height;
        box.endStructure();
        if (width <= 0 || height <= 0)
            return std::nullopt;
        return QPoint(x + width / 2, y + height / 2);
    }

private:
    using Node = std::pair<QString, QString>; // bus name, object path

    std::optional<Node> find(const QString& name) {
        QList<Node> queue{
            {QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")}};
        for (int seen = 0; !queue.isEmpty() && seen < 4000; ++seen) {
            const Node node = queue.takeFirst();
            if (accessibleName(node) == name && isShowing(node))
                return node;
            queue += children(node);
        }
        return std::nullopt;
    }

    QDBusMessage call(const Node& node, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(node.first, node.second, interface, method);
        message.setArguments(arguments);
        return m_bus.call(message, QDBus::Block, 5000);
    }
    QList<Node> children(const Node& node) {
        const QDBusMessage reply =
            call(node, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren"));
        QList<Node> result;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return result;
        const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString service;
            QDBusObjectPath path;
            list.beginStructure();
            list >> service >> path;
            list.endStructure();
            result.append({service, path.path()});
        }
        list.endArray();
        return result;
    }
    QString accessibleName(const Node& node) {
        const QDBusMessage reply =
            call(node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
    }
    QList<uint> states(const Node& node) {
        const QDBusMessage reply =
            call(node, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetState"));
        QList<uint> words;
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            reply.arguments().constFirst().value<QDBusArgument>() >> words;
        return words;
    }
    static bool has(const QList<uint>& words, uint state) {
        return words.size() == 2 && (words[state / 32] & (1u << (state % 32)));
    }
    // Hidden controls stay in the tree; only those on screen count.
    bool isShowing(const Node& node) {
        constexpr uint showing = 25; // ATSPI_STATE_SHOWING
        return has(states(node), showing);
    }
    bool doAction(const Node& node) {
        const QDBusMessage reply =
            call(node, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0});
        return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
               reply.arguments().constFirst().toBool();
    }

    QString m_name;
    QDBusConnection m_bus;
};

// One computer: a home of its own with the cloud database's service and password files, a
// browser that follows the sign-in page to the "zelko:" callback, and the program itself.
class Computer {
public:
    explicit Computer(QString label) : m_label(std::move(label)) {}
    ~Computer() {
        if (m_program.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(m_program.processId()), SIGTERM);
            if (!m_program.waitForFinished(30000))
                m_program.kill();
        }
        m_owners.clear();
    }

    const QString& label() const { return m_label; }
    QString home() const { return m_home.path(); }
    QString machineId() const { return m_machineId; }
    const QProcessEnvironment& environment() const { return m_environment; }
    QByteArray log() {
        collect();
        return m_output;
    }

    // Home, settings and the desktop services; empty on success, else why it cannot run.
    // `joined`: Cloud is on in the settings file, as a computer that joined before has it.
    QString prepare(const test::FakeZelkoServer& server, bool ownMachineId, bool joined = true) {
        if (!m_home.isValid())
            return QStringLiteral("no temporary home");
        m_machineId = QUuid::createUuid().toString(QUuid::Id128);
        const QString home = m_home.path();
        QFile pgpass(qEnvironmentVariable("ZELKO_TEST_PGPASSFILE"));
        if (!pgpass.open(QIODevice::ReadOnly))
            return QStringLiteral("the database's password file cannot be read");
        const QByteArray service =
            "[zelko-cloud]\nhost=" + PostgresCloudTestServer::socketDirectory().toUtf8() +
            "\ndbname=zelko_test\nuser=zelko\n";
        // No welcome panel over the popup.
        QJsonObject values{
            {QStringLiteral("zelko.app.hasLaunchedBefore"),
             QJsonObject{{QStringLiteral("type"), QStringLiteral("bool")}, {QStringLiteral("value"), true}}}};
        // Cloud on and deletions shared.
        if (joined) {
            values.insert(QStringLiteral("zelkoCloudEnabled"),
                          QJsonObject{{QStringLiteral("type"), QStringLiteral("bool")},
                                      {QStringLiteral("value"), true}});
            values.insert(QStringLiteral("zelkoCloudSyncMode"),
                          QJsonObject{{QStringLiteral("type"), QStringLiteral("string")},
                                      {QStringLiteral("value"), QStringLiteral("full")}});
        }
        const QJsonObject settings{{QStringLiteral("version"), 1}, {QStringLiteral("values"), values}};
        // The browser, in bash alone: it asks the page, which answers with the callback, and hands
        // that to zelko as the desktop would.
        const QByteArray host = "127.0.0.1";
        const QByteArray port = QByteArray::number(server.baseURL().port());
        const QByteArray browser = "#!/bin/bash\n"
                                   "exec 3<>/dev/tcp/" +
                                   host + "/" + port +
                                   " || exit 1\n"
                                   "printf 'GET %s HTTP/1.1\\r\\nHost: " +
                                   host + "\\r\\n\\r\\n' \"${1#http://" + host + ":" + port +
                                   "}\" >&3\n"
                                   "location=\n"
                                   "while IFS= read -r line <&3; do\n"
                                   "  line=${line%$'\\r'}\n"
                                   "  [ -z \"$line\" ] && break\n"
                                   "  case \"$line\" in [Ll]ocation:*) location=${line#*: } ;; esac\n"
                                   "done\n"
                                   "[ -n \"$location\" ] || exit 1\n"
                                   "exec " +
                                   program.toUtf8() + " \"$location\"\n";
        const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (!writeFile(home + QStringLiteral("/.pgpass"), pgpass.readAll(), owner) ||
            !writeFile(home + QStringLiteral("/.pg_service.conf"), service) ||
            !writeFile(home + QStringLiteral("/.config/zelko/settings.json"),
                       QJsonDocument(settings).toJson()) ||
            !writeFile(home + QStringLiteral("/bin/xdg-open"), browser, owner | QFileDevice::ExeOwner) ||
            !writeFile(home + QStringLiteral("/machine-id"), m_machineId.toLatin1() + '\n'))
            return QStringLiteral("the home cannot be written");
        if (!ownMachineId) {
            QFile shared(QStringLiteral("/etc/machine-id"));
            if (!shared.open(QIODevice::ReadOnly))
                return QStringLiteral("no machine id");
            m_machineId = QString::fromLatin1(shared.readAll()).trimmed();
        }
        m_ownMachineId = ownMachineId;

        if (QString why = m_display.start(); !why.isEmpty())
            return why;
        if (QString why = m_bus.start(); !why.isEmpty())
            return why;
        m_environment = m_bus.apply(m_display.apply(QProcessEnvironment::systemEnvironment()));
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR",
                                 "AT_SPI_BUS_ADDRESS", "PGSERVICEFILE", "PGPASSFILE", "PGSERVICE", "PGHOST"})
            m_environment.remove(QLatin1String(name));
        if (QString why =
                m_keyring.start(KeyringDaemon::Login::Unlocked, m_bus.address(), m_bus.connection());
            !why.isEmpty())
            return why;
        if (QString why = m_accessibility.start(m_environment, m_bus.connection()); !why.isEmpty())
            return why;
        m_environment.insert(QStringLiteral("HOME"), home);
        m_environment.insert(QStringLiteral("PATH"),
                             home + QStringLiteral("/bin:") + m_environment.value("PATH"));
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        m_environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zelko.*.info=true"));
        m_environment.insert(QStringLiteral("ZELKO_SERVER_BASE_URL"), server.baseURL().toString());
        m_environment.insert(QStringLiteral("ZELKO_SIGN_IN_PAGE_URL"), server.signInPageURL().toString());
        return {};
    }

    // Starts the program, under its own machine id when the test may give it one.
    QString start() {
        m_program.setProcessEnvironment(m_environment);
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        if (m_ownMachineId)
            m_program.start(QStringLiteral("unshare"),
                            {QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                             QStringLiteral("mount --bind \"$0\" /etc/machine-id && exec \"$@\""),
                             home() + QStringLiteral("/machine-id"), program});
        else
            m_program.start(program, {});
        if (!m_program.waitForStarted(30000))
            return QStringLiteral("zelko did not start");
        if (!waitForLog("started", 60000))
            return QStringLiteral("zelko never said it started: ") + QString::fromUtf8(log());
        return {};
    }

    bool waitForLog(const QByteArray& text, int timeoutMs) {
        return test::waitUntil(
                   [&] { return log().contains(text) || m_program.state() == QProcess::NotRunning; },
                   timeoutMs) &&
               log().contains(text);
    }

    // Starts the program and signs in; empty on success, else the step that failed.
    QString startSignedIn(const test::FakeZelkoServer& server) {
        const int signIns = server.count(QStringLiteral("POST /v1/auth/apple"));
        if (QString why = start(); !why.isEmpty())
            return why;
        if (!signIn())
            return QStringLiteral("the sign-in could not be started");
        if (!test::waitUntil(
                [&] { return server.count(QStringLiteral("POST /v1/auth/apple")) == signIns + 1; }, 60000))
            return QStringLiteral("the sign-in never reached the server");
        return {};
    }

    // Signs in as a user does: starting zelko again opens its settings, the account button and
    // "Continue with Apple" are pressed, the browser follows the page to the callback.
    bool signIn() {
        if (!runToEnd(program, {}, m_environment).ok)
            return false;
        AccessibleTree tree(m_accessibility.address());
        // Signed out, the account button is named "Login or sign up"; the pane may already show.
        tree.press(QStringLiteral("Login or sign up"));
        return test::waitUntil([&] { return tree.press(QStringLiteral("Continue with Apple")); }, 30000);
    }

    // Presses a control of the program's windows by its name, as a screen reader does; waits
    // until there is one on screen.
    bool pressControl(const QString& name, int timeoutMs = 30000) {
        AccessibleTree tree(m_accessibility.address());
        return test::waitUntil([&] { return tree.press(name); }, timeoutMs);
    }
    // Waits until a control or text of that name is on screen.
    bool waitForControl(const QString& name, int timeoutMs) {
        AccessibleTree tree(m_accessibility.address());
        return test::waitUntil([&] { return tree.shows(name); }, timeoutMs);
    }
    // Waits until the switch of that name is on screen and shows `on`.
    bool waitForSwitch(const QString& name, bool on, int timeoutMs) {
        AccessibleTree tree(m_accessibility.address());
        return test::waitUntil([&] { return tree.showsSwitch(name, on); }, timeoutMs);
    }
    // What is on screen, for a failure's message.
    QString shownNames() {
        AccessibleTree tree(m_accessibility.address());
        return tree.shownNames().join(QStringLiteral(" | "));
    }

    // Closes the program's windows (the settings) with Escape, as a user would before using the
    // popup, which would otherwise come up behind them; empty on success, else what stayed open.
    QString closeWindows() {
        for (const QByteArray& window : visibleWindows()) {
            xdotool(
                {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::fromLatin1(window)});
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        }
        if (test::waitUntil([&] { return visibleWindows().isEmpty(); }, 20000))
            return {};
        QStringList open;
        for (const QByteArray& window : visibleWindows())
            open << QString::fromUtf8(runToEnd(QStringLiteral("xdotool"),
                                               {QStringLiteral("getwindowname"), QString::fromLatin1(window)},
                                               m_environment)
                                          .output.trimmed());
        return open.join(QStringLiteral(", "));
    }

    // Another program's copy of `forms` on this computer's display; kept until the test ends.
    void copy(const test::ClipboardForms& forms) {
        m_owners.push_back(std::make_unique<test::ClipboardOwnerProcess>(
            home() + QStringLiteral("/copies"), forms, QStringList(), m_environment));
    }

    // The history as the program stored it; absent until there is one.
    std::optional<QJsonArray> history() {
        const Finished read = runToEnd(historyReader, {}, m_environment);
        if (!read.ok)
            return std::nullopt;
        const QJsonObject object = QJsonDocument::fromJson(read.output).object();
        m_storageRoot = object.value(QStringLiteral("storageRoot")).toString();
        return object.value(QStringLiteral("entries")).toArray();
    }
    const QString& storageRoot() const { return m_storageRoot; }

    // Opens the popup with the shortcut, does `inside` while it shows (empty: done, else what
    // failed) and closes it with Escape; empty on success, else the step that failed.
    QString inPopup(const std::function<QString()>& inside) {
        // The popup is the window that comes.
        const QSet<QByteArray> before = visibleWindows();
        const auto popupShown = [&] { return !(visibleWindows() - before).isEmpty(); };
        // The program grabs the shortcut again whenever the keymap changes, and xdotool changes it
        // around the keys it sends: a press that falls between the two is pressed again.
        bool shown = false;
        for (int attempt = 0; attempt < 4 && !shown; ++attempt) {
            if (!xdotool({QStringLiteral("key"), QStringLiteral("super+shift+v")}))
                return QStringLiteral("xdotool could not press the shortcut");
            shown = test::waitUntil(popupShown, 5000);
        }
        if (!shown)
            return QStringLiteral("the popup did not open");
        // Keys typed before the popup has the keyboard would go elsewhere.
        const auto popupHasKeyboard = [&] {
            const QByteArray focus =
                runToEnd(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}, m_environment)
                    .output.trimmed();
            return !focus.isEmpty() && (visibleWindows() - before).contains(focus);
        };
        if (!test::waitUntil(popupHasKeyboard, 20000))
            return QStringLiteral("the popup did not get the keyboard");
        if (QString failed = inside(); !failed.isEmpty())
            return failed;
        if (!xdotool({QStringLiteral("key"), QStringLiteral("Escape")}))
            return QStringLiteral("xdotool could not press Escape");
        if (!test::waitUntil([&] { return !popupShown(); }, 20000))
            return QStringLiteral("the popup did not close");
        return {};
    }

    // In the popup: presses the keys, one after the other.
    QString pressKeys(const QStringList& keys) {
        return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100")} +
                       keys)
                   ? QString()
                   : QStringLiteral("xdotool could not press the keys");
    }

    // In the popup: clears the history but the pinned entries with the trash button and the
    // confirmation's "Keep Pinned", clicked where a screen reader finds them.
    QString clearKeepingPins() {
        AccessibleTree tree(m_accessibility.address());
        std::optional<QPoint> trash;
        if (!test::waitUntil(
                [&] { return (trash = tree.centre(QStringLiteral("Clear history"))).has_value(); }, 20000))
            return QStringLiteral("no \"Clear history\" button on screen");
        if (!xdotool({QStringLiteral("mousemove"), QString::number(trash->x()), QString::number(trash->y()),
                      QStringLiteral("click"), QStringLiteral("1")}))
            return QStringLiteral("xdotool could not click");
        std::optional<QPoint> keep;
        if (!test::waitUntil([&] { return (keep = tree.centre(QStringLiteral("Keep Pinned"))).has_value(); },
                             20000))
            return QStringLiteral("no \"Keep Pinned\" on screen");
        if (!xdotool({QStringLiteral("mousemove"), QString::number(keep->x()), QString::number(keep->y()),
                      QStringLiteral("click"), QStringLiteral("1")}))
            return QStringLiteral("xdotool could not click");
        return {};
    }

private:
    void collect() { m_output += m_program.readAll(); }
    bool xdotool(const QStringList& arguments) {
        return runToEnd(QStringLiteral("xdotool"), arguments, m_environment).ok;
    }
    QSet<QByteArray> visibleWindows() {
        const Finished search = runToEnd(QStringLiteral("xdotool"),
                                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--pid"), QString::number(m_program.processId())},
                                         m_environment);
        const QList<QByteArray> ids = search.output.split('\n');
        QSet<QByteArray> windows(ids.begin(), ids.end());
        windows.remove(QByteArray());
        return windows;
    }

    QString m_label;
    QTemporaryDir m_home;
    QString m_machineId;
    bool m_ownMachineId = false;
    PrivateDisplay m_display;
    PrivateSessionBus m_bus;
    KeyringDaemon m_keyring;
    AccessibilityBus m_accessibility;
    QProcessEnvironment m_environment;
    QProcess m_program;
    QByteArray m_output;
    QString m_storageRoot;
    std::vector<std::unique_ptr<test::ClipboardOwnerProcess>> m_owners;
};

// The live entry of that text, or of a file of that name.
std::optional<QJsonObject> entryOf(const std::optional<QJsonArray>& history, const QString& text) {
    if (!history)
        return std::nullopt;
    for (const QJsonValue& value : *history) {
        const QJsonObject entry = value.toObject();
        const QString name = entry.value(QStringLiteral("fileMetadata"))
                                 .toObject()
                                 .value(QStringLiteral("displayName"))
                                 .toString();
        if (entry.value(QStringLiteral("content")).toString() == text || name == text)
            return entry;
    }
    return std::nullopt;
}

// Where the popup lists the entry of that text: live entries in history order, pinned ones
// first; 0 when it is not there.
int displayedPlace(const std::optional<QJsonArray>& history, const QString& text) {
    QStringList pinned;
    QStringList rest;
    for (const QJsonValue& value : history.value_or(QJsonArray())) {
        const QJsonObject entry = value.toObject();
        if (entry.contains(QStringLiteral("deletedAt")))
            continue;
        (entry.value(QStringLiteral("isPinned")).toBool() ? pinned : rest)
            .append(entry.value(QStringLiteral("content")).toString());
    }
    return int((pinned + rest).indexOf(text)) + 1;
}

bool isDeleted(const QJsonObject& entry) {
    return entry.contains(QStringLiteral("deletedAt")) && !entry.value(QStringLiteral("deletedAt")).isNull();
}
bool isPinned(const QJsonObject& entry) {
    return entry.value(QStringLiteral("isPinned")).toBool();
}

// Every row of every table and every large object, as the database holds them.
QByteArray databaseDump() {
    PgConnection db(PostgresCloudTestServer::connectionInfo());
    const PgResult tables = db.exec("select quote_ident(table_schema) || '.' || quote_ident(table_name) "
                                    "from information_schema.tables where table_type = 'BASE TABLE' and "
                                    "table_schema not in ('pg_catalog', 'information_schema')");
    return PostgresCloudTestServer::dump(db, tables);
}

// Whether the machine id of a program can be its own (a private mount namespace).
bool canGiveOwnMachineIds(const QString& folder) {
    const QString file = folder + QStringLiteral("/probe-machine-id");
    writeFile(file, QUuid::createUuid().toString(QUuid::Id128).toLatin1() + '\n');
    return QProcess::execute(QStringLiteral("unshare"),
                             {QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                              QStringLiteral("mount --bind \"$0\" /etc/machine-id"), file}) == 0;
}

// What the two computers need of this machine; empty when it has all of it.
std::string missingForTwoComputers() {
    if (!PostgresCloudTestServer::isAvailable())
        return PostgresCloudTestServer::missing;
    for (const char* tool :
         {"Xvfb", "openbox", "dbus-daemon", "gnome-keyring-daemon", "xdotool", "xclip", "bash"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return std::string("needs ") + tool;
    }
    return {};
}

TEST(TwoComputers, CopiesPinsAndDeletionsTravelEncryptedAndTheDatabaseHoldsNoClearText) {
    if (const std::string missing = missingForTwoComputers(); !missing.empty())
        ZELKO_SKIP_WITHOUT_DESKTOP(missing);
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const bool ownMachineIds = canGiveOwnMachineIds(scratch.path());
    if (!ownMachineIds)
        std::printf("No mount namespace here: both programs run under this machine's id, as one device.\n");

    test::FakeZelkoServer server;
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(10);
    // A user of its own: the cloud zone is fresh for every run.
    server.user.insert(QStringLiteral("id"), QStringLiteral("two-computers-") + tag);
    const QString userID = server.user.value(QStringLiteral("id")).toString();

    Computer a(QStringLiteral("A"));
    Computer b(QStringLiteral("B"));
    // The device records are there before the programs look: their status fetch never makes one.
    PostgresCloudDatabase database(PostgresCloudOptions{PostgresCloudTestServer::connectionInfo(),
                                                        scratch.filePath(QStringLiteral("cache"))});
    MemoryUserDefaults defaults;
    for (Computer* computer : {&a, &b}) {
        SCOPED_TRACE(computer->label().toStdString());
        const QString why = computer->prepare(server, ownMachineIds);
        if (!why.isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP(why.toStdString());
        auto transport = std::make_shared<ZelkoCloudKitTransport>(
            ZelkoCloudKitTransport::Environment{database, SystemClock::shared(), defaults, scratch.path()},
            userID, DeviceIdProvider::derivedId(QStringLiteral("zelko"), computer->machineId().toLower()),
            QStringLiteral("Computer ") + computer->label(), ZelkoCloudKitProvider::platformWord);
        ASSERT_NO_THROW(QCoro::waitFor(transport->saveDeviceRecord()));
    }

    for (Computer* computer : {&a, &b}) {
        SCOPED_TRACE(computer->label().toStdString());
        ASSERT_EQ(computer->startSignedIn(server).toStdString(), "") << computer->log().constData();
        ASSERT_EQ(computer->closeWindows().toStdString(), "");
    }

    // A text and a file copied on A reach B; the file arrives with the same bytes.
    const QString fileName = QStringLiteral("notes-%1.txt").arg(tag);
    const QByteArray fileBytes = "file body " + tag.toUtf8() + " \x01\x02\xff end\n";
    const QString filePath = a.home() + QStringLiteral("/Documents/") + fileName;
    ASSERT_TRUE(writeFile(filePath, fileBytes));
    a.copy({{QStringLiteral("text/uri-list"), QUrl::fromLocalFile(filePath).toEncoded() + "\r\n"}});
    ASSERT_TRUE(test::waitUntil([&] { return entryOf(a.history(), fileName).has_value(); }, 30000))
        << a.log().constData();
    const QString first = QStringLiteral("first copy %1").arg(tag);
    a.copy({{QStringLiteral("UTF8_STRING"), first.toUtf8()},
            {QStringLiteral("text/plain;charset=utf-8"), first.toUtf8()}});
    ASSERT_TRUE(test::waitUntil([&] { return entryOf(b.history(), first).has_value(); }, travelMs))
        << "A:\n"
        << a.log().constData() << "\nB:\n"
        << b.log().constData();
    std::optional<QJsonObject> file;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            file = entryOf(b.history(), fileName);
            return file && file->value(QStringLiteral("fileMetadata"))
                               .toObject()
                               .contains(QStringLiteral("mirroredFileName"));
        },
        travelMs))
        << b.log().constData();
    QFile downloaded(b.storageRoot() + QStringLiteral("/files/") +
                     file->value(QStringLiteral("fileMetadata"))
                         .toObject()
                         .value(QStringLiteral("mirroredFileName"))
                         .toString());
    ASSERT_TRUE(downloaded.open(QIODevice::ReadOnly)) << downloaded.fileName().toStdString();
    EXPECT_EQ(downloaded.readAll(), fileBytes);
    // And B pastes it as that file: choosing it in the popup puts it on B's clipboard.
    const int filePlace = displayedPlace(b.history(), fileName);
    ASSERT_TRUE(filePlace >= 1 && filePlace <= 9);
    ASSERT_EQ(b.inPopup([&] {
                   return b.pressKeys({QStringLiteral("ctrl+%1").arg(filePlace), QStringLiteral("Return")});
               }).toStdString(),
              "")
        << b.log().constData();
    QByteArray pasted;
    EXPECT_TRUE(test::waitUntil(
        [&] {
            const Finished read =
                runToEnd(QStringLiteral("xclip"),
                         {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                          QStringLiteral("text/uri-list"), QStringLiteral("-o")},
                         b.environment());
            QFile file(QUrl(QString::fromUtf8(read.output.split('\n').value(0).trimmed())).toLocalFile());
            pasted = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            return read.ok && pasted == fileBytes;
        },
        20000))
        << pasted.constData() << b.log().constData();

    // A pin travels both ways; so does a text copied on B.
    const QString second = QStringLiteral("second copy %1").arg(tag);
    b.copy({{QStringLiteral("UTF8_STRING"), second.toUtf8()},
            {QStringLiteral("text/plain;charset=utf-8"), second.toUtf8()}});
    ASSERT_TRUE(test::waitUntil([&] { return entryOf(a.history(), second).has_value(); }, travelMs))
        << b.log().constData();
    struct Pin {
        Computer& from;
        Computer& to;
        QString text;
    };
    for (const Pin& pin : {Pin{a, b, first}, Pin{b, a, second}}) {
        SCOPED_TRACE((pin.from.label() + QStringLiteral(" pins ") + pin.text).toStdString());
        // Ctrl+digit picks the entry at that place of the list (pinned ones first), Ctrl+P pins it.
        const int place = displayedPlace(pin.from.history(), pin.text);
        ASSERT_TRUE(place >= 1 && place <= 9);
        ASSERT_EQ(pin.from
                      .inPopup([&] {
                          return pin.from.pressKeys(
                              {QStringLiteral("ctrl+%1").arg(place), QStringLiteral("ctrl+p")});
                      })
                      .toStdString(),
                  "")
            << pin.from.log().constData();
        std::optional<QJsonArray> history;
        ASSERT_TRUE(test::waitUntil(
            [&] {
                history = pin.from.history();
                const auto entry = entryOf(history, pin.text);
                return entry && isPinned(*entry);
            },
            30000))
            << pin.from.log().constData() << "\n"
            << QJsonDocument(history.value_or(QJsonArray())).toJson().constData();
        EXPECT_TRUE(test::waitUntil(
            [&] {
                const auto entry = entryOf(pin.to.history(), pin.text);
                return entry && isPinned(*entry);
            },
            travelMs))
            << pin.to.log().constData();
    }

    // Deletions travel both ways: A clears all but its pins (the file goes), then so does B after
    // a third copy of its own (which goes).
    const QString third = QStringLiteral("third copy %1").arg(tag);
    struct Clear {
        Computer& from;
        Computer& to;
        QString gone;
    };
    for (const Clear& clear : {Clear{a, b, fileName}, Clear{b, a, third}}) {
        SCOPED_TRACE((clear.from.label() + QStringLiteral(" deletes ") + clear.gone).toStdString());
        if (clear.gone == third) {
            b.copy({{QStringLiteral("UTF8_STRING"), third.toUtf8()},
                    {QStringLiteral("text/plain;charset=utf-8"), third.toUtf8()}});
            ASSERT_TRUE(test::waitUntil([&] { return entryOf(a.history(), third).has_value(); }, travelMs))
                << b.log().constData();
        }
        ASSERT_EQ(clear.from.inPopup([&] { return clear.from.clearKeepingPins(); }).toStdString(), "")
            << clear.from.log().constData();
        std::optional<QJsonArray> history;
        ASSERT_TRUE(test::waitUntil(
            [&] {
                history = clear.from.history();
                const auto entry = entryOf(history, clear.gone);
                return entry && isDeleted(*entry);
            },
            20000))
            << QJsonDocument(history.value_or(QJsonArray())).toJson().constData();
        EXPECT_TRUE(test::waitUntil(
            [&] {
                const auto entry = entryOf(clear.to.history(), clear.gone);
                return entry && isDeleted(*entry);
            },
            travelMs))
            << clear.to.log().constData();
        for (const QString& pinned : {first, second}) {
            const auto entry = entryOf(clear.to.history(), pinned);
            EXPECT_TRUE(entry && isPinned(*entry) && !isDeleted(*entry)) << pinned.toStdString();
        }
    }

    // Nothing the users copied lies in the database in clear, in any form a column could take.
    const QByteArray dump = databaseDump();
    ASSERT_FALSE(dump.isEmpty());
    for (const QByteArray& secret : {first.toUtf8(), second.toUtf8(), third.toUtf8(), fileBytes}) {
        SCOPED_TRACE(secret.toStdString());
        EXPECT_FALSE(dump.contains(secret));
        EXPECT_FALSE(dump.contains(secret.toHex()));
        EXPECT_FALSE(dump.contains(secret.toBase64()));
        EXPECT_FALSE(dump.contains(secret.left(12).toHex()));
    }
}

// The account's zone in the database: how far its changes have gone, and whether the database
// announces them.
qint64 zoneSequence(const QString& userID) {
    PgConnection db(PostgresCloudTestServer::connectionInfo());
    const PgResult result = db.exec("select last_sequence from zelko_zones where zone_name = $1",
                                    PgParams().text(ZelkoCloudKitTransport::zoneName(userID)));
    return result.rows() > 0 ? result.integer(0, 0) : 0;
}
void setZoneAnnounced(const QString& userID, bool announced) {
    PgConnection db(PostgresCloudTestServer::connectionInfo());
    db.exec("update zelko_zones set subscribed = $2 where zone_name = $1",
            PgParams().text(ZelkoCloudKitTransport::zoneName(userID)).boolean(announced));
}

void copyText(Computer& computer, const QString& text) {
    computer.copy({{QStringLiteral("UTF8_STRING"), text.toUtf8()},
                   {QStringLiteral("text/plain;charset=utf-8"), text.toUtf8()}});
}

// What a new user does: two computers that have never synced sign in, join Cloud through the
// settings' Cloud section, and sync; Sync Now fetches; leaving stops the sync and takes the
// computer off the other's devices.
TEST(TwoComputers, JoinThroughTheCloudSectionSyncNowAndLeave) {
    if (const std::string missing = missingForTwoComputers(); !missing.empty())
        ZELKO_SKIP_WITHOUT_DESKTOP(missing);
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    if (!canGiveOwnMachineIds(scratch.path()))
        GTEST_SKIP() << "No mount namespace here: the two programs would be one device.";

    test::FakeZelkoServer server;
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(10);
    server.user.insert(QStringLiteral("id"), QStringLiteral("joining-") + tag);
    const QString userID = server.user.value(QStringLiteral("id")).toString();

    Computer a(QStringLiteral("A"));
    Computer b(QStringLiteral("B"));
    for (Computer* computer : {&a, &b}) {
        SCOPED_TRACE(computer->label().toStdString());
        const QString why = computer->prepare(server, true, false);
        if (!why.isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP(why.toStdString());
    }

    // Each signs in, opens the Cloud section and turns on "Sync this computer".
    for (Computer* computer : {&a, &b}) {
        SCOPED_TRACE(computer->label().toStdString());
        ASSERT_EQ(computer->startSignedIn(server).toStdString(), "") << computer->log().constData();
        ASSERT_TRUE(computer->pressControl(QStringLiteral("Zelko Cloud"))) << computer->log().constData();
        ASSERT_TRUE(computer->pressControl(QStringLiteral("Sync this computer")))
            << computer->log().constData();
        ASSERT_TRUE(computer->waitForControl(QStringLiteral("Ready"), travelMs))
            << computer->shownNames().toStdString() << "\n"
            << computer->log().constData();
    }
    // B joined second and counted both.
    ASSERT_TRUE(b.waitForControl(QStringLiteral("Devices: 2"), 30000)) << b.log().constData();

    // A copy on A appears in B's history: the database announces it.
    const QString first = QStringLiteral("joined copy %1").arg(tag);
    copyText(a, first);
    ASSERT_TRUE(test::waitUntil([&] { return entryOf(b.history(), first).has_value(); }, travelMs))
        << "A:\n"
        << a.log().constData() << "\nB:\n"
        << b.log().constData();

    // With the announcements off, a copy that has reached the database comes to B through Sync
    // Now's own fetch. B also checks on its own every few seconds; when a check takes the copy
    // first, that round proves nothing and another copy is tried.
    setZoneAnnounced(userID, false);
    bool fetchedBySyncNow = false;
    for (int round = 0; round < 5 && !fetchedBySyncNow; ++round) {
        const QString copy = QStringLiteral("fetched copy %1 %2").arg(tag).arg(round);
        const qint64 before = zoneSequence(userID);
        copyText(a, copy);
        ASSERT_TRUE(test::waitUntil([&] { return zoneSequence(userID) > before; }, travelMs))
            << a.log().constData();
        const qsizetype mark = b.log().size();
        ASSERT_TRUE(b.pressControl(QStringLiteral("Sync Now"))) << b.log().constData();
        ASSERT_TRUE(test::waitUntil([&] { return entryOf(b.history(), copy).has_value(); }, travelMs))
            << b.log().constData();
        const QByteArray since = b.log().mid(mark);
        const qsizetype pressed = since.indexOf("Sync Now pressed");
        const qsizetype byRun = since.indexOf("fetched 1 change(s) in a sync run");
        const qsizetype byCheck = since.indexOf("change(s) in a check");
        fetchedBySyncNow = pressed >= 0 && byRun > pressed && (byCheck < 0 || byCheck > byRun);
    }
    EXPECT_TRUE(fetchedBySyncNow) << b.log().constData();
    setZoneAnnounced(userID, true);

    // A leaves: B's Sync Now finds one device left, and B's copies no longer reach A.
    ASSERT_TRUE(a.pressControl(QStringLiteral("Sync this computer"))) << a.log().constData();
    ASSERT_TRUE(a.waitForSwitch(QStringLiteral("Sync this computer"), false, travelMs))
        << a.shownNames().toStdString() << "\n"
        << a.log().constData();
    ASSERT_TRUE(test::waitUntil(
        [&] {
            b.pressControl(QStringLiteral("Sync Now"), 5000);
            return b.waitForControl(QStringLiteral("Devices: 1"), 5000);
        },
        travelMs))
        << b.log().constData();
    const QString after = QStringLiteral("after leaving %1").arg(tag);
    const qint64 before = zoneSequence(userID);
    copyText(b, after);
    ASSERT_TRUE(test::waitUntil([&] { return zoneSequence(userID) > before; }, travelMs))
        << b.log().constData();
    test::runEventLoopFor(10000);
    EXPECT_FALSE(entryOf(a.history(), after).has_value()) << a.log().constData();
    // Long after leaving, A's switch still follows its coordinator: off.
    EXPECT_TRUE(a.waitForSwitch(QStringLiteral("Sync this computer"), false, 5000))
        << a.shownNames().toStdString();
}

} // namespace
} // namespace zelko
