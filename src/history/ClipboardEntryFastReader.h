#pragma once

#include "history/ClipboardEntry.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace zelko {

// The entries of the history's JSON array, read without building JSON objects first; none when
// the input holds anything for the JSON-object reader to judge (any error, a repeated key, a
// number or escape out of the ordinary), which then reads it and names what is wrong.
std::optional<QList<ClipboardEntry>> readEntryListFast(const QByteArray& json);
// The same, reading `json` where it lies when nothing else holds it: the entries then keep their
// texts in its buffer, whose bytes change (each text is unescaped over its own bytes). When it
// gives up, `json` is as it was.
std::optional<QList<ClipboardEntry>> readEntryListFastInPlace(QByteArray& json);

// How much of the document is read at a time; the reader's own memory grows with it.
inline constexpr qsizetype entryListPieceBytes = qsizetype(1) << 20;
// The same, read in pieces of about `pieceBytes`.
std::optional<QList<ClipboardEntry>> readEntryListFast(const QByteArray& json, qsizetype pieceBytes);
std::optional<QList<ClipboardEntry>> readEntryListFastInPlace(QByteArray& json, qsizetype pieceBytes);

} // namespace zelko
