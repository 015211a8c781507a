/*
 * Sends single SQL statements through libpq and turns every failure into a CloudError. PgParams
 * gathers the values in three parallel lists, PgConnection::exec passes them to PQexecParams and
 * asks for binary cells, and PgResult decodes those cells from network byte order. The error code
 * comes from the SQLSTATE, or from the connection's state when the server gave none.
 */
#include "platform/linux/PostgresConnection.h"

#include "foundation/Log.h"

#include <QtEndian>
#include <cstring>
#include <postgresql/libpq-fe.h>

namespace zelko {

// Keeps the three lists in step: index i in each describes parameter $i+1, so values must be added
// in the order of their placeholders.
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
// 17 significant digits bring any finite double back exactly; 0.1 goes out as 0.10000000000000001.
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
PgParams& PgParams::textArray(const QStringList& values) {
    QByteArray literal = "{";
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            literal += ',';
        QByteArray item = values[i].toUtf8();
        // Backslashes go first, or those added for the quotes would be doubled too: a"b becomes
        // "a\"b". With every item quoted, a comma or the word NULL stays plain text; an empty list
        // gives {}.
        item.replace('\\', "\\\\").replace('"', "\\\"");
        literal += '"' + item + '"';
    }
    literal += '}';
    return add(literal, 0);
}
PgParams& PgParams::null() {
    add({}, 0);
    // The empty value only holds the place; this flag is what makes valuePointers() pass a null
    // pointer.
    m_nulls.back() = true;
    return *this;
}

// The pointers borrow from m_values, so they hold only while this object lives and nothing more is
// added.
std::vector<const char*> PgParams::valuePointers() const {
    std::vector<const char*> pointers;
    for (size_t i = 0; i < m_values.size(); ++i)
        pointers.push_back(m_nulls[i] ? nullptr : m_values[i].constData());
    return pointers;
}

// libpq reads lengths for binary parameters only; the entries for text and NULL are there to keep
// the positions.
std::vector<int> PgParams::lengths() const {
    std::vector<int> lengths;
    for (const QByteArray& value : m_values)
        lengths.push_back(int(value.size()));
    return lengths;
}

// Copies share one libpq result, and the last one to go clears it. A null result is fine here, as
// PQclear accepts it.
PgResult::PgResult(pg_result* result) : m_result(result, PQclear) {}

int PgResult::rows() const {
    return PQntuples(m_result.get());
}
bool PgResult::isNull(int row, int column) const {
    return PQgetisnull(m_result.get(), row, column);
}
// SQL NULL gives a null array, a value of no bytes an empty but non-null one.
QByteArray PgResult::bytes(int row, int column) const {
    if (isNull(row, column))
        return {};
    return QByteArray(PQgetvalue(m_result.get(), row, column), PQgetlength(m_result.get(), row, column));
}
QString PgResult::text(int row, int column) const {
    return QString::fromUtf8(PQgetvalue(m_result.get(), row, column),
                             PQgetlength(m_result.get(), row, column));
}
// NULL has length 0 and so reads as 0; ask isNull() where the difference matters.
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
// For non-null float8 cells: the eight bytes are swapped as an integer first, then copied bit for
// bit into the double.
double PgResult::real(int row, int column) const {
    const quint64 bits = qFromBigEndian<quint64>(PQgetvalue(m_result.get(), row, column));
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
bool PgResult::boolean(int row, int column) const {
    return PQgetvalue(m_result.get(), row, column)[0] != 0;
}
quint32 PgResult::oid(int row, int column) const {
    return qFromBigEndian<quint32>(PQgetvalue(m_result.get(), row, column));
}

// Only a refusal becomes notAuthenticated; the other two reasons share networkFailure and are told
// apart by reason().
PgConnectError::PgConnectError(Reason reason, QString description)
    : CloudError(reason == Reason::refused ? CloudErrorCode::notAuthenticated
                                           : CloudErrorCode::networkFailure,
                 std::move(description)),
      m_reason(reason) {}

PgConnection::PgConnection(const QString& connectionInfo) {
    m_conn = PQconnectdb(connectionInfo.toUtf8().constData());
    if (PQstatus(m_conn) == CONNECTION_OK)
        return;
    // libpq's message names hosts, users and services, never the password.
    const QString message = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
    // The message had to be copied before this, which frees its text. The destructor does not run
    // when a constructor throws, so the connection is closed here.
    PQfinish(m_conn);
    m_conn = nullptr;
    // A failed connect is sorted by the wording of its message; whatever matches none of these
    // texts counts as unreachable.
    if (message.contains(QStringLiteral("definition of service")))
        throw PgConnectError(PgConnectError::Reason::notConfigured, message);
    if (message.contains(QStringLiteral("authentication failed")) ||
        message.contains(QStringLiteral("no password")))
        throw PgConnectError(PgConnectError::Reason::refused, message);
    throw PgConnectError(PgConnectError::Reason::unreachable, message);
}

PgConnection::~PgConnection() {
    if (m_conn)
        PQfinish(m_conn);
}

// Reports libpq's last known state without asking the server, so a lost connection shows only
// after a call has run into it.
bool PgConnection::isBroken() const {
    return PQstatus(m_conn) != CONNECTION_OK;
}

QByteArray PgConnection::password() const {
    const char* password = PQpass(m_conn);
    return password ? QByteArray(password) : QByteArray();
}

namespace {

// Exact states are tested before their class: 53200 ends as quotaExceeded, while 53300 falls
// through to the "53" prefix and becomes serviceUnavailable.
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

void PgConnection::fail(const char* what) const {
    qCWarning(lcPlatform) << "cloud database:" << what << "failed";
    throw CloudError(isBroken() ? CloudErrorCode::networkFailure : CloudErrorCode::internalError);
}

PgResult PgConnection::exec(const char* sql, const PgParams& params) {
    const auto values = params.valuePointers();
    const auto lengths = params.lengths();
    // Without parameter types the server infers them from the SQL. The final 1 asks for binary
    // results, which PgResult's readers depend on.
    PGresult* raw = PQexecParams(m_conn, sql, params.count(), nullptr, values.data(), lengths.data(),
                                 params.formats().data(), 1);
    // Takes ownership before the status is checked, so the throw below frees the result as well.
    PgResult result(raw);
    const ExecStatusType status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        return result;
    const char* state = raw ? PQresultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr;
    // With no SQLSTATE, a broken connection is given 08006 and ends as networkFailure; otherwise
    // XX000 ends as internalError.
    const QByteArray code = state ? QByteArray(state) : QByteArray(isBroken() ? "08006" : "XX000");
    // The server's message may quote values of the statement: only the state is logged.
    qCWarning(lcPlatform) << "cloud database statement failed with state" << code;
    throw CloudError(codeForState(code));
}

} // namespace zelko
