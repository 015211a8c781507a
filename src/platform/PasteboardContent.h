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
};

} // namespace zelko
