#pragma once

#include "platform/Pasteboard.h"

#include <QPair>

namespace zelko {

// A clipboard offer as a list of (type, bytes) in the owner's order. Shared by the Linux
// clipboard and the memory pasteboard so that both write the same forms.
struct PasteboardContent {
    QList<QPair<QString, QByteArray>> entries;

    void set(const QString& type, const QByteArray& bytes);
    std::optional<QByteArray> get(const QString& type) const;
    QStringList types() const;
    bool isEmpty() const { return entries.isEmpty(); }

    // The forms written for a list of texts and file URLs.
    static PasteboardContent forObjects(const QList<PasteboardObject>& objects);
    // Parses text/uri-list (and the URI lines of x-special/gnome-copied-files); nullopt when
    // empty or when any line is not a URL.
    static std::optional<QList<QUrl>> parseFileURLs(const QByteArray& uriList);
    // Folds the names owners use for one form into the program's type names.
    static QString normalizedType(const QString& type);
    // The text of data offered as `type` ("text/plain;charset=..."; UTF-8 without a charset);
    // nothing for a character set that is unknown or bytes that are not in it.
    static std::optional<QString> decodedText(const QString& type, const QByteArray& bytes);

    // Readers over the forms held, whatever names the owner gave them: the first text form that
    // decodes, the local files of the file list, the first image form that decodes.
    std::optional<QByteArray> form(const QString& type) const;
    std::optional<QString> text() const;
    std::optional<QList<QUrl>> localFileURLs() const;
    std::optional<QImage> image() const;
};

} // namespace zelko
