/*
 * Carries file names that are not valid UTF-8 through QString without loss, and does file work on
 * such paths. fromBytes turns each byte outside well-formed UTF-8 into a lone low surrogate, and
 * toBytes turns it back, so the system sees the very bytes it gave. The file functions go through
 * toBytes before each system call that takes a path. displayed is for showing only, as its result
 * gives those bytes up.
 */
#include "foundation/LocalPath.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelko::localpath {

namespace {

// 0xDC00 plus the byte. Bytes below 0x80 are always well-formed by themselves, so only 0x80 to
// 0xFF are ever kept.
constexpr char16_t firstKeptByte = 0xDC80;
constexpr char16_t lastKeptByte = 0xDCFF;

// The length of the well-formed UTF-8 sequence at `at`, 0 when there is none.
qsizetype sequenceLength(const uchar* at, const uchar* end) {
    const uchar lead = at[0];
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Neither overlong forms nor surrogates.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (end - at < length || at[1] < low || at[1] > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (at[i] < 0x80 || at[i] > 0xBF)
            return 0;
    }
    return length;
}

// A low surrogate right after a high one is half of a real character, not a kept byte.
bool isKeptByte(QStringView path, qsizetype i) {
    const char16_t u = path[i].unicode();
    return u >= firstKeptByte && u <= lastKeptByte && (i == 0 || !path[i - 1].isHighSurrogate());
}

} // namespace

QString fromBytes(QByteArrayView bytes) {
    const auto* at = reinterpret_cast<const uchar*>(bytes.data());
    const auto* const end = at + bytes.size();
    QString path;
    path.reserve(bytes.size());
    while (at != end) {
        const qsizetype length = sequenceLength(at, end);
        if (length == 0) {
            // The byte 0xE9 alone becomes U+DCE9. Only one byte is passed over, so a good sequence
            // right after it is still found.
            path.append(QChar(char16_t(0xDC00 + *at)));
            ++at;
            continue;
        }
        path.append(QString::fromUtf8(reinterpret_cast<const char*>(at), length));
        at += length;
    }
    return path;
}

QByteArray toBytes(QStringView path) {
    if (!holdsRawBytes(path))
        return path.toUtf8();
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype from = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isKeptByte(path, i))
            continue;
        // Text since the last kept byte goes out first: "a", U+DCE9, "b" gives 61, E9, 62.
        bytes.append(path.sliced(from, i - from).toUtf8());
        bytes.append(char(path[i].unicode() - 0xDC00));
        from = i + 1;
    }
    bytes.append(path.sliced(from).toUtf8());
    return bytes;
}

bool holdsRawBytes(QStringView path) {
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (isKeptByte(path, i))
            return true;
    }
    return false;
}

QString displayed(QStringView path) {
    QString shown = path.toString();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (isKeptByte(path, i))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

QString fromFileURL(const QUrl& url) {
    if (!url.isLocalFile())
        return {};
    QString path = fromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    if (!holdsRawBytes(path))
        return url.toLocalFile();
    if (!url.host().isEmpty())
        path.prepend(QLatin1String("//") + url.host());
    return path;
}

QUrl toFileURL(const QString& path) {
    if (!holdsRawBytes(path) || !path.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(path);
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    // The encoded path is plain ASCII, and tolerant mode reads its %E9 as an escape instead of
    // encoding the percent sign again.
    url.setPath(QString::fromLatin1(toBytes(path).toPercentEncoding("/")), QUrl::TolerantMode);
    return url;
}

// stat follows links, so a link counts as its target and a dangling one as nothing.
std::optional<FileStatus> status(const QString& path) {
    struct stat facts {};
    if (path.isEmpty() || ::stat(toBytes(path).constData(), &facts) != 0)
        return std::nullopt;
    return FileStatus{S_ISREG(facts.st_mode), S_ISDIR(facts.st_mode), qint64(facts.st_size)};
}

bool isTaken(const QString& path) {
    struct stat facts {};
    // lstat looks at the link itself, so a dangling link still takes the name.
    return !path.isEmpty() && ::lstat(toBytes(path).constData(), &facts) == 0;
}

bool openForReading(QFile& file, const QString& path) {
    if (path.isEmpty())
        return false;
    // Not blocking: a pipe put in the file's place answers at once instead of holding the reader.
    const int fd = ::open(toBytes(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    // Asked of the open descriptor, so the answer holds for the very file that will be read. Until
    // QFile has taken the descriptor over, it has to be closed here.
    struct stat facts {};
    if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool createForWriting(QFile& file, const QString& path) {
    if (path.isEmpty())
        return false;
    const int fd = ::open(toBytes(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool remove(const QString& path) {
    return !path.isEmpty() && ::unlink(toBytes(path).constData()) == 0;
}

bool copy(const QString& source, const QString& destination) {
    QFile input;
    QFile output;
    // The source is opened first, so a missing one leaves no destination behind. A taken
    // destination returns here, before the removal below could touch it.
    if (!openForReading(input, source) || !createForWriting(output, destination))
        return false;
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 read = input.read(buffer.data(), buffer.size());
        // The end counts as success only once the buffered bytes have been flushed.
        if (read == 0 && output.flush())
            return true;
        if (read <= 0 || output.write(buffer.constData(), read) != read)
            break;
    }
    output.close();
    remove(destination);
    return false;
}

} // namespace zelko::localpath
