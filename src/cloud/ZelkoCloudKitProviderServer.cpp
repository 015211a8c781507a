// What the cloud database provider does with the sync server: the import of items only the server
// holds, and the Cloud states, attention notices and diagnostics of failures.
#include "cloud/ZelkoCloudKitProvider.h"

#include "account/ZelkoAccountAPIError.h"
#include "account/ZelkoAccountCoordinator.h"
#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoCloudCryptoError.h"
#include "cloud/ZelkoCloudKeyStore.h"
#include "cloud/ZelkoCloudKitTransportError.h"
#include "cloud/ZelkoCloudMacNotificationService.h"
#include "cloud/ZelkoCloudV1APIProvider.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"
#include "foundation/Uuid.h"

namespace zelko {

namespace {

// Throws once the provider is gone. Each coroutine takes its QPointer before the first await and
// checks it after resuming, because touching a member through a dead `this` would be undefined
// behaviour.
void ensureAlive(const QPointer<ZelkoCloudKitProvider>& self) {
    if (!self)
        throw AccountOperationCancelled();
}

// Holds the API weakly and the code by value: the task starts later from the scheduler, when the
// provider that asked for it may no longer exist.
QCoro::Task<> sendDiagnostic(QPointer<ZelkoCloudV1APIProvider> api, QString code) {
    if (!api)
        co_return;
    try {
        co_await api->reportDiagnostic(code, QStringLiteral("error"));
    } catch (const std::exception& error) {
        // A report that fails ends in the log, so it can't become a sync error of its own.
        qCWarning(lcCloud, "Cloud diagnostic could not be reported: %s", error.what());
    }
}

} // namespace

// --- Server import --------------------------------------------------------------------------------

QCoro::Task<> ZelkoCloudKitProvider::runLegacyImportStep(std::shared_ptr<ZelkoCloudKitTransport> transport) {
    QPointer<ZelkoCloudKitProvider> self(this);
    const Date now = m_scheduler.now();
    // Spacing after a success: an import that ended at second 100 makes calls return until second
    // 103.
    if (m_legacyBridgeImportedAt && now - *m_legacyBridgeImportedAt < importSpacingSeconds)
        co_return;
    // Waiting after a failure: one at second 100 sets the retry time to 400, and calls return
    // while that time lies ahead.
    if (m_legacyMigrationRetryAfter && *m_legacyMigrationRetryAfter > now)
        co_return;
    // One import at a time: a second one would only repeat the work.
    if (m_legacyImportRunning)
        co_return;
    // Set before the first await. With no await between the check and this line, two calls on the
    // main thread can't both get past it.
    m_legacyImportRunning = true;
    // The catch only keeps the text; the members are written after the try, behind a new check
    // that the provider exists.
    std::optional<QString> failure;
    try {
        const bool bridgeRequired = co_await refreshCompatibility();
        ensureAlive(self);
        co_await importLegacyServerItems(transport, bridgeRequired);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // Both outcomes meet here. The provider may have gone during either await, even if the catch
    // above took the exception, so this must come before the flag is cleared.
    ensureAlive(self);
    m_legacyImportRunning = false;
    if (failure) {
        // Counts from the time of the failure, not from the start of the step. The error is not
        // rethrown, so the caller goes on without the import.
        m_legacyMigrationRetryAfter = m_scheduler.now() + importRetrySeconds;
        qCWarning(lcCloud, "Legacy Cloud migration deferred: %s", qUtf8Printable(*failure));
        co_return;
    }
    m_legacyMigrationRetryAfter.reset();
    m_legacyBridgeImportedAt = m_scheduler.now();
}

// Has three courses. Without the marker it reads the full server history; with the marker and a
// required bridge it goes on from the stored cursor; with the marker alone it returns. An error on
// the way leaves the marker unwritten, so a first import starts over next time.
QCoro::Task<>
ZelkoCloudKitProvider::importLegacyServerItems(std::shared_ptr<ZelkoCloudKitTransport> transport,
                                               bool bridgeRequired) {
    QPointer<ZelkoCloudKitProvider> self(this);
    // The marker is a record in this zone, so the zone is prepared before the lookup.
    co_await transport->prepareZone();
    const CloudRecordID markerID{ZelkoCloudKitTransport::legacyImportMarkerName, transport->zoneID()};
    const auto marker = co_await transport->record(markerID);
    ensureAlive(self);
    if (marker && !bridgeRequired)
        co_return;
    const ZelkoCloudEncryptionState state = co_await m_legacyAPI->fetchEncryptionState();
    ensureAlive(self);
    // Without an active epoch there is no key with which to open server payloads. The import
    // counts as done and no page is read.
    if (!state.initialized || !state.activeEpoch) {
        if (!marker)
            co_await transport->markLegacyImport();
        co_return;
    }
    const auto& user = m_account.user();
    if (!user)
        throw ZelkoCloudCryptoError(ZelkoCloudCryptoError::Kind::keyUnavailable);
    // Copied, because the signed-in user may change during the awaits below while all pages must
    // be opened for the same user.
    const QString userID = user->id;
    const qint64 epoch = *state.activeEpoch;
    // The key store is asked only if the key isn't active yet, and may be absent. Throwing here,
    // before any page is read, leaves cursor and marker as they were.
    if (!ZelkoCloudCrypto::hasActiveKey(userID, epoch) &&
        !(m_keyStore && m_keyStore->restoreActiveContext(userID, epoch)))
        throw ZelkoCloudCryptoError(ZelkoCloudCryptoError::Kind::keyUnavailable);

    // Without the marker the whole server history is read, whatever cursor is stored.
    std::optional<QByteArray> cursor = marker ? m_legacyCursorStore.load() : std::nullopt;
    // Allows one restart per run. A second rejection, or one of a request without a cursor, is
    // rethrown; otherwise the loop might never end.
    bool cursorRejected = false;
    while (true) {
        SyncProviderChanges page;
        bool rejected = false;
        try {
            page = co_await m_legacyAPI->fetchChangesPage(cursor);
        } catch (const ZelkoCloudV1Error& error) {
            if (error.kind() != ZelkoCloudV1Error::Kind::invalidCursor || !cursor || cursorRejected)
                throw;
            rejected = true;
        }
        ensureAlive(self);
        if (rejected) {
            // Only the import's own cursor goes; the change token of the zone stays.
            qCInfo(lcCloud, "Zelko Cloud rejected the bridge cursor; importing from the beginning");
            // The stored cursor goes too, not just the local one: if the restart fails midway, a
            // later run must not load the rejected cursor again.
            m_legacyCursorStore.clear();
            cursor.reset();
            cursorRejected = true;
            continue;
        }
        // The whole page is converted before anything is saved. One record that can't be opened
        // throws here, so neither its page nor the cursor after it is stored.
        QList<ZelkoCloudKitItem> items;
        for (const SyncProviderRecord& record : page.records)
            items.append(makeImportedItem(record, userID));
        // This computer's own bridge copies come back here: a copy that is not strictly newer
        // than the one in the zone never replaces it.
        co_await transport->saveItems(items, ZelkoCloudKitTransport::EqualDates::keep);
        ensureAlive(self);
        // Stored only after the items are saved. A stop between the two steps repeats a page,
        // while the reverse order would skip one.
        if (page.nextCursor)
            m_legacyCursorStore.save(*page.nextCursor);
        // The server decides the page size; a cursor that moves means more may follow.
        if (!page.nextCursor || (cursor && *page.nextCursor == *cursor))
            break;
        // With next cursors a, b and b the loop reads three pages: the third returns the cursor it
        // was asked with, which ends it.
        cursor = page.nextCursor;
    }
    // Comes after the last page, since a marker written earlier would make later runs trust the
    // stored cursor, or skip the import, with items still unread.
    if (!marker)
        co_await transport->markLegacyImport();
}

// Turns a server record into a zone item. Deletions pass without decryption; other records need
// format 1 and the epoch of the active key, and a mismatch throws, which stops the import.
ZelkoCloudKitItem ZelkoCloudKitProvider::makeImportedItem(const SyncProviderRecord& record,
                                                          const QString& userID) {
    ZelkoCloudKitItem item;
    // The name depends only on the item's id, so importing the same item again reaches the same
    // zone record instead of adding a second one.
    item.recordName = QStringLiteral("item-") + uuidLowerString(record.id);
    item.clientItemID = record.id;
    item.formatVersion = 0;
    item.updatedAt = record.updatedAt;
    item.deletedAt = record.deletedAt;
    item.sourceDeviceID = record.sourceDeviceID;
    // A deletion carries no content to open, so it gets through even if its format or epoch would
    // be refused below.
    if (record.deletedAt)
        return item;
    if (record.formatVersion != 1)
        throw ZelkoCloudCryptoError(ZelkoCloudCryptoError::Kind::invalidEnvelope);
    const ZelkoCloudCrypto::ActiveContext context = ZelkoCloudCrypto::activeContext(userID);
    // A record sealed under epoch 3 is refused while epoch 4 is active, before any attempt to open
    // it.
    if (record.encryptionEpoch != context.epoch)
        throw ZelkoCloudCryptoError(ZelkoCloudCryptoError::Kind::epochMismatch);
    const QByteArray json = ZelkoCloudCrypto::openSealedPayloadJson(
        ZelkoCloudEncryptedPayload{1, record.encryptionEpoch, record.encryptedPayload, record.nonce,
                                   record.authTag},
        record.id, userID);
    const ZelkoCloudPayload payload = ZelkoCloudPayload::fromEncodedJson(json);
    item.encryptedPayload = payload.encodedJson();
    // The record keeps its type: without one a save would clear the stored type.
    item.itemType = cloudItemTypeForContentKind(payload.contentKind);
    return item;
}

// --- Errors and attention -------------------------------------------------------------------------

CloudError ZelkoCloudKitProvider::primaryError(const CloudError& error) {
    if (error.code() != CloudErrorCode::partialFailure || error.partialErrors().empty())
        return error;
    // The first four are the listed codes that attentionFor marks as errors; the other five are
    // warnings. A full database therefore isn't hidden behind a busy zone.
    static const CloudErrorCode priority[] = {
        CloudErrorCode::quotaExceeded,      CloudErrorCode::notAuthenticated,
        CloudErrorCode::permissionFailure,  CloudErrorCode::invalidArguments,
        CloudErrorCode::networkUnavailable, CloudErrorCode::networkFailure,
        CloudErrorCode::serviceUnavailable, CloudErrorCode::requestRateLimited,
        CloudErrorCode::zoneBusy,
    };
    const auto& collected = error.partialErrors();
    for (const CloudErrorCode code : priority) {
        for (const auto& [recordID, recordError] : collected) {
            if (recordError.code() == code)
                return recordError;
        }
    }
    // None of the codes is listed, so the first error stands for all. The list can't be empty
    // here, as that case returned at the top.
    return collected.front().second;
}

ZelkoCloudKitProvider::Attention ZelkoCloudKitProvider::attentionFor(int cloudErrorCode) {
    switch (static_cast<CloudErrorCode>(cloudErrorCode)) {
    case CloudErrorCode::networkUnavailable:
    case CloudErrorCode::networkFailure:
        return {QStringLiteral("cloudkit_network_unavailable"), false};
    case CloudErrorCode::serviceUnavailable:
        return {QStringLiteral("cloudkit_service_unavailable"), false};
    case CloudErrorCode::requestRateLimited:
        return {QStringLiteral("cloudkit_rate_limited"), false};
    case CloudErrorCode::notAuthenticated:
        return {QStringLiteral("cloudkit_not_authenticated"), true};
    case CloudErrorCode::permissionFailure:
        return {QStringLiteral("cloudkit_permission_failure"), true};
    case CloudErrorCode::invalidArguments:
        return {QStringLiteral("cloudkit_invalid_record"), true};
    case CloudErrorCode::zoneBusy:
        return {QStringLiteral("cloudkit_zone_busy"), false};
    case CloudErrorCode::quotaExceeded:
        return {QStringLiteral("cloudkit_quota_exceeded"), true};
    // Codes without a case of their own count as errors, but reportAttention posts nothing for
    // them.
    default:
        return {QStringLiteral("cloudkit_unknown"), true};
    }
}

// The keys must match the codes of attentionFor. The English text itself is what goes to the
// localization lookup, so rewording it here also changes what is looked up.
QString ZelkoCloudKitProvider::attentionMessage(const QString& code) {
    static const QHash<QString, const char*> texts{
        {QStringLiteral("cloudkit_not_authenticated"),
         "The Zelko Cloud database didn't accept this computer's sign-in. Check the password in ~/.pgpass "
         "so Zelko can resume sync."},
        {QStringLiteral("cloudkit_quota_exceeded"),
         "Your Zelko Cloud database is full. Free some space so Zelko can resume sync."},
        {QStringLiteral("cloudkit_network_unavailable"),
         "Zelko couldn't reach the Zelko Cloud database. Check this computer's connection; sync will retry."},
        {QStringLiteral("cloudkit_service_unavailable"),
         "The Zelko Cloud database is temporarily unavailable. Zelko will retry automatically."},
        {QStringLiteral("cloudkit_zone_busy"),
         "The Zelko Cloud database is temporarily unavailable. Zelko will retry automatically."},
        {QStringLiteral("cloudkit_rate_limited"),
         "The Zelko Cloud database asked Zelko to slow down. Sync will retry automatically."},
        {QStringLiteral("cloudkit_permission_failure"),
         "Zelko doesn't have permission to access its Zelko Cloud data on this computer."},
        {QStringLiteral("cloudkit_invalid_record"),
         "Zelko found an invalid Zelko Cloud record and needs your attention."},
    };
    const char* text = texts.value(code, "Cloud sync encountered an error and needs your attention.");
    return appLocalizedString(QString::fromUtf8(text));
}

// Called from statusForError, which may see the same failure many times, so notice and diagnostic
// are limited per code.
void ZelkoCloudKitProvider::reportAttention(const CloudError& error) const {
    const Attention attention = attentionFor(error.codeNumber());
    // Being an error is not enough: an invalid record or an unknown failure is one too, yet is
    // left out here.
    static const QSet<QString> reported{QStringLiteral("cloudkit_not_authenticated"),
                                        QStringLiteral("cloudkit_quota_exceeded"),
                                        QStringLiteral("cloudkit_permission_failure")};
    if (!attention.isError || !reported.contains(attention.code))
        return;
    const Date now = m_scheduler.now();
    const auto last = m_diagnosticReportedAt.constFind(attention.code);
    // The interval of 43200 s is 12 hours. A full database reported at second 0 stays silent at
    // 40000 and is reported again at 43200; a refused sign-in in between has its own entry and
    // still gets through.
    if (last != m_diagnosticReportedAt.constEnd() && now - *last < attentionIntervalSeconds)
        return;
    // Noted before anything is sent, so a diagnostic that fails isn't tried again within the
    // interval.
    m_diagnosticReportedAt.insert(attention.code, now);
    if (m_notifications)
        m_notifications->postAttentionNotification(
            attentionKeyPrefix + attention.code,
            appLocalizedString(QStringLiteral("Zelko Cloud needs attention")),
            attentionMessage(attention.code), attentionIntervalSeconds);
    QPointer<ZelkoCloudV1APIProvider> api = m_legacyAPI;
    const QString code = attention.code;
    // This method can't await, so the request is handed to the scheduler. The lambda captures
    // copies and no `this`.
    startLater(m_scheduler, [api, code] { return sendDiagnostic(api, code); });
}

// Rethrows the error to sort it by type. The first matching handler wins, so the specific types
// must stay above the general ones.
ZelkoCloudStatus ZelkoCloudKitProvider::statusForError(std::exception_ptr error) const {
    using Case = ZelkoCloudStatus::Case;
    try {
        std::rethrow_exception(error);
    } catch (const ZelkoCloudCryptoError&) {
        return Case::encryptionKeyUnavailable;
    } catch (const ZelkoCloudKitTransportError& transportError) {
        // An invalid record is a fault in the data and shows its own message; for the other kinds
        // the account status decides.
        if (transportError.kind() == ZelkoCloudKitTransportError::Kind::invalidRecord)
            return ZelkoCloudStatus::failed(transportError.userMessage());
        const CloudAccountStatus status = transportError.accountStatus();
        if (status == CloudAccountStatus::noAccount || status == CloudAccountStatus::restricted)
            return Case::iCloudRequired;
        return Case::temporarilyUnavailable;
    } catch (const CloudError& cloudError) {
        // Reduced first, so that the notice and the choice of status rest on the same cause.
        const CloudError primary = primaryError(cloudError);
        reportAttention(primary);
        switch (primary.code()) {
        case CloudErrorCode::networkUnavailable:
        case CloudErrorCode::networkFailure:
        case CloudErrorCode::serviceUnavailable:
        case CloudErrorCode::zoneBusy:
            return Case::temporarilyUnavailable;
        case CloudErrorCode::requestRateLimited:
            return Case::rateLimited;
        case CloudErrorCode::notAuthenticated:
            return Case::iCloudRequired;
        default:
            return ZelkoCloudStatus::failed(cloudError.userMessage());
        }
    } catch (const ZelkoError& other) {
        return ZelkoCloudStatus::failed(other.userMessage());
    } catch (const std::exception& other) {
        return ZelkoCloudStatus::failed(QString::fromUtf8(other.what()));
    } catch (...) {
        return ZelkoCloudStatus::failed(attentionMessage(QStringLiteral("cloudkit_unknown")));
    }
}

// No error asks for a new sign-in here; a refused one shows as iCloudRequired through
// statusForError.
bool ZelkoCloudKitProvider::requiresReauthentication(std::exception_ptr) const {
    return false;
}

} // namespace zelko
