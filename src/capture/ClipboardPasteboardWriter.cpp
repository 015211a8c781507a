/*
 * Turns history entries into clipboard content in three forms: one joined text, a list of file
 * URLs, or a mix of both as an HTML document or an object list. Deleted entries are dropped first,
 * then file URLs are resolved through a callback, then the clipboard is cleared and written. Along
 * the way the code edits three suppression sets that it holds by reference, so a change here is
 * seen at once by whoever owns them. Registration comes before the write, and a refused write
 * takes it back. Building a mixed payload and writing it are separate steps, and the payload
 * carries the paths, fingerprints and text that the second step needs.
 */
#include "capture/ClipboardPasteboardWriter.h"

#include "foundation/AppLocaleState.h"
#include "foundation/LocalPath.h"
#include "foundation/Text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace zelko {

namespace {

// Keeps the order of the input, which decides the order of the pasted texts and files. The result
// is empty when all entries are deleted, and callers test for that.
QList<ClipboardEntry> liveEntries(const QList<ClipboardEntry>& entries) {
    QList<ClipboardEntry> live;
    live.reserve(entries.size());
    for (const auto& entry : entries) {
        if (!entry.isDeleted())
            live.append(entry);
    }
    return live;
}

// Entries without metadata or without a fingerprint add nothing, so the set can be smaller than
// the list; equal fingerprints merge into one.
QSet<QString> fingerprintsOf(const QList<ClipboardEntry>& entries) {
    QSet<QString> fingerprints;
    for (const auto& entry : entries) {
        if (entry.fileMetadata() && entry.fileMetadata()->contentFingerprint)
            fingerprints.insert(*entry.fileMetadata()->contentFingerprint);
    }
    return fingerprints;
}

// A stored copy's name comes from the history file or another device: only a plain name
// inside the files folder is looked at.
bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// A relative path is refused even when it names a file, since it would depend on the current
// directory of the process.
bool isRegularFile(const QString& path) {
    const auto status = localpath::status(path);
    return QDir::isAbsolutePath(path) && status && status->isFile;
}

// The image in the file as PNG: its own bytes when it is one, else the decoded image encoded
// again. Nothing for a file that is not an image or is larger than any clipboard form.
std::optional<QByteArray> pngBytesOfImageFile(const QUrl& url) {
    QFile file;
    // The size is tested before the read, so an oversized file is never loaded into memory.
    if (!localpath::openForReading(file, localpath::fromFileURL(url)) ||
        file.size() > Pasteboard::maximumFormBytes)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // The length is given explicitly, and the test goes by content: a PNG with another file
    // extension is still passed through unchanged.
    static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.startsWith(pngSignature))
        return bytes;
    // The buffer reads straight from `bytes` without a copy, so `bytes` must stay alive and
    // unchanged until the image is decoded.
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
    // Applies the orientation stored in the image's metadata to the pixels before they are encoded
    // again; otherwise a photo taken sideways could be pasted sideways.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    QByteArray png;
    QBuffer target(&png);
    target.open(QIODevice::WriteOnly);
    if (!image.save(&target, "PNG"))
        return std::nullopt;
    return png;
}

} // namespace

// The caller has to clear the clipboard, as writeMixedPastePayload does. Without rich text the
// variant holds the object list, so the pointer used in the last line is not null.
bool MixedPastePayload::Representation::writeToPasteboard(Pasteboard& pasteboard) const {
    if (const auto* rich = richText()) {
        // Both results are stored before they are combined. Written as one `||` expression, a
        // successful HTML write would skip the plain-text fallback.
        const bool wroteDocument = pasteboard.setData(PasteboardType::html, rich->htmlData);
        const bool wroteFallback = pasteboard.setString(rich->fallbackString);
        return wroteDocument || wroteFallback;
    }
    return pasteboard.writeObjects(pasteboardObjects()->objects);
}

// The pasteboard and the sets inside `suppression` are kept as references and must outlive this
// object; the two callbacks are owned by it.
ClipboardPasteboardWriter::ClipboardPasteboardWriter(Pasteboard& pasteboard, SuppressionSets suppression,
                                                     PasteboardFileURL pasteboardFileURL,
                                                     FilesDirectory filesDirectory)
    : m_pasteboard(pasteboard), m_suppression(suppression), m_pasteboardFileURL(std::move(pasteboardFileURL)),
      m_filesDirectory(std::move(filesDirectory)) {}

// `added` must not be the same set as `set`, because the loop would then change what it walks
// over. Values that are not present are ignored.
void ClipboardPasteboardWriter::withdraw(QSet<QString>& set, const QSet<QString>& added) {
    for (const QString& value : added)
        set.remove(value);
}

