#include "platform/linux/SecretServiceKeychain.h"

// glib names a struct member `signals`, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "foundation/Log.h"
#include "platform/AppIdentity.h"
#include "platform/linux/SecretServiceUnlock.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <chrono>
#include <condition_variable>
#include <optional>
#include <string>
#include <thread>

// A Secret Service proxy that refuses every prompt: libsecret would otherwise ask the user to
// unlock or confirm, and the program must never block on a dialog.
extern "C" {
typedef SecretService ZelkoQuietService;
typedef SecretServiceClass ZelkoQuietServiceClass;
}

G_DEFINE_TYPE(ZelkoQuietService, zelko_quiet_service, SECRET_TYPE_SERVICE)

namespace {

constexpr const char* promptRefused = "The keychain wanted to ask the user; prompts are not allowed";

GVariant* refusePromptSync(SecretService*, SecretPrompt*, GCancellable*, const GVariantType*,
                           GError** error) {
    g_set_error_literal(error, G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, promptRefused);
    return nullptr;
}

void refusePromptAsync(SecretService* self, SecretPrompt*, const GVariantType*, GCancellable*,
                       GAsyncReadyCallback callback, gpointer userData) {
    g_task_report_new_error(self, callback, userData, nullptr, G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, "%s",
                            promptRefused);
}

GVariant* refusePromptFinish(SecretService*, GAsyncResult* result, GError** error) {
    return static_cast<GVariant*>(g_task_propagate_pointer(G_TASK(result), error));
}

} // namespace

static void zelko_quiet_service_init(ZelkoQuietService*) {}

static void zelko_quiet_service_class_init(ZelkoQuietServiceClass* klass) {
    klass->prompt_sync = refusePromptSync;
    klass->prompt_async = refusePromptAsync;
    klass->prompt_finish = refusePromptFinish;
}

namespace zelko {

namespace {

struct ErrorHolder {
    GError* error = nullptr;
    ~ErrorHolder() { g_clear_error(&error); }
    GError** out() {
        g_clear_error(&error);
        return &error;
    }
};

// Cancels every call of one keychain operation once its time is up. libsecret waits up to the
// bus default (25 s) in places no proxy timeout reaches; a hung service must not hold the
// program that long.
class OperationDeadline {
public:
    explicit OperationDeadline(int milliseconds) : m_cancellable(g_cancellable_new()) {
        m_watchdog = std::thread([this, milliseconds] {
            std::unique_lock lock(m_mutex);
            if (!m_finished.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                     [this] { return m_done; }))
                g_cancellable_cancel(m_cancellable);
        });
    }
    ~OperationDeadline() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_finished.notify_all();
        m_watchdog.join();
        g_object_unref(m_cancellable);
    }
    OperationDeadline(const OperationDeadline&) = delete;
    OperationDeadline& operator=(const OperationDeadline&) = delete;

    GCancellable* cancellable() const { return m_cancellable; }

private:
    GCancellable* m_cancellable;
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    std::thread m_watchdog;
};

// What a search reads of each item: only the copy asks the Secret Service for the secret.
enum class Read { attributes, secrets };

struct ItemList {
    GList* items = nullptr;
    ~ItemList() { g_list_free_full(items, g_object_unref); }
};

// Keeps the attribute texts alive for as long as the table is used.
struct Attributes {
    explicit Attributes(const KeychainQuery& query)
        : service(query.service.toStdString()), account(query.account.toStdString()),
          table(g_hash_table_new(g_str_hash, g_str_equal)) {
        g_hash_table_insert(table, const_cast<char*>("service"), service.data());
        g_hash_table_insert(table, const_cast<char*>("account"), account.data());
    }
    ~Attributes() { g_hash_table_unref(table); }
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;

    std::string service;
    std::string account;
    GHashTable* table;
};

} // namespace

struct SecretServiceKeychain::Impl {
    int timeoutMilliseconds;
    SecretSchema* schema = nullptr;
    SecretService* service = nullptr;
    // The unique bus name that answered when the connection was opened. A service that restarts
    // comes back under another one, and its sessions and items are new.
    std::string serviceOwner;
    // After a service that did not answer in time, calls fail at once for a while instead of
    // each waiting again.
    std::optional<std::chrono::steady_clock::time_point> quietUntil;
    // Logged when the service stops answering and when it answers again, not at every call.
    bool unreachable = false;

