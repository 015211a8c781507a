#pragma once

#include <QString>
#include <QUuid>

namespace zelko {

// One line of feedback over the history popup; every showing has a new id.
struct ClipboardToastMessage {
    enum class Style { warning, confirmation };

    QUuid id{};
    QString text{};
    Style style = Style::warning;

    friend bool operator==(const ClipboardToastMessage&, const ClipboardToastMessage&) = default;
};

} // namespace zelko
