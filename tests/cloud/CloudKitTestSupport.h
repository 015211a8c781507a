/*
 * Lets tests drive the CloudKit transport against an in-memory server, a manual clock and
 * temporary folders. Items and records are built from a small number n that fixes both identifier
 * and record name, so a test can store record n by one route and look it up by another. The
 * fixture owns one server and one database over it; transports made from it share these, the
 * clock, the defaults and the temporary folder, and differ in user, device and platform. Records
 * put on the server directly bypass the transport, which is how a test plays another computer or
 * an older writer.
 */
#pragma once

#include "account/AccountTestSupport.h"
#include "cloud/CloudTestSupport.h"
#include "cloud/ZelkoCloudKitTransport.h"
#include "foundation/Scheduler.h"
#include "foundation/Uuid.h"
#include "platform/memory/MemoryCloudDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace zelko::cloudtest {

inline QString itemName(int n) {
    return QStringLiteral("item-") + uuidLowerString(uuid(n));
}

// A live text item as the provider hands it to the transport.
inline ZelkoCloudKitItem kitItem(int n, double updatedAt = 100) {
    ZelkoCloudKitItem item;
    item.recordName = itemName(n);
    item.clientItemID = uuid(n);
    item.itemType = QStringLiteral("text");
    item.encryptedPayload = samplePayload(n, updatedAt).encodedJson();
    item.updatedAt = Date(updatedAt);
    item.sourceDeviceID = QStringLiteral("device-a");
    return item;
}

// A file that cannot be opened reads as empty bytes, the same as an empty file, so a comparison
// tells something only when the expected content is not empty.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString writeFile(const QString& path, const QByteArray& bytes) {
    // QFile does not create missing parent folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// The files left in a folder.
inline QStringList filesIn(const QString& folder) {
    // Hidden files count too, so a leftover whose name starts with a dot is not missed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// The memory store on a manual clock, with a private temporary folder.
class CloudKitStoreFixture : public ::testing::Test {
protected:
    using Transport = ZelkoCloudKitTransport;

    std::shared_ptr<Transport> makeTransport(const QString& user = QStringLiteral("user-1"),
                                             const QString& device = QStringLiteral("device-a"),
                                             const QString& platform = QStringLiteral("macos")) {
        return std::make_shared<Transport>(
            Transport::Environment{database, scheduler, defaults, temporary.path()}, user, device,
            QStringLiteral("Desk"), platform);
    }

    QList<CloudOperation> operations() const {
        QList<CloudOperation> list;
        for (const CloudRequest& request : server->requestLog())
            list.append(request.operation);
        return list;
    }
    qsizetype count(CloudOperation operation) const { return operations().count(operation); }

    CloudRecordID recordID(const QString& name, const Transport& on) const { return {name, on.zoneID()}; }
    std::optional<CloudRecord> stored(const QString& name, const Transport& on) const {
        return server->storedRecord(recordID(name, on));
    }

    // Writes the encryption marker, so summaries read "encrypted".
    void markEncrypted(const Transport& on) {
        CloudRecord marker(Transport::migrationRecordType, recordID(Transport::encryptionMarkerName, on));
        marker.fields().set(QStringLiteral("source"), QStringLiteral("e2ee-v2"));
        server->putRecord(marker);
    }

    // A device record of another device that has not adopted the encrypted name.
    void putOutdatedDevice(const Transport& on, const QString& name, std::optional<Date> lastSeen) {
        CloudRecord device(ZelkoCloudKitRecordCodec::deviceRecordType,
                           recordID(QStringLiteral("device-") + name, on));
        device.fields().set(QStringLiteral("deviceID"), name);
        device.fields().set(QStringLiteral("deviceName"), name);
        device.fields().set(QStringLiteral("platform"), QStringLiteral("ios"));
        // Without a date the field is left out altogether, which gives the undated device that the
        // list has to place.
        if (lastSeen)
            device.fields().set(QStringLiteral("lastSeenAt"), *lastSeen);
        server->putRecord(device);
    }

    // A record of the plain form, as an older version wrote it.
    CloudRecord putPlainItem(const Transport& on, int n, double updatedAt = 100,
                             const QString& type = QStringLiteral("text"),
                             const std::optional<QString>& assetPath = std::nullopt) {
        CloudRecord record(ZelkoCloudKitRecordCodec::itemRecordType, recordID(itemName(n), on));
        ZelkoCloudKitItem item = kitItem(n, updatedAt);
        item.itemType = type;
        ZelkoCloudKitRecordCodec::writePlainItem(item, record);
        if (assetPath)
            record.fields().set(QStringLiteral("fileAsset"), CloudAsset{*assetPath});
        return server->putRecord(record);
    }

    ManualScheduler scheduler;
    test::TestUserDefaults defaults;
    QTemporaryDir temporary;
    // Input and result files of a test live here, apart from the transport's temporary folder, so
    // a check that the latter is empty is not disturbed by them.
    QTemporaryDir files;
    std::shared_ptr<MemoryCloudServer> server = std::make_shared<MemoryCloudServer>();
    // Built from the server, so it has to stay declared after it: members are initialised in
    // declaration order.
    MemoryCloudDatabase database{server};
};

// The error a task ends with, as type E (a test failure when it succeeds or throws another type).
template <typename E, typename T> std::optional<E> errorOf(QCoro::Task<T> task) {
    // The handler for E comes before the one for std::exception; the other way round, an E derived
    // from std::exception would be reported as another error.
    try {
        test::run(std::move(task));
    } catch (const E& error) {
        return error;
    } catch (const std::exception& other) {
        ADD_FAILURE() << "another error: " << other.what();
        return std::nullopt;
    }
    ADD_FAILURE() << "expected a failure";
    return std::nullopt;
}

} // namespace zelko::cloudtest
