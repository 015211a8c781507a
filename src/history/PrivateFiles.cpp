/*
 * Creates folders and files that only their owner can open, and advises the kernel on the pages of
 * large buffers.
 */
#include "history/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace zelko {

bool createPrivateFolder(const QString& path) {
    if (path.isEmpty() || !QDir().mkpath(path))
        return false;
    // Set after the creation, so that a folder that already existed is restricted too.
    return QFile::setPermissions(path,
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool writePrivateFileAtomically(const QString& path, const QByteArray& data) {
    return writePrivateFileAtomically(path,
                                      [&data](QIODevice& file) { return file.write(data) == data.size(); });
}

bool writePrivateFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The temporary file takes these before any byte is written.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    if (!write(file)) {
        file.cancelWriting();
        return false;
    }
    // An earlier failed write makes this fail as well, and the old file then stays.
    return file.commit();
}

namespace {

// Advice for the whole pages of `pageSize` between `data` and `data + size`, if any.
void adviseWholePages(char* data, qsizetype size, std::uintptr_t pageSize, int advice) {
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // The start is rounded up and the end down, so bytes that share a page with the range's edges
    // are not touched: with 4096-byte pages, 10000 bytes at 4100 give 8192 to 12288, one page. The
    // masks need a page size that is a power of two.
    const std::uintptr_t begin = (start + pageSize - 1) & ~(pageSize - 1);
    const std::uintptr_t end = (start + std::uintptr_t(std::max<qsizetype>(size, 0))) & ~(pageSize - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, advice);
}

} // namespace

void adviseHugePages(char* data, qsizetype size) {
    adviseWholePages(data, size, 2 * 1024 * 1024, MADV_HUGEPAGE);
}

void releasePages(char* data, qsizetype size) {
    adviseWholePages(data, size, std::uintptr_t(sysconf(_SC_PAGESIZE)), MADV_DONTNEED);
}

} // namespace zelko
