// Seals and opens 10,000 typical Cloud items, then encrypts and decrypts a 100 MiB file with the
// Cloud file cipher. Prints throughput; compare with `openssl speed -evp aes-256-gcm`.
#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoCloudKitFileCipher.h"
#include "cloud/ZelkoCloudPayload.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace zelko;
namespace cc = zelko::ZelkoCloudCrypto;

namespace {

using Clock = std::chrono::steady_clock;

// Times the Cloud item cipher and the file cipher and prints totals and rates. benchItems takes
// one set of payloads through separate passes for encoding, sealing ready JSON, sealing whole
// payloads and opening them, so that the share of each part can be told. All of them use the user
// and random bytes set as the active context at the start. benchFile then encrypts a file and
// decrypts the result with the same key. Every pass is measured on the steady clock, which changes
// to the system time do not disturb.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A copied sentence or two with the metadata a Mac sends along.
ZelkoCloudPayload typicalPayload(int n) {
    ZelkoCloudPayload payload;
    payload.id = QUuid::createUuid();
    payload.content = QStringLiteral("Meeting notes %1: move the launch review to Thursday at 10:30, "
                                     "send the draft to https://example.com/review and confirm the room.")
                          .arg(n);
    payload.contentKind = QStringLiteral("text");
    // Each item is dated one second after the one before, and its three dates agree, as for an
    // entry never edited.
    payload.date = Date(786000000.0 + n);
    payload.createdAt = payload.date;
    payload.updatedAt = payload.date;
    payload.isPinned = n % 10 == 0;
    payload.sourceAppName = QStringLiteral("Text Editor");
    payload.sourceBundleIdentifier = QStringLiteral("org.gnome.TextEditor");
    payload.sourceDeviceID = QStringLiteral("4f1c2a9e-55b0-4c1e-9d7a-0b3e2c1d9f00");
    payload.sourceDeviceName = QStringLiteral("Workstation");
    payload.sourcePlatform = QStringLiteral("macos");
    return payload;
}

void benchItems() {
    constexpr int count = 10000;
    const QString user = QStringLiteral("bench-user");
    // Set before the first seal. The 32 bytes are the length of an AES-256 key, and the user is
    // the one each later seal and open names.
    cc::setActiveContext(user, 1, cc::randomBytes(32));

    std::vector<ZelkoCloudPayload> payloads;
    payloads.reserve(count);
    qsizetype jsonBytes = 0;
    for (int i = 0; i < count; ++i) {
        payloads.push_back(typicalPayload(i));
        // This untimed encoding only serves the average size printed below.
        jsonBytes += payloads.back().encodedJson().size();
    }

    // Warm up the random source and the cipher before timing.
    for (int i = 0; i < 100; ++i)
        cc::openSealedPayloadJson(cc::sealPayload(payloads[i], user), payloads[i].id, user);

    // The JSON coding alone, to tell it from the cipher.
    auto start = Clock::now();
    // The sum is printed, which keeps the encoding from being optimized away as unused work.
    qsizetype encodedBytes = 0;
    for (const auto& payload : payloads)
        encodedBytes += payload.encodedJson().size();
    const double encodeSeconds = secondsSince(start);

    // The cipher alone on the encoded JSON.
    std::vector<QByteArray> encoded;
    // The payloads are encoded again before the clock restarts, so the next pass times no JSON
    // work.
    encoded.reserve(count);
    for (const auto& payload : payloads)
        encoded.push_back(payload.encodedJson());
    start = Clock::now();
    // The sealed results are dropped; the pass below keeps its own for opening.
    for (int i = 0; i < count; ++i)
        cc::sealPayloadJson(encoded[i], payloads[i].id, user);
    const double cipherSeconds = secondsSince(start);

    std::vector<ZelkoCloudEncryptedPayload> sealed;
    // Room is reserved up front, so growth of the vector does not count as sealing time.
    sealed.reserve(count);
    start = Clock::now();
    // Encodes and seals in one call, so the time should come near the sum of the two passes above.
    for (const auto& payload : payloads)
        sealed.push_back(cc::sealPayload(payload, user));
    const double sealSeconds = secondsSince(start);

    start = Clock::now();
    int opened = 0;
    for (int i = 0; i < count; ++i) {
        // Opening takes the same id and user as sealing did, payload by payload.
        const auto json = cc::openSealedPayloadJson(sealed[i], payloads[i].id, user);
        // Compares the decoded id with the original. A mismatch lowers the printed ok count but
        // does not stop the run.
        if (ZelkoCloudPayload::fromEncodedJson(json).id == payloads[i].id)
            ++opened;
    }
    const double openSeconds = secondsSince(start);

    std::printf("items: %d typical items, %.0f bytes of JSON on average\n", count, double(jsonBytes) / count);
    std::printf("  encode JSON only:                 %8.1f ms total, %6.2f us/item (%lld bytes)\n",
                encodeSeconds * 1e3, encodeSeconds * 1e6 / count, static_cast<long long>(encodedBytes));
    // With 0.05 s for 10000 items this prints 50.0 ms total, 5.00 us/item and 200000 items/s.
    std::printf("  seal JSON bytes only (AES-GCM):   %8.1f ms total, %6.2f us/item, %9.0f items/s\n",
                cipherSeconds * 1e3, cipherSeconds * 1e6 / count, count / cipherSeconds);
    std::printf("  seal (encode JSON + AES-256-GCM): %8.1f ms total, %6.2f us/item, %9.0f items/s\n",
                sealSeconds * 1e3, sealSeconds * 1e6 / count, count / sealSeconds);
    std::printf("  open (AES-256-GCM + decode JSON): %8.1f ms total, %6.2f us/item, %9.0f items/s (%d ok)\n",
                openSeconds * 1e3, openSeconds * 1e6 / count, count / openSeconds, opened);
}

void benchFile() {
    constexpr qint64 size = 100LL * 1024 * 1024;
    // The folder lies in the current directory, so the figures include the speed of that disk. It
    // is removed with its files when dir goes out of scope.
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/cloud-crypto-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return;
    }
    const QString plain = dir.filePath(QStringLiteral("plain.bin"));
    {
        // The enclosing block closes the file, which writes out buffered data before encryptFile
        // opens it by path.
        QFile file(plain);
        if (!file.open(QIODevice::WriteOnly))
            return;
        // One random block is written 100 times, which spares making 100 MiB of random data.
        const QByteArray block = cc::randomBytes(1024 * 1024);
        for (qint64 written = 0; written < size; written += block.size())
            file.write(block);
    }
    const QByteArray key = cc::randomBytes(32);

    auto start = Clock::now();
    // The returned path names the encrypted file and is what the decryption reads.
    const QString sealedPath = ZelkoCloudKitFileCipher::encryptFile(plain, key, dir.path());
    const double encryptSeconds = secondsSince(start);

    start = Clock::now();
    ZelkoCloudKitFileCipher::decryptFile(sealedPath, dir.filePath(QStringLiteral("out.bin")), key,
                                         dir.path());
    const double decryptSeconds = secondsSince(start);

    // 100 here, so a pass of 0.5 s prints as 200 MiB/s.
    const double mib = double(size) / (1024 * 1024);
    std::printf(
        "file: 100 MiB through the Cloud file cipher (1 MiB chunks, disk reads and writes included)\n");
    std::printf("  encrypt: %8.1f ms, %7.1f MiB/s\n", encryptSeconds * 1e3, mib / encryptSeconds);
    std::printf("  decrypt: %8.1f ms, %7.1f MiB/s\n", decryptSeconds * 1e3, mib / decryptSeconds);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchItems();
    benchFile();
    return 0;
}