// Registering and withdrawing both go through this function, so that a file gets the same spelling
// each time. A path built in another way might not match the registered one and would stay in the
// set.
QString ClipboardPasteboardWriter::standardizedPath(const QUrl& fileURL) {
    return text::standardizingPath(fileURL.isLocalFile() ? localpath::fromFileURL(fileURL) : fileURL.path());
}

bool ClipboardPasteboardWriter::copyEntriesToPasteboard(const QList<ClipboardEntry>& entries) {
    return copyEntries(entries, false);
}

bool ClipboardPasteboardWriter::copyEntriesToPasteboardSuppressingCapture(
    const QList<ClipboardEntry>& entries) {
    return copyEntries(entries, true);
}

// One text entry is enough to make the whole copy a text: a text "a" and a file whose content() is
// "b.txt" give "a\nb.txt". Only a list made of files alone goes out as URLs, and then
// `registersText` has no effect, since writeFiles registers files in either case.
bool ClipboardPasteboardWriter::copyEntries(const QList<ClipboardEntry>& entries, bool registersText) {
    const QList<ClipboardEntry> live = liveEntries(entries);
    if (live.isEmpty())
        return false;
    // Only a write of text is read back as text; files are kept out by their paths, and their
    // names must not hold back the user's own copy of such a text.
    if (std::any_of(live.cbegin(), live.cend(), [](const auto& e) { return !e.isFileEntry(); })) {
        QStringList contents;
        for (const auto& entry : live)
            contents.append(entry.content());
        return writeText(contents.join(QLatin1Char('\n')), {}, registersText);
    }
    return writeFiles(live, QStringLiteral("\n")) == FileWrite::written;
}

// The key is registered before the clipboard is touched, so a capture set off by the write already
// finds it. The extra forms go first and their results are not looked at; the plain string alone
// decides the return value.
bool ClipboardPasteboardWriter::writeText(const QString& text,
                                          const QList<std::pair<QString, QByteArray>>& forms,
                                          bool registersText) {
    const text::CanonicalKey key(text);
    // True only when this call inserts the key. If an earlier copy had already registered the same
    // text, a failure here leaves that registration in place.
    const bool registered =
        registersText && !key.value.isEmpty() && !m_suppression.suppressedTextCaptures.contains(key);
    if (registered)
        m_suppression.suppressedTextCaptures.insert(key);
    m_pasteboard.clearContents();
    for (const auto& [type, bytes] : forms)
        m_pasteboard.setData(type, bytes);
    if (m_pasteboard.setString(text))
        return true;
    // Nothing of ours is on the clipboard: the user's next copy of this text must count.
    if (registered)
        m_suppression.suppressedTextCaptures.remove(key);
    return false;
}

// The two failures differ in what happened to the clipboard: `unprepared` means it was not
// touched, while `refused` means it was already cleared. In the unprepared case resolvedFileURLs
// has done its own withdrawal, so nothing is left to undo here.
ClipboardPasteboardWriter::FileWrite
ClipboardPasteboardWriter::writeFiles(const QList<ClipboardEntry>& entries, const QString& separator) {
    const auto urls = resolvedFileURLs(entries);
    if (!urls)
        return FileWrite::unprepared;
    if (writeFileURLs(entries, *urls, separator))
        return FileWrite::written;
    // Nothing of ours reached the clipboard: the user's next copy of these files must count.
    QSet<QString> paths;
    // The paths are derived again from the same URLs with standardizedPath, which yields the same
    // strings that resolvedFileURLs registered.
    for (const QUrl& url : *urls)
        paths.insert(standardizedPath(url));
    withdraw(m_suppression.suppressedFileCapturePaths, paths);
    withdraw(m_suppression.suppressedFileCaptureFingerprints, fingerprintsOf(entries));
    return FileWrite::refused;
}

// Expects URLs from resolvedFileURLs, whose registration is already in place. Once the file list
// is accepted the write counts as done; the results of the later text and picture forms do not
// change it.
bool ClipboardPasteboardWriter::writeFileURLs(const QList<ClipboardEntry>& entries, const QList<QUrl>& urls,
                                              const QString& separator) {
    QList<PasteboardObject> objects;
    QStringList paths;
    for (const QUrl& url : urls) {
        objects.append(url);
        paths.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
    }
    m_pasteboard.clearContents();
    if (!m_pasteboard.writeObjects(objects))
        return false;
    // The text form lists the paths; run together they would name no file.
    if (!separator.isEmpty() && separator != QLatin1String("\n"))
        m_pasteboard.setString(paths.join(separator));
    // One image goes as the picture too, for the programs that take images but no files. The
    // file list goes first: the program's own capture reads it, and knows those paths.
    if (entries.size() == 1 && urls.size() == 1 && entries.first().fileMetadata() &&
        entries.first().fileMetadata()->isImage) {
        // A file that cannot be read or decoded as an image just goes without the picture form;
        // the file list already written stays valid.
        if (const auto png = pngBytesOfImageFile(urls.first()))
            m_pasteboard.setData(PasteboardType::png, *png);
    }
    return true;
}

