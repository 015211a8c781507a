#pragma once

#include "history/ClipboardEntry.h"

#include <QList>
#include <QString>
#include <optional>

namespace zelko {

// A run of consecutive similar copies shown as one block; a lone entry is a group of one.
struct ClipboardEntryGroup {
    QString id{};
    QString title{};
    std::optional<QString> subtitle{};
    QList<ClipboardEntry> entries{};
};

} // namespace zelko

// Lists of groups are spliced when a few entries change; moving a group's bytes is safe.
Q_DECLARE_TYPEINFO(zelko::ClipboardEntryGroup, Q_RELOCATABLE_TYPE);
