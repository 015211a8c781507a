/*
 * Wraps libpq: parameters are gathered in text or binary form, a statement is run, its rows are
 * read back from binary, and failures become cloud errors. Connecting first works out from the
 * connection string, the service files and the environment whether a network is involved, because
 * that decides which authentication is demanded. A failed connection is classed from libpq's
 * flags, a failed statement from its SQLSTATE, and neither from the message text. PgParams must
 * outlive the exec call that uses it, while a PgResult keeps its rows alive by itself.
 */
#include "platform/postgres/PostgresConnection.h"

#include "foundation/Log.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QtEndian>
#include <cstring>
#include <optional>
#include <postgresql/libpq-fe.h>

namespace zelko {

// The three vectors grow together, so one index names a parameter's value, null flag and format. A
// value added to one of them alone would shift what exec hands to libpq.
PgParams& PgParams::add(QByteArray value, int format) {
    m_values.push_back(std::move(value));
    m_nulls.push_back(false);
    m_formats.push_back(format);
    return *this;
}

PgParams& PgParams::text(const QString& value) {
    return add(value.toUtf8(), 0);
}
PgParams& PgParams::integer(qint64 value) {
    return add(QByteArray::number(value), 0);
}
// Seventeen significant digits bring any finite double back unchanged: 0.1 goes out as
// 0.10000000000000001 and is read as the same bits.
PgParams& PgParams::real(double value) {
    return add(QByteArray::number(value, 'g', 17), 0);
}
PgParams& PgParams::boolean(bool value) {
    return add(value ? "t" : "f", 0);
}
PgParams& PgParams::bytes(const QByteArray& value) {
    // A non-null pointer even for no bytes: null pointers mean SQL NULL.
    return add(value.isNull() ? QByteArray("") : value, 1);
}
// Builds PostgreSQL's array literal. Each item is quoted, so commas, braces, an empty string or
// the word NULL stay plain text; an empty list gives {}.
PgParams& PgParams::textArray(const QStringList& values) {
    QByteArray literal = "{";
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            literal += ',';
        QByteArray item = values[i].toUtf8();
        // Backslashes are doubled first. The other way round, the backslash just put before a
        // quote would be doubled too and the quote would end the item early.
        item.replace('\\', "\\\\").replace('"', "\\\"");
        literal += '"' + item + '"';
    }
    literal += '}';
    return add(literal, 0);
}
// Adds an empty placeholder to keep the vectors in step, then marks it. The flag is what
// valuePointers turns into a null pointer.
PgParams& PgParams::null() {
    add({}, 0);
    m_nulls.back() = true;
    return *this;
}

// The pointers lead into m_values, so they hold only until the next parameter is added or the
// object goes away.
std::vector<const char*> PgParams::valuePointers() const {
    std::vector<const char*> pointers;
    for (size_t i = 0; i < m_values.size(); ++i)
        pointers.push_back(m_nulls[i] ? nullptr : m_values[i].constData());
    return pointers;
}

// libpq reads these lengths for binary parameters and ignores them for text ones, which end at
// their zero byte.
std::vector<int> PgParams::lengths() const {
    std::vector<int> lengths;
    for (const QByteArray& value : m_values)
        lengths.push_back(int(value.size()));
    return lengths;
}

// Takes ownership: PQclear runs when the last copy of this object is gone, so copies are cheap and
// share the rows.
PgResult::PgResult(pg_result* result) : m_result(result, PQclear) {}