// Changes the suppression sets as well as returning URLs, so it should be called only for a write
// that is about to happen, or with the sets saved as makeUnregisteredMixedPastePayload does. An
// empty list succeeds and leaves both file sets empty.
std::optional<QList<QUrl>> ClipboardPasteboardWriter::resolvedFileURLs(const QList<ClipboardEntry>& entries) {
    if (std::any_of(entries.cbegin(), entries.cend(), [](const auto& e) { return !e.isFileEntry(); }))
        return std::nullopt;

    // A reference to the shared set itself, so the inserts in the loop take effect at once. The
    // copy on the next line is what lets a failure tell new paths from older ones.
    QSet<QString>& paths = m_suppression.suppressedFileCapturePaths;
    const QSet<QString> pathsBefore = paths;
    QSet<QString> usedNames;
    QList<QUrl> urls;
    QSet<QString> writtenPaths;
    for (const auto& entry : entries) {
        const auto url = m_pasteboardFileURL(entry, usedNames);
        // A failed entry is skipped rather than ending the loop; the shorter URL list reveals the
        // failure afterwards.
        if (!url)
            continue;
        const QString path = standardizedPath(*url);
        paths.insert(path);
        writtenPaths.insert(path);
        urls.append(*url);
    }

    if (urls.size() < entries.size()) {
        // The write will not happen; paths registered for it would drop the user's own copy.
        withdraw(paths, paths - pathsBefore);
        return std::nullopt;
    }
    // Replaces instead of adding: if {A} was registered and this write holds only B, the set
    // becomes {B}. Paths of earlier writes therefore do not pile up.
    paths = writtenPaths;
    m_suppression.suppressedFileCaptureFingerprints = fingerprintsOf(entries);
    return urls;
}

// Plain-text mode makes the text canonical after joining, so the separators go through the same
// conversion as the contents.
QString ClipboardPasteboardWriter::joinedPasteText(const QList<ClipboardEntry>& entries,
                                                   const QString& separator, PasteMode mode) {
    QStringList contents;
    contents.reserve(entries.size());
    for (const auto& entry : entries)
        contents.append(entry.content());
    const QString joined = contents.join(separator);
    return mode == PasteMode::plainText ? text::canonical(joined) : joined;
}

// The order follows the hash and is unspecified, so the result suits a set but must not be matched
// up with a list of entries.
QStringList ClipboardPasteboardWriter::standardizedFilePaths(const QHash<QUuid, QUrl>& fileURLs) {
    QStringList paths;
    paths.reserve(fileURLs.size());
    for (const QUrl& url : fileURLs)
        paths.append(standardizedPath(url));
    return paths;
}

// Keeps the aspect ratio: 1280 x 720 becomes 420 x 236, from 720 * 420 / 1280 = 236.25 rounded. An
// image of exactly the maximum width keeps its natural size.
std::optional<QSize> ClipboardPasteboardWriter::scaledAttachmentSize(const QSize& imageSize) {
    if (imageSize.width() <= maximumAttachmentWidth || imageSize.width() <= 0)
        return std::nullopt;
    // Converting to double first keeps the product from overflowing int for very tall images and
    // keeps the fraction for rounding.
    const double height = double(imageSize.height()) * maximumAttachmentWidth / imageSize.width();
    return QSize(maximumAttachmentWidth, qRound(height));
}

