#pragma once

#include "platform/CloudError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

struct pg_conn;
struct pg_result;

namespace zelko {

// Parameters of one statement: text form, except bytes, which go as they are.
class PgParams {
public:
    PgParams& text(const QString& value);
    PgParams& integer(qint64 value);
    PgParams& real(double value);
    PgParams& boolean(bool value);
    PgParams& bytes(const QByteArray& value);
    PgParams& textArray(const QStringList& values);
    PgParams& null();

    int count() const { return int(m_values.size()); }
    std::vector<const char*> valuePointers() const;
    std::vector<int> lengths() const;
    const std::vector<int>& formats() const { return m_formats; }

private:
    PgParams& add(QByteArray value, int format);
    std::vector<QByteArray> m_values;
    std::vector<bool> m_nulls;
    std::vector<int> m_formats;
};

// A statement's rows in binary form.
class PgResult {
public:
    explicit PgResult(pg_result* result);
    int rows() const;
    bool isNull(int row, int column) const;
    QByteArray bytes(int row, int column) const;
    QString text(int row, int column) const;
    qint64 integer(int row, int column) const; // int8, int4 or int2 by the column's size
    double real(int row, int column) const;
    bool boolean(int row, int column) const;
    quint32 oid(int row, int column) const;

private:
    std::shared_ptr<pg_result> m_result;
};

// What libpq said of a connection that failed, read from its status rather than its (translated)
// message.
struct PgConnectFailure {
    bool serviceDefined = true; // a named service exists in a service file
    bool needsPassword = false; // the server asked for a password and none was found
    bool usedPassword = false;  // a password was sent: the server refused what it got
};

// One libpq connection, used by one thread at a time. Failures throw CloudError with a code
// that says what the caller can do; texts hold no values of the statement.
class PgConnection {
public:
    // Seconds a dead server or peer may cost one call.
    static constexpr int connectTimeoutSeconds = 10;
    static constexpr int statementTimeoutSeconds = 60;

    // Connects with time-outs, keep-alives and an authentication that never hands the password
    // to a server over the network; throws PgConnectError.
    explicit PgConnection(const QString& connectionInfo);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    PgResult exec(const char* sql, const PgParams& params = {});
    void execute(const char* sql) { exec(sql); }
    bool isBroken() const;
    // The password libpq used (from the connection string or the password file); empty without.
    QByteArray password() const;
    pg_conn* handle() const { return m_conn; }
    int backendPid() const;
    // Throws CloudError for the connection's current error (a large-object call failed).
    [[noreturn]] void fail(const char* what) const;

private:
    pg_conn* m_conn = nullptr;
};

// The database could not be reached or entered.
class PgConnectError : public CloudError {
public:
    // `newerSchema` and `valueKeyMismatch` are found once connected: the tables were set up by a
    // newer version, or this computer's password does not open the values the others sealed.
    enum class Reason { notConfigured, unreachable, refused, newerSchema, valueKeyMismatch };
    PgConnectError(Reason reason, QString description);
    Reason reason() const noexcept { return m_reason; }
    static Reason reasonFor(const PgConnectFailure& failure);

private:
    Reason m_reason;
};

// The libpq keywords and values that connect for `connectionInfo` (a key=value string or a URI,
// which may name a service): its own settings first, then ours, which win. `libpqVersion` as
// PQlibVersion gives it. Over the network a password is only given to SCRAM: with channel binding
// (which needs TLS) before libpq 16, through require_auth from 16 on.
QList<std::pair<QByteArray, QByteArray>> pgConnectionParameters(const QString& connectionInfo,
                                                                int libpqVersion);

// Whether `service` is defined in the user's or the system's service file, as libpq looks.
bool pgServiceDefined(const QString& service);

} // namespace zelko
