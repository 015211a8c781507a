#pragma once

#include <QByteArray>
#include <QString>

namespace zelko {

// What the account code needs of the keychain layer: items addressed by a plain name, a read
// that tells a locked store from a missing item, writes that report success, deletes.
struct AccountItemRead {
    enum class Status { Found, Unavailable, Missing };
    Status status = Status::Missing;
    QByteArray data; // only for Found

    static AccountItemRead found(QByteArray bytes) { return {Status::Found, std::move(bytes)}; }
    static AccountItemRead unavailable() { return {Status::Unavailable, {}}; }
    static AccountItemRead missing() { return {Status::Missing, {}}; }
};

class AccountSecureItems {
public:
    virtual ~AccountSecureItems() = default;
    virtual AccountItemRead read(const QString& name) = 0;
    // Stores under the current names and drops older copies; false when nothing was stored.
    virtual bool write(const QString& name, const QByteArray& value) = 0;
    // Removes every copy; failures are not reported.
    virtual void remove(const QString& name) = 0;
};

} // namespace zelko