// Needs a decodable image for each file entry, found in `fileURLs` by entry id. One missing URL or
// unreadable image gives up the whole document, and makeMixedPastePayload then falls back to the
// object list. The suppression sets are not touched here.
std::optional<MixedPastePayload>
ClipboardPasteboardWriter::makeRichMixedPastePayload(const QList<ClipboardEntry>& entries,
                                                     const QHash<QUuid, QUrl>& fileURLs,
                                                     const QString& separator) const {
    QString body;
    // The length the document has so far: texts by their length, each image as one character.
    qsizetype documentLength = 0;
    QStringList fallbackParts;
    for (const auto& entry : entries) {
        // A separator goes in only once the document has content. For "ab", a one-character
        // separator and an image the length runs 2, 3, 4; counting the image as one makes sure a
        // text after it is separated too.
        if (documentLength > 0) {
            body += separator.toHtmlEscaped();
            documentLength += separator.size();
        }
        if (!entry.isFileEntry()) {
            // Escaping keeps characters such as < and & in a copied text from being read as
            // markup. The fallback takes the same text unescaped.
            body += entry.content().toHtmlEscaped();
            documentLength += entry.content().size();
            fallbackParts.append(entry.content());
            continue;
        }
        const auto found = fileURLs.constFind(entry.id());
        if (found == fileURLs.cend())
            return std::nullopt;
        QImageReader reader(found->toLocalFile());
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (image.isNull())
            return std::nullopt;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return std::nullopt;
        QString tag =
            QStringLiteral("<img src=\"data:image/png;base64,%1\"").arg(QString::fromLatin1(png.toBase64()));
        // Only the displayed size is reduced; the embedded PNG keeps all its pixels.
        if (const auto size = scaledAttachmentSize(image.size()))
            tag += QStringLiteral(" width=\"%1\" height=\"%2\"").arg(size->width()).arg(size->height());
        tag += QLatin1Char('>');
        body += tag;
        documentLength += 1;
        fallbackParts.append(entry.fileMetadata()->displayName);
    }
    if (documentLength == 0)
        return std::nullopt;

    const QString fallback = fallbackParts.join(separator);
    // `pre-wrap` preserves the line feeds and repeated spaces of the texts, which HTML would
    // otherwise collapse. The body goes in with a single arg() call, so a "%1" inside a copied
    // text is not replaced.
    const QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>"
                                        "<div style=\"white-space: pre-wrap\">%1</div></body></html>")
                             .arg(body);
    const QStringList paths = standardizedFilePaths(fileURLs);
    // The fallback is used twice, as the plain text on the clipboard and as the text to suppress,
    // so the key registered matches what a capture reads back.
    return MixedPastePayload{MixedPastePayload::Representation::RichText{html.toUtf8(), fallback}, fallback,
                             QSet<QString>(paths.cbegin(), paths.cend()), fingerprintsOf(entries)};
}

// Tries the rich document first and builds the list of texts and URLs when that is not possible.
// On success the files stay registered in the suppression sets by resolvedFileURLs; the text is
// registered only by writeMixedPastePayload.
std::optional<MixedPastePayload>
ClipboardPasteboardWriter::makeMixedPastePayload(const QList<ClipboardEntry>& entries, PasteMode mode,
                                                 const QString& separator) {
    const QList<ClipboardEntry> live = liveEntries(entries);
    QList<ClipboardEntry> files;
    bool hasText = false;
    for (const auto& entry : live) {
        if (entry.isFileEntry())
            files.append(entry);
        else
            hasText = true;
    }
    // Lists of only texts or only files are left to writeText and writeFiles. Returning before
    // resolvedFileURLs also keeps the suppression sets unchanged for them.
    if (files.isEmpty() || !hasText)
        return std::nullopt;

    const auto urls = resolvedFileURLs(files);
    if (!urls)
        return std::nullopt;
    // Pairing by index works because resolvedFileURLs returns exactly one URL per entry, in the
    // same order, or nothing.
    QHash<QUuid, QUrl> urlByEntry;
    for (qsizetype i = 0; i < files.size(); ++i)
        urlByEntry.insert(files[i].id(), (*urls)[i]);

    const bool allImages =
        std::all_of(files.cbegin(), files.cend(), [](const auto& e) { return e.fileMetadata()->isImage; });
    // Plain-text mode skips the HTML document even when all files are images, as does a mix
    // holding any other kind of file.
    if (mode == PasteMode::standard && allImages) {
        if (auto rich = makeRichMixedPastePayload(live, urlByEntry, separator))
            return rich;
    }

    QList<PasteboardObject> objects;
    QStringList runTexts;
    QList<ClipboardEntry> run;
    // Neighbouring texts become one object. Texts A and B, a file F and a text C with a line feed
    // as separator give the objects "A\nB", F, "C", and the text to suppress is "A\nB\nC".
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        const QString text = joinedPasteText(run, separator, mode);
        objects.append(text);
        runTexts.append(text);
        run.clear();
    };
    for (const auto& entry : live) {
        if (!entry.isFileEntry()) {
            run.append(entry);
            continue;
        }
        flush();
        objects.append(urlByEntry.value(entry.id()));
    }
    // Writes out the texts after the last file; without this call a list ending in a text would
    // lose them.
    flush();
    if (objects.isEmpty())
        return std::nullopt;

    QSet<QString> paths;
    for (const QUrl& url : *urls)
        paths.insert(standardizedPath(url));
    return MixedPastePayload{MixedPastePayload::Representation::PasteboardObjects{objects},
                             runTexts.join(separator), paths, fingerprintsOf(files)};
}