int PgResult::rows() const {
    return PQntuples(m_result.get());
}
bool PgResult::isNull(int row, int column) const {
    return PQgetisnull(m_result.get(), row, column);
}
QByteArray PgResult::bytes(int row, int column) const {
    if (isNull(row, column))
        return {};
    return QByteArray(PQgetvalue(m_result.get(), row, column), PQgetlength(m_result.get(), row, column));
}
// SQL NULL comes out as an empty string, since libpq then gives an empty value of length 0; ask
// isNull where the difference matters.
QString PgResult::text(int row, int column) const {
    return QString::fromUtf8(PQgetvalue(m_result.get(), row, column),
                             PQgetlength(m_result.get(), row, column));
}
// The binary form is big-endian and as wide as the column type, so the length picks the
// conversion. NULL has length 0 and gives 0, as does a width not listed here.
qint64 PgResult::integer(int row, int column) const {
    const char* value = PQgetvalue(m_result.get(), row, column);
    switch (PQgetlength(m_result.get(), row, column)) {
    case 8:
        return qFromBigEndian<qint64>(value);
    case 4:
        return qFromBigEndian<qint32>(value);
    case 2:
        return qFromBigEndian<qint16>(value);
    default:
        return 0;
    }
}
// A float8 arrives as eight big-endian bytes. They are swapped as an integer and then copied bit
// for bit, as a numeric conversion would change the value.
double PgResult::real(int row, int column) const {
    const quint64 bits = qFromBigEndian<quint64>(PQgetvalue(m_result.get(), row, column));
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
// Relies on the binary form, one byte of 0 or 1. In text form even 'f' would be non-zero and read
// as true.
bool PgResult::boolean(int row, int column) const {
    return PQgetvalue(m_result.get(), row, column)[0] != 0;
}
// Object ids are unsigned: one above 2147483647 would turn negative through integer().
quint32 PgResult::oid(int row, int column) const {
    return qFromBigEndian<quint32>(PQgetvalue(m_result.get(), row, column));
}

// Only the two reasons where no server answered count as a network failure; the other three become
// notAuthenticated. The base is built before m_reason, so the choice uses the parameter.
PgConnectError::PgConnectError(Reason reason, QString description)
    : CloudError(reason == Reason::unreachable || reason == Reason::notConfigured
                     ? CloudErrorCode::networkFailure
                     : CloudErrorCode::notAuthenticated,
                 std::move(description)),
      m_reason(reason) {}

// The missing service is tested first, because libpq then gives up before it contacts a server and
// the password flags say nothing.
PgConnectError::Reason PgConnectError::reasonFor(const PgConnectFailure& failure) {
    if (!failure.serviceDefined)
        return Reason::notConfigured;
    // A password asked for and missing, or sent and refused: the server was reached.
    if (failure.needsPassword || failure.usedPassword)
        return Reason::refused;
    return Reason::unreachable;
}

namespace {

// libpq's own order: the user's file (or PGSERVICEFILE), then the system's.
QStringList serviceFiles() {
    QStringList files;
    const QString own = qEnvironmentVariable("PGSERVICEFILE");
    files.append(own.isEmpty() ? QDir::homePath() + QStringLiteral("/.pg_service.conf") : own);
    const QString system = qEnvironmentVariable("PGSYSCONFDIR");
    files.append((system.isEmpty() ? QStringLiteral("/etc/postgresql-common") : system) +
                 QStringLiteral("/pg_service.conf"));
    return files;
}

// The settings of `service` in the first file that defines it; none when no file does.
std::optional<QHash<QString, QString>> serviceSettings(const QString& service) {
    // A file that cannot be opened is passed over like one that lacks the service.
    for (const QString& path : serviceFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        std::optional<QHash<QString, QString>> found;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            if (line.startsWith(QLatin1Char('['))) {
                // The next header ends the wanted section, so settings of a later service are not
                // mixed in.
                if (found)
                    break;
                // An optional rather than a plain hash: a section without settings still counts as
                // defined, which pgServiceDefined depends on.
                if (line == QLatin1Char('[') + service + QLatin1Char(']'))
                    found.emplace();
                continue;
            }
            // Splits at the first equals sign, so a value may contain more of them. Lines before
            // the wanted section are ignored.
            if (const qsizetype equals = line.indexOf(QLatin1Char('=')); found && equals > 0)
                found->insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
        if (found)
            return found;
    }
    return std::nullopt;
}

// The connection's own settings (service and host), as libpq parses the string.
QHash<QString, QString> parsedSettings(const QString& connectionInfo) {
    // A string libpq cannot parse gives an empty hash. The error text and the option list belong
    // to the caller and are released here.
    QHash<QString, QString> settings;
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(connectionInfo.toUtf8().constData(), &error);
    if (error)
        PQfreemem(error);
    if (!options)
        return settings;
    // libpq lists every option it knows, ending with a null keyword. Those the string leaves out
    // have no value and are skipped, so contains() means "given in the string".
    for (PQconninfoOption* option = options; option->keyword; ++option)
        if (option->val)
            settings.insert(QString::fromUtf8(option->keyword), QString::fromUtf8(option->val));
    PQconninfoFree(options);
    return settings;
}

// Whether a host list names a server over the network rather than a Unix socket folder.
bool namesNetworkHost(const QString& hosts) {
    // One network host is enough, as libpq may try each in turn: "/run/postgresql,db1" gives true.
    // A leading slash is a socket folder, a leading @ an abstract socket.
    for (const QString& host : hosts.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString trimmed = host.trimmed();
        if (!trimmed.startsWith(QLatin1Char('/')) && !trimmed.startsWith(QLatin1Char('@')))
            return true;
    }
    return false;
}

// Settings win in libpq's order: the string, then the service, then the environment.
bool connectsOverNetwork(const QString& connectionInfo) {
    QHash<QString, QString> settings = parsedSettings(connectionInfo);
    if (const QString service = settings.value(QStringLiteral("service")); !service.isEmpty()) {
        const auto fromService = serviceSettings(service);
        // The service only fills keys the string left open: with host=/tmp in the string, a host
        // from the service is not looked at.
        for (const QString& key : {QStringLiteral("host"), QStringLiteral("hostaddr")})
            if (!settings.contains(key) && fromService && fromService->contains(key))
                settings.insert(key, fromService->value(key));
    }
    // The environment is merely the default here, used when neither string nor service set the
    // key.
    const QString host = settings.value(QStringLiteral("host"), qEnvironmentVariable("PGHOST"));
    const QString address = settings.value(QStringLiteral("hostaddr"), qEnvironmentVariable("PGHOSTADDR"));
    return !address.isEmpty() || namesNetworkHost(host);
}

} // namespace

bool pgServiceDefined(const QString& service) {
    return serviceSettings(service).has_value();
}

QList<std::pair<QByteArray, QByteArray>> pgConnectionParameters(const QString& connectionInfo,
                                                                int libpqVersion) {
    // Order matters: the string is expanded where dbname stands, and libpq lets later keywords
    // override what came out of it. Moved to the end, the string could replace the time-outs and
    // the authentication rule.
    QList<std::pair<QByteArray, QByteArray>> parameters{
        {"dbname", connectionInfo.toUtf8()},
        {"connect_timeout", QByteArray::number(PgConnection::connectTimeoutSeconds)},
        // A peer that vanished without a word is noticed within about a minute.
        {"keepalives", "1"},
        {"keepalives_idle", "30"},
        {"keepalives_interval", "10"},
        {"keepalives_count", "3"},
        {"tcp_user_timeout", "30000"},
    };
    // The key that seals the values is derived from the password: a server that asked for it in
    // clear (or as MD5 of it) could open them all.
    if (connectsOverNetwork(connectionInfo)) {
        // An older libpq refuses a keyword it does not know, so require_auth may only be sent from
        // 16 on.
        if (libpqVersion >= 160000)
            parameters.append(std::pair<QByteArray, QByteArray>("require_auth", "scram-sha-256"));
        else
            parameters.append(std::pair<QByteArray, QByteArray>("channel_binding", "require"));
    }
    return parameters;
}

PgConnection::PgConnection(const QString& connectionInfo) {
    const auto parameters = pgConnectionParameters(connectionInfo, PQlibVersion());
    // These hold pointers into `parameters`, which has to stay alive and unchanged until the
    // connect call returns. Both lists end with a null.
    std::vector<const char*> keywords, values;
    for (const auto& [keyword, value] : parameters) {
        keywords.push_back(keyword.constData());
        values.push_back(value.constData());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    // The final 1 makes libpq expand dbname as a connection string; with 0 the whole string would
    // be taken for a database name.
    m_conn = PQconnectdbParams(keywords.data(), values.data(), 1);
    if (PQstatus(m_conn) == CONNECTION_OK) {
        try {
            execute(
                QByteArray("set statement_timeout = " + QByteArray::number(statementTimeoutSeconds * 1000))
                    .constData());
        } catch (...) {
            // The destructor does not run for a constructor that throws, so the connection is
            // closed by hand.
            PQfinish(m_conn);
            m_conn = nullptr;
            throw;
        }
        return;
    }
    // libpq's message names hosts, users and services, never the password. It is translated, so
    // only the log sees it; what it means comes from libpq's state.
    const QString message = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
    // The flags are read before PQfinish frees the connection. serviceDefined stays true when the
    // string names no service, so the failure is not put down to a missing one.
    PgConnectFailure failure;
    failure.needsPassword = PQconnectionNeedsPassword(m_conn);
    failure.usedPassword = PQconnectionUsedPassword(m_conn);
    if (const QString service = parsedSettings(connectionInfo).value(QStringLiteral("service"));
        !service.isEmpty())
        failure.serviceDefined = pgServiceDefined(service);
    PQfinish(m_conn);
    m_conn = nullptr;
    throw PgConnectError(PgConnectError::reasonFor(failure), message);
}

PgConnection::~PgConnection() {
    if (m_conn)
        PQfinish(m_conn);
}

bool PgConnection::isBroken() const {
    return PQstatus(m_conn) != CONNECTION_OK;
}

int PgConnection::backendPid() const {
    return m_conn ? PQbackendPID(m_conn) : 0;
}

// Copies the password, as libpq's string lives only as long as the connection.
QByteArray PgConnection::password() const {
    const char* password = PQpass(m_conn);
    return password ? QByteArray(password) : QByteArray();
}

namespace {

// Exact states come before their class: 53100 (disk full) is quotaExceeded, while 53300 (too many
// connections) falls through to the "53" prefix and is serviceUnavailable. A statement stopped by
// the time-out has 57014 and so counts as networkFailure.
CloudErrorCode codeForState(const QByteArray& state) {
    if (state == "40001" || state == "40P01" || state == "55P03")
        return CloudErrorCode::zoneBusy;
    if (state == "53100" || state == "53200" || state == "54000")
        return CloudErrorCode::quotaExceeded;
    if (state == "42501")
        return CloudErrorCode::permissionFailure;
    if (state.startsWith("28"))
        return CloudErrorCode::notAuthenticated;
    if (state.startsWith("08") || state.startsWith("57"))
        return CloudErrorCode::networkFailure;
    if (state.startsWith("53"))
        return CloudErrorCode::serviceUnavailable;
    return CloudErrorCode::internalError;
}

} // namespace

// Large-object calls leave no result to take a state from, so only the connection's health picks
// the code. `what` is logged as it stands and should name the step, not data.
void PgConnection::fail(const char* what) const {
    qCWarning(lcPlatform) << "cloud database:" << what << "failed";
    throw CloudError(isBroken() ? CloudErrorCode::networkFailure : CloudErrorCode::internalError);
}

// Parameter types are left to the server to infer, and the last argument asks for binary results,
// which the PgResult readers expect.
PgResult PgConnection::exec(const char* sql, const PgParams& params) {
    const auto values = params.valuePointers();
    const auto lengths = params.lengths();
    PGresult* raw = PQexecParams(m_conn, sql, params.count(), nullptr, values.data(), lengths.data(),
                                 params.formats().data(), 1);
    // Wrapped before the status is checked, so the result is released on the throwing path too.
    PgResult result(raw);
    const ExecStatusType status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        return result;
    const char* state = raw ? PQresultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr;
    // Errors raised by libpq itself carry no state. A lost connection is given 08006, which maps
    // to networkFailure, and anything else XX000, which maps to internalError.
    const QByteArray code = state ? QByteArray(state) : QByteArray(isBroken() ? "08006" : "XX000");
    // The server's message may quote values of the statement: only the state is logged.
    qCWarning(lcPlatform) << "cloud database statement failed with state" << code;
    throw CloudError(codeForState(code));
}

} // namespace zelko
