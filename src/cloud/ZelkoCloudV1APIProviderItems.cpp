// Item sync and the calls of the CloudKit provider: batches, bridge copies, the phone notice,
// diagnostics, the encryption state and the compatibility record.
#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoCloudV1APIProvider.h"
#include "cloud/ZelkoLiveActivityPayloadCodec.h"

#include "account/ZelkoAccountAPIError.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Crypto.h"
#include "foundation/Hashing.h"
#include "foundation/Log.h"
#include "foundation/Uuid.h"

#include <QPointer>
#include <QStringDecoder>

namespace zelko {

namespace {

// Standard Base64 with padding and nothing else; anything else gives empty bytes.
QByteArray strictBase64(const QString& text) {
    // Padded Base64 comes in groups of four characters: "QUI=" passes and gives the two bytes of
    // "AB", while "QUI" has three characters and is refused here. Characters outside Latin-1
    // become '?' in toLatin1, which is not in the alphabet and stops the decoder. Empty text also
    // gives empty bytes, so a caller can't tell a missing field from a malformed one.
    if (text.size() % 4 != 0)
        return {};
    const auto result = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return {};
    return *result;
}

ZelkoCloudV1Error missingItemIdentifier() {
    return ZelkoCloudV1Error::server(
        appLocalizedString(QStringLiteral("Zelko Cloud can't send an item without an identifier.")));
}

// Matches answers to payloads by the item's id, not by position, so the list may be shorter than
// the batch that was sent.
QList<ZelkoCloudUploadedItem> acknowledgements(const cloudv1::BatchResponse& response) {
    QList<ZelkoCloudUploadedItem> uploaded;
    for (const auto& item : response.items) {
        // An acknowledgement that names no item leaves that payload queued.
        if (const auto id = parseUuid(item.clientItemId))
            uploaded.append({item.id, *id, item.serverUpdatedAt});
    }
    return uploaded;
}

} // namespace

// Needs a signed-in user and an item id even for a deletion, and throws before anything is sealed
// when either is missing. Both upload calls build their items here, so they share the sealed
// format and differ only in the presentation.
cloudv1::BatchItem ZelkoCloudV1APIProvider::makeBatchItem(const ZelkoCloudPayload& payload,
                                                          bool includePresentation) const {
    const auto userID = signedInUserID();
    if (!userID)
        throw ZelkoCloudCryptoError(ZelkoCloudCryptoError::Kind::keyUnavailable);
    // Read separately for tombstones: they are not sealed, so there is no sealed result to take
    // the epoch from. An item with content uses the epoch that sealPayload reports.
    const qint64 epoch = ZelkoCloudCrypto::activeEpoch(*userID);
    if (payload.id.isNull())
        throw missingItemIdentifier();

    cloudv1::BatchItem item;
    item.clientItemId = uuidUpperString(payload.id);
    item.clientUpdatedAt = payload.updatedAt;
    if (payload.deletedAt) {
        // A tombstone carries no content.
        item.encryptionEpoch = epoch;
        item.deletedAt = payload.deletedAt;
        return item;
    }
    const ZelkoCloudEncryptedPayload sealed = ZelkoCloudCrypto::sealPayload(payload, *userID);
    item.itemType = cloudItemTypeForContentKind(payload.contentKind);
    item.formatVersion = sealed.formatVersion;
    item.encryptionEpoch = sealed.encryptionEpoch;
    item.encryptedPayload = QString::fromLatin1(sealed.encryptedPayload.toBase64());
    // A second sealed piece beside the full payload, added only on request. Tombstones have
    // returned by now, so they don't get one even when they are the live item.
    if (includePresentation)
        item.payload = ZelkoCloudCrypto::sealLiveActivityPresentation(payload, *userID);
    item.nonce = QString::fromLatin1(sealed.nonce.toBase64());
    item.authTag = QString::fromLatin1(sealed.authTag.toBase64());
    // The hash covers the raw encrypted bytes followed by the tag, not their Base64 text and not
    // the clear content. Swapping the two parts or hashing the encoded strings would change the
    // value.
    item.contentHash = sha256HexString(sealed.encryptedPayload + sealed.authTag);
    item.clientCreatedAt = payload.createdAt;
    return item;
}

QCoro::Task<QList<ZelkoCloudUploadedItem>>
ZelkoCloudV1APIProvider::uploadLegacyBridgeItems(QList<ZelkoCloudPayload> payloads) {
    if (payloads.isEmpty())
        co_return {};
    HttpRequest request = co_await makeRequest(QStringLiteral("items/batch"));
    request.method = "POST";
    cloudv1::BatchRequest batch;
    // The whole batch is built before it is sent, so one payload that makes makeBatchItem throw
    // keeps all of them from going out.
    for (const auto& payload : payloads)
        batch.items.append(makeBatchItem(payload, false));
    batch.suppressNotifications = true;
    setJsonBody(request, batch.toJson());
    const QByteArray body = co_await sendChecked(std::move(request));
    co_return acknowledgements(decodeAnswer<cloudv1::BatchResponse>(body));
}

QCoro::Task<> ZelkoCloudV1APIProvider::sendItemNotification(ZelkoCloudPayload payload) {
    // Tested before the identifier, so a deletion without an id returns quietly instead of
    // throwing.
    if (payload.deletedAt)
        co_return;
    if (payload.id.isNull())
        throw missingItemIdentifier();
    HttpRequest request = co_await makeRequest(QStringLiteral("notifications/item"));
    request.method = "POST";
    // The id is written in lower case here, while the batch items use the upper-case form.
    setJsonBody(request, cloudv1::CloudKitItemNotificationRequest{uuidLowerString(payload.id),
                                                                  payload.createdAt, std::nullopt}
                             .toJson());
    co_await sendChecked(std::move(request));
}

QCoro::Task<> ZelkoCloudV1APIProvider::reportDiagnostic(QString code, QString severity) {
    HttpRequest request = co_await makeRequest(QStringLiteral("diagnostics"));
    request.method = "POST";
    setJsonBody(request, cloudv1::CloudKitDiagnosticRequest{code, severity}.toJson());
    co_await sendChecked(std::move(request));
}

QCoro::Task<ZelkoCloudEncryptionState> ZelkoCloudV1APIProvider::fetchEncryptionState() {
    HttpRequest request = co_await makeRequest(QStringLiteral("encryption"));
    request.method = "GET";
    const QByteArray body = co_await sendChecked(std::move(request));
    co_return decodeAnswer<ZelkoCloudEncryptionState>(body);
}

QCoro::Task<ZelkoCloudCompatibility> ZelkoCloudV1APIProvider::fetchCompatibility() {
    HttpRequest request = co_await makeRequest(QStringLiteral("compatibility"));
    request.method = "GET";
    const QByteArray body = co_await sendChecked(std::move(request));
    co_return decodeAnswer<ZelkoCloudCompatibility>(body);
}

// --- Item sync --------------------------------------------------------------------------------

QCoro::Task<SyncProviderChanges> ZelkoCloudV1APIProvider::fetchChanges(std::optional<QByteArray> cursor,
                                                                       int limit) {
    Q_UNUSED(limit);
    QPointer<ZelkoCloudV1APIProvider> self(this);
    bool rejectedCursor = false;
    try {
        co_return co_await fetchChangesPage(cursor);
    } catch (const ZelkoCloudV1Error& error) {
        // Without a cursor a second try would only repeat the same request, so the error goes on
        // to the caller, as do all other kinds.
        if (error.kind() != ZelkoCloudV1Error::Kind::invalidCursor || !cursor)
            throw;
        // co_await is not allowed inside a catch block, so the handler only takes note and the
        // second fetch runs after it.
        rejectedCursor = true;
    }
    Q_ASSERT(rejectedCursor);
    // The provider may have been destroyed while the first fetch was suspended. This must come
    // before m_cursorStore or any other member is used.
    if (!self)
        throw AccountOperationCancelled();
    qCInfo(lcCloud, "Zelko Cloud rejected the sync cursor; starting again from the beginning");
    // Cleared before the second fetch, so the rejected cursor doesn't stay in the store if that
    // fetch fails as well.
    m_cursorStore.clear();
    // Outside the try block: a second invalidCursor reaches the caller, and there is no loop.
    co_return co_await fetchChangesPage(std::nullopt);
}

QCoro::Task<SyncProviderChanges> ZelkoCloudV1APIProvider::fetchChangesPage(std::optional<QByteArray> cursor) {
    QList<std::pair<QString, QString>> query;
    if (cursor) {
        // Bytes that are not UTF-8 ask for everything.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder does its work when the result is converted to QString, so hasError is
        // meaningful only after this line; with auto it would be asked too early. Stateless makes
        // a sequence cut off at the end count as an error.
        const QString text = decoder.decode(*cursor);
        if (!decoder.hasError())
            query.append({QStringLiteral("cursor"), text});
    }
    HttpRequest request = co_await makeRequest(QStringLiteral("items/sync"), query);
    request.method = "GET";
    const QByteArray body = co_await sendChecked(std::move(request));
    const auto page = decodeAnswer<cloudv1::ItemsResponse>(body);

    SyncProviderChanges changes;
    for (const auto& item : page.items) {
        const auto id = parseUuid(item.clientItemId);
        // One unreadable id fails the whole page. The caller then gets neither records nor a next
        // cursor, so it can't move past the item unnoticed.
        if (!id)
            throw ZelkoCloudV1Error::server(
                appLocalizedString(QStringLiteral("Zelko Cloud returned an invalid item identifier.")));
        SyncProviderRecord record;
        record.serverID = item.id;
        record.id = *id;
        record.formatVersion = item.formatVersion;
        record.encryptionEpoch = item.encryptionEpoch;
        // A missing or malformed field becomes empty bytes and does not fail the page; a tombstone
        // without a payload passes through the same way.
        record.encryptedPayload = strictBase64(item.encryptedPayload.value_or(QString()));
        record.nonce = strictBase64(item.nonce);
        record.authTag = strictBase64(item.authTag);
        // The client's own change time comes first; the server's time stands in only when the
        // client sent none.
        record.updatedAt = item.clientUpdatedAt.value_or(item.serverUpdatedAt);
        record.deletedAt = item.deletedAt;
        record.sourceDeviceID = item.sourceDeviceId;
        changes.records.append(record);
    }
    // Stored as UTF-8, the form that the decoder above turns back into the query text on the next
    // call.
    if (page.nextCursor)
        changes.nextCursor = page.nextCursor->toUtf8();
    co_return changes;
}

QCoro::Task<QList<ZelkoCloudUploadedItem>>
ZelkoCloudV1APIProvider::uploadItems(QList<ZelkoCloudPayload> payloads, QHash<QUuid, QString> files,
                                     std::optional<QUuid> liveItem) {
    Q_UNUSED(files); // the sync server keeps no files
    if (payloads.isEmpty())
        co_return {};
    HttpRequest request = co_await makeRequest(QStringLiteral("items/batch"));
    request.method = "POST";
    cloudv1::BatchRequest batch;
    // At most the item whose id equals liveItem gets a presentation; without a liveItem none does.
    for (const auto& payload : payloads)
        batch.items.append(makeBatchItem(payload, liveItem && *liveItem == payload.id));
    // A null UUID counts as no live item and is left out of the request.
    if (liveItem && !liveItem->isNull())
        batch.liveActivityClientItemId = uuidUpperString(*liveItem);
    batch.suppressNotifications = false;
    setJsonBody(request, batch.toJson());
    const QByteArray body = co_await sendChecked(std::move(request));
    co_return acknowledgements(decodeAnswer<cloudv1::BatchResponse>(body));
}

QCoro::Task<> ZelkoCloudV1APIProvider::downloadFile(QString recordName, QString destination,
                                                    std::function<void(double)> progress) {
    Q_UNUSED(recordName);
    Q_UNUSED(destination);
    Q_UNUSED(progress);
    throw ZelkoCloudV1Error::server(
        appLocalizedString(QStringLiteral("Update every Zelko device to download Zelko Cloud files.")));
    // Never reached, but it makes this function a coroutine. Without it the error would be thrown
    // at the call itself instead of through the task when it is awaited.
    co_return;
}

} // namespace zelko
