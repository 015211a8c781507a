#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <optional>

class QFile;

// A file name on Linux is bytes. Qt reads them as UTF-8 and turns a byte that is not UTF-8 into
// U+FFFD, so the name it gives names another file, or none. The paths made here keep each such
// byte as a lone surrogate, U+DC80 to U+DCFF (as Python's "surrogateescape" does): the path names
// the same file again, and is written back as the same bytes. Qt's file classes cannot open such
// a path; the functions below can, and take any other path as Qt does.
namespace zelko::localpath {

// The path of these bytes.
QString fromBytes(QByteArrayView bytes);
// The bytes of a path: the inverse of fromBytes.
QByteArray toBytes(QStringView path);
// Whether the path keeps bytes that are not UTF-8.
bool holdsRawBytes(QStringView path);
// The path as shown to a person: each kept byte as U+FFFD.
QString displayed(QStringView path);

// The path of a local file URL, as QUrl::toLocalFile gives it but with its bytes kept.
QString fromFileURL(const QUrl& url);
// The file URL of a path; kept bytes are percent-encoded as they are.
QUrl toFileURL(const QString& path);

struct FileStatus {
    bool isFile = false;
    bool isDirectory = false;
    qint64 size = 0;
};
// The file the path names, links followed; none when it names nothing.
std::optional<FileStatus> status(const QString& path);
// Whether anything has the path's name, a link to nothing included.
bool isTaken(const QString& path);
// Opens a regular file for reading; never waits on a pipe that has the name.
bool openForReading(QFile& file, const QString& path);
// Creates the file for writing, readable by its owner only; false when the name is taken
// (`errno` is then EEXIST) or the file cannot be made.
bool createForWriting(QFile& file, const QString& path);
bool remove(const QString& path);
// Copies a regular file to a new file readable by its owner only; false when the source is no
// file to read or the destination is taken or cannot be written, which then does not remain.
bool copy(const QString& source, const QString& destination);

} // namespace zelko::localpath