    explicit Impl(int timeout) : timeoutMilliseconds(timeout) {
        const std::string name =
            (AppIdentity::current().identifier + QStringLiteral(".SecureItem")).toStdString();
        schema =
            secret_schema_new(name.c_str(), SECRET_SCHEMA_NONE, "service", SECRET_SCHEMA_ATTRIBUTE_STRING,
                              "account", SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    }

    ~Impl() {
        dropConnection();
        secret_schema_unref(schema);
    }

    void dropConnection() {
        if (service)
            g_object_unref(service);
        service = nullptr;
        serviceOwner.clear();
    }

    // Who owns the service name now, asked of the bus itself: a proxy's own idea of the owner
    // is only updated while its thread runs a GLib main loop. Empty when nobody does.
    static std::string currentOwner(GDBusConnection* bus, GCancellable* cancellable) {
        GVariant* reply = g_dbus_connection_call_sync(
            bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetNameOwner",
            g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE,
            -1, cancellable, nullptr);
        if (!reply)
            return {};
        const gchar* owner = nullptr;
        g_variant_get(reply, "(&s)", &owner);
        std::string result(owner ? owner : "");
        g_variant_unref(reply);
        return result;
    }

    void noteUnreachable(const char* why) {
        if (unreachable)
            return;
        unreachable = true;
        qCWarning(lcPlatform,
                  "The Secret Service cannot be reached: %s; secure items read as unavailable "
                  "until it answers again",
                  why);
    }

    // Opens the connection on first use, and again when the service went away or was replaced.
    SecretService* connection(GCancellable* cancellable) {
        if (service &&
            currentOwner(g_dbus_proxy_get_connection(G_DBUS_PROXY(service)), cancellable) != serviceOwner)
            dropConnection();
        if (service)
            return service;
        if (quietUntil && std::chrono::steady_clock::now() < *quietUntil)
            return nullptr;
        quietUntil.reset();
        ErrorHolder error;
        // Built by hand rather than through secret_service_open_sync so that opening the session
        // already has the bounded wait. Neither properties nor signals are used: every call asks
        // the service, and a proxy that is not subscribed to anything has nothing to go stale.
        const auto proxyFlags = GDBusProxyFlags(G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES |
                                                G_DBUS_PROXY_FLAGS_DO_NOT_CONNECT_SIGNALS);
        service = static_cast<SecretService*>(g_initable_new(
            zelko_quiet_service_get_type(), cancellable, error.out(), "g-flags", proxyFlags, "g-name",
            "org.freedesktop.secrets", "g-bus-type", G_BUS_TYPE_SESSION, "g-object-path",
            "/org/freedesktop/secrets", "g-interface-name", "org.freedesktop.Secret.Service",
            "g-default-timeout", timeoutMilliseconds, "flags", SECRET_SERVICE_OPEN_SESSION, nullptr));
        if (!service) {
            noteUnreachable(error.error ? error.error->message : "unknown error");
            if (g_cancellable_is_cancelled(cancellable))
                quietUntil = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            return nullptr;
        }
        gchar* owner = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(service));
        serviceOwner = owner ? owner : "";
        g_free(owner);
        if (unreachable) {
            unreachable = false;
            qCInfo(lcPlatform, "The Secret Service answers again");
        }
        return service;
    }

    // A call that failed may have failed because the service went away: the next call opens a
    // new connection rather than reuse a session that may be gone.
    void logFailure(const char* what, const GError* error) {
        qCWarning(lcPlatform, "A Secret Service %s failed: %s", what,
                  error ? error->message : "unknown error");
        dropConnection();
    }

    // Matching items, locked ones included; never unlocks. False on a bus failure. Searched by
    // the items' own attributes only: a schema would add its name to the search, and GNOME
    // Keyring cannot match that on a locked collection, so a locked item would pass for absent.
    bool search(SecretService* connection, const KeychainQuery& query, Read read, ItemList& result,
                GCancellable* cancellable) {
        Attributes attributes(query);
        ErrorHolder error;
        const auto flags =
            SecretSearchFlags(SECRET_SEARCH_ALL | (read == Read::secrets ? SECRET_SEARCH_LOAD_SECRETS : 0));
        result.items = secret_service_search_sync(connection, nullptr, attributes.table, flags, cancellable,
                                                  error.out());
        if (error.error) {
            logFailure("search", error.error);
            return false;
        }
        for (GList* node = result.items; node; node = node->next)
            g_dbus_proxy_set_default_timeout(G_DBUS_PROXY(node->data), timeoutMilliseconds);
        return true;
    }
};

SecretServiceKeychain::SecretServiceKeychain(int timeoutMilliseconds)
    : m_impl(std::make_unique<Impl>(timeoutMilliseconds)) {}

SecretServiceKeychain::~SecretServiceKeychain() = default;

void SecretServiceKeychain::requestUnlock(std::function<void()> answered) {
    if (!m_unlock)
        m_unlock = std::make_unique<SecretServiceUnlock>(QDBusConnection::sessionBus());
    m_unlock->request(std::move(answered));
}

bool SecretServiceKeychain::isAvailableOnSessionBus() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QString name = QStringLiteral("org.freedesktop.secrets");
    if (bus.interface()->isServiceRegistered(name).value())
        return true;
    return bus.interface()->activatableServiceNames().value().contains(name);
}