std::optional<MixedPastePayload>
ClipboardPasteboardWriter::makeUnregisteredMixedPastePayload(const QList<ClipboardEntry>& entries,
                                                             PasteMode mode, const QString& separator) {
    // Copies, not references: makeMixedPastePayload overwrites both sets on success. They are put
    // back whether or not a payload came out, and the payload still carries its own paths and
    // fingerprints.
    const QSet<QString> paths = m_suppression.suppressedFileCapturePaths;
    const QSet<QString> fingerprints = m_suppression.suppressedFileCaptureFingerprints;
    auto payload = makeMixedPastePayload(entries, mode, separator);
    m_suppression.suppressedFileCapturePaths = paths;
    m_suppression.suppressedFileCaptureFingerprints = fingerprints;
    return payload;
}

// Takes payloads from either make function. The files may therefore be registered already, and
// uniting the sets adds just those that are not.
bool ClipboardPasteboardWriter::writeMixedPastePayload(const MixedPastePayload& payload,
                                                       bool registersSuppression) {
    // Filled only when this call inserted the key, so a refused write does not remove a text that
    // an earlier copy registered.
    std::optional<text::CanonicalKey> addedText;
    QSet<QString> addedPaths;
    QSet<QString> addedFingerprints;
    if (registersSuppression) {
        const text::CanonicalKey key(payload.textForCaptureSuppression);
        if (!key.value.isEmpty() && !m_suppression.suppressedTextCaptures.contains(key)) {
            m_suppression.suppressedTextCaptures.insert(key);
            addedText = key;
        }
        addedPaths = payload.fileCapturePathsForSuppression - m_suppression.suppressedFileCapturePaths;
        addedFingerprints =
            payload.fileCaptureFingerprintsForSuppression - m_suppression.suppressedFileCaptureFingerprints;
        m_suppression.suppressedFileCapturePaths.unite(addedPaths);
        m_suppression.suppressedFileCaptureFingerprints.unite(addedFingerprints);
    }

    m_pasteboard.clearContents();
    if (payload.representation.writeToPasteboard(m_pasteboard))
        return true;
    // The files were registered when the payload was made; none of it reached the clipboard.
    if (addedText)
        m_suppression.suppressedTextCaptures.remove(*addedText);
    // The full payload sets are withdrawn, not `addedPaths`: after makeMixedPastePayload the paths
    // were already registered, `addedPaths` is empty, and removing only that would leave them
    // behind.
    withdraw(m_suppression.suppressedFileCapturePaths, payload.fileCapturePathsForSuppression);
    withdraw(m_suppression.suppressedFileCaptureFingerprints, payload.fileCaptureFingerprintsForSuppression);
    return false;
}

// The entry must be a file entry, since its metadata is used without a test. Either the stored
// copy or the original is enough, and the stored copy is tried first.
bool ClipboardPasteboardWriter::isAvailableFile(const ClipboardEntry& entry) const {
    const auto& metadata = *entry.fileMetadata();
    if (metadata.mirroredFileName && isPlainFileName(*metadata.mirroredFileName)) {
        // An unset callback and a callback that returns nullopt are treated alike: there is no
        // folder, and only the original path is checked.
        if (const auto folder = m_filesDirectory ? m_filesDirectory() : std::nullopt) {
            const QString stored = QDir(*folder).filePath(*metadata.mirroredFileName);
            if (isRegularFile(stored))
                return true;
        }
    }
    return !text::trimmedWhitespaceAndNewlines(metadata.originalPath).isEmpty() &&
           isRegularFile(metadata.originalPath);
}

// Works out the reason from the entries and the disk as they are now, not from the result of the
// failed copy. The text test must come before the loop, because isAvailableFile needs file
// metadata.
QString ClipboardPasteboardWriter::copyFailureMessage(const QList<ClipboardEntry>& entries) const {
    const QList<ClipboardEntry> live = liveEntries(entries);
    if (live.isEmpty())
        return appLocalizedString(QStringLiteral("Unable to prepare one or more files for copy."));
    if (std::any_of(live.cbegin(), live.cend(), [](const auto& e) { return !e.isFileEntry(); }))
        return appLocalizedString(QStringLiteral("Unable to copy the selected items."));
    for (const auto& entry : live) {
        if (!isAvailableFile(entry))
            return appLocalizedString(QStringLiteral("One or more files are no longer available."));
    }
    return appLocalizedString(QStringLiteral("Unable to prepare one or more files for copy."));
}

} // namespace zelko
