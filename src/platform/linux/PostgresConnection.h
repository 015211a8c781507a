#pragma once

#include "platform/CloudError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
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

// One libpq connection, used by one thread at a time. Failures throw CloudError with a code
// that says what the caller can do; texts hold no values of the statement.
class PgConnection {
public:
    // Connects; throws PgConnectError.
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
    // Throws CloudError for the connection's current error (a large-object call failed).
    [[noreturn]] void fail(const char* what) const;

private:
    pg_conn* m_conn = nullptr;
};

// The database could not be reached or entered.
class PgConnectError : public CloudError {
public:
    enum class Reason { notConfigured, unreachable, refused };
    PgConnectError(Reason reason, QString description);
    Reason reason() const noexcept { return m_reason; }

private:
    Reason m_reason;
};

} // namespace zelko
