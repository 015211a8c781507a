#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace zelko {

// Status codes of keychain calls, with the values the program has always branched on.
using KeychainStatus = qint32;

namespace keychain_status {
constexpr KeychainStatus success = 0;
constexpr KeychainStatus ioError = -36;
constexpr KeychainStatus param = -50;
constexpr KeychainStatus notAvailable = -25291;
constexpr KeychainStatus authFailed = -25293;
constexpr KeychainStatus duplicateItem = -25299;
constexpr KeychainStatus itemNotFound = -25300;
constexpr KeychainStatus interactionNotAllowed = -25308;
constexpr KeychainStatus inDarkWake = -25320;
constexpr KeychainStatus decode = -26275;
} // namespace keychain_status

// Readable after the first unlock since start-up, never moved to another device. The only class
// the program uses; kept explicit so that every add states it.
enum class KeychainAccessibility { AfterFirstUnlockThisDeviceOnly };

// Addresses one generic-password item.
struct KeychainQuery {
    QString service;
    QString account;
    // Absent: the item may live in any group. There is no access group on Linux.
    std::optional<QString> accessGroup;
    // Every call of the program sets this; a keychain must then fail instead of asking the user.
    bool interactionNotAllowed = false;

    bool operator==(const KeychainQuery&) const = default;
};

struct KeychainCopyResult {
    KeychainStatus status = keychain_status::itemNotFound;
    std::optional<QByteArray> data; // set only with success
};

// Generic-password items. Calls are synchronous, never unlock anything and never prompt: what
// cannot be done without the user answers a failure status instead. A store that cannot be
// reached (bus error, time-out, locked collection) answers `notAvailable` or
// `interactionNotAllowed`, never `itemNotFound`. An item that is damaged for good (it can be
// read but is not an item) is moved aside by the store, logged, and then reads as not found.
class Keychain {
public:
    virtual ~Keychain() = default;

    // The data of at most one matching item.
    virtual KeychainCopyResult copyMatching(const KeychainQuery& query) = 0;
    // Replaces the data of the matching item; `itemNotFound` when there is none.
    virtual KeychainStatus update(const KeychainQuery& query, const QByteArray& data) = 0;
    // Adds a new item; `duplicateItem` when one already matches (it is never replaced).
    virtual KeychainStatus add(const KeychainQuery& query, const QByteArray& data,
                               KeychainAccessibility accessibility) = 0;
    // Deletes every matching item; `itemNotFound` when there was none.
    virtual KeychainStatus remove(const KeychainQuery& query) = 0;

    // The one call that may involve the user: asks the desktop to let the user unlock the store,
    // with the desktop's own prompt, and returns at once. `answered` runs later on the calling
    // thread, once: when the prompt ends, or when the store tells that it was unlocked some other
    // way. A store that never locks answers at once. Main thread.
    virtual void requestUnlock(std::function<void()> answered) { answered(); }
};

} // namespace zelko