KeychainCopyResult SecretServiceKeychain::copyMatching(const KeychainQuery& query) {
    std::lock_guard lock(m_mutex);
    const OperationDeadline deadline(m_impl->timeoutMilliseconds);
    SecretService* connection = m_impl->connection(deadline.cancellable());
    if (!connection)
        return {keychain_status::notAvailable, std::nullopt};
    ItemList found;
    if (!m_impl->search(connection, query, Read::secrets, found, deadline.cancellable()))
        return {keychain_status::notAvailable, std::nullopt};
    if (!found.items)
        return {keychain_status::itemNotFound, std::nullopt};
    for (GList* node = found.items; node; node = node->next) {
        auto* item = static_cast<SecretItem*>(node->data);
        if (secret_item_get_locked(item))
            continue;
        SecretValue* value = secret_item_get_secret(item);
        if (!value) {
            m_impl->logFailure("read of a secret", nullptr);
            return {keychain_status::notAvailable, std::nullopt};
        }
        gsize length = 0;
        const gchar* bytes = secret_value_get(value, &length);
        QByteArray data(bytes, qsizetype(length));
        secret_value_unref(value);
        return {keychain_status::success, data};
    }
    // Every match sits in a locked collection; unlocking would need the user.
    return {keychain_status::interactionNotAllowed, std::nullopt};
}

KeychainStatus SecretServiceKeychain::update(const KeychainQuery& query, const QByteArray& data) {
    std::lock_guard lock(m_mutex);
    const OperationDeadline deadline(m_impl->timeoutMilliseconds);
    SecretService* connection = m_impl->connection(deadline.cancellable());
    if (!connection)
        return keychain_status::notAvailable;
    ItemList found;
    if (!m_impl->search(connection, query, Read::attributes, found, deadline.cancellable()))
        return keychain_status::notAvailable;
    if (!found.items)
        return keychain_status::itemNotFound;
    KeychainStatus status = keychain_status::interactionNotAllowed;
    for (GList* node = found.items; node; node = node->next) {
        auto* item = static_cast<SecretItem*>(node->data);
        if (secret_item_get_locked(item))
            continue;
        SecretValue* value = secret_value_new(data.constData(), data.size(), "application/octet-stream");
        ErrorHolder error;
        const bool stored = secret_item_set_secret_sync(item, value, deadline.cancellable(), error.out());
        secret_value_unref(value);
        if (!stored) {
            m_impl->logFailure("update", error.error);
            return keychain_status::notAvailable;
        }
        status = keychain_status::success;
    }
    return status;
}

KeychainStatus SecretServiceKeychain::add(const KeychainQuery& query, const QByteArray& data,
                                          KeychainAccessibility) {
    std::lock_guard lock(m_mutex);
    const OperationDeadline deadline(m_impl->timeoutMilliseconds);
    SecretService* connection = m_impl->connection(deadline.cancellable());
    if (!connection)
        return keychain_status::notAvailable;
    // Creating an item never replaces one: the service would happily keep two.
    ItemList found;
    if (!m_impl->search(connection, query, Read::attributes, found, deadline.cancellable()))
        return keychain_status::notAvailable;
    if (found.items)
        return keychain_status::duplicateItem;

    ErrorHolder error;
    // The default collection; a session that never set one still has the login keyring.
    SecretCollection* collection = nullptr;
    for (const char* alias : {SECRET_COLLECTION_DEFAULT, "login"}) {
        collection = secret_collection_for_alias_sync(connection, alias, SECRET_COLLECTION_NONE,
                                                      deadline.cancellable(), error.out());
        if (collection || error.error)
            break;
    }
    if (!collection) {
        m_impl->logFailure("lookup of the default collection", error.error);
        return keychain_status::notAvailable;
    }
    if (secret_collection_get_locked(collection)) {
        g_object_unref(collection);
        return keychain_status::interactionNotAllowed;
    }
    Attributes attributes(query);
    SecretValue* value = secret_value_new(data.constData(), data.size(), "application/octet-stream");
    const std::string label =
        (AppIdentity::current().identifier + QStringLiteral(" secure item")).toStdString();
    SecretItem* item =
        secret_item_create_sync(collection, m_impl->schema, attributes.table, label.c_str(), value,
                                SECRET_ITEM_CREATE_NONE, deadline.cancellable(), error.out());
    secret_value_unref(value);
    g_object_unref(collection);
    if (!item) {
        m_impl->logFailure("add", error.error);
        return keychain_status::notAvailable;
    }
    g_object_unref(item);
    return keychain_status::success;
}

KeychainStatus SecretServiceKeychain::remove(const KeychainQuery& query) {
    std::lock_guard lock(m_mutex);
    const OperationDeadline deadline(m_impl->timeoutMilliseconds);
    SecretService* connection = m_impl->connection(deadline.cancellable());
    if (!connection)
        return keychain_status::notAvailable;
    ItemList found;
    if (!m_impl->search(connection, query, Read::attributes, found, deadline.cancellable()))
        return keychain_status::notAvailable;
    if (!found.items)
        return keychain_status::itemNotFound;
    KeychainStatus status = keychain_status::success;
    for (GList* node = found.items; node; node = node->next) {
        auto* item = static_cast<SecretItem*>(node->data);
        if (secret_item_get_locked(item)) {
            status = keychain_status::interactionNotAllowed;
            continue;
        }
        ErrorHolder error;
        if (!secret_item_delete_sync(item, deadline.cancellable(), error.out())) {
            m_impl->logFailure("delete", error.error);
            status = keychain_status::notAvailable;
        }
    }
    return status;
}

} // namespace zelko
