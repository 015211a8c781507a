/*
 * Turns a card's row buttons and file indicator into QObjects that QML can read, and shares them
 * between cards. RowButtonLists is the cache: it searches what it has already made by value, and
 * builds a new object only when nothing equal is found. The objects take their values in the
 * constructor and have no setters, which is what makes sharing them possible. Each is a child of
 * its list or of the cache, so pointers stay valid until that parent is destroyed.
 */
#include "popup/RowButtonList.h"

#include <QQmlEngine>

namespace zelko {

namespace {

RowButtonInfo::Style viewStyle(HistoryEntryRowButton::Style style) {
    switch (style) {
    case HistoryEntryRowButton::Style::paste:
        return RowButtonInfo::Paste;
    case HistoryEntryRowButton::Style::standard:
        return RowButtonInfo::Standard;
    case HistoryEntryRowButton::Style::open:
        return RowButtonInfo::Open;
    case HistoryEntryRowButton::Style::reveal:
        return RowButtonInfo::Reveal;
    case HistoryEntryRowButton::Style::fileStatus:
        return RowButtonInfo::FileStatus;
    }
    // Reached only by a value outside the enumerators. Without a default label, a compiler can
    // still warn when a new style has no case.
    return RowButtonInfo::NoButton;
}

FileIndicatorInfo::Status viewStatus(HistoryEntryFileStatus status) {
    switch (status) {
    case HistoryEntryFileStatus::downloading:
        return FileIndicatorInfo::Downloading;
    case HistoryEntryFileStatus::available:
        return FileIndicatorInfo::Available;
    case HistoryEntryFileStatus::needsDownload:
        return FileIndicatorInfo::NeedsDownload;
    }
    return FileIndicatorInfo::NoFile;
}

// This is the cache key of fileIndicator(). It covers each field that FileIndicatorInfo copies; a
// newly copied field has to be compared here too, or two differing indicators would share one
// object.
bool sameIndicator(const HistoryEntryFileIndicator& a, const HistoryEntryFileIndicator& b) {
    return a.status == b.status && a.tooltip == b.tooltip && a.symbol == b.symbol &&
           a.isClickable == b.isClickable && a.showsError == b.showsError;
}

// The views read these through pointers; the script engine must never take them over.
template <typename T> T* kept(T* object) {
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

} // namespace

RowButtonInfo::RowButtonInfo(const std::optional<HistoryEntryRowButton>& button, QObject* parent)
    : QObject(parent) {
    // Without a button the member defaults stay: empty texts, NoButton and both flags false. This
    // is how RowButtonList makes its placeholder.
    if (!button)
        return;
    m_action = entry_menu::actionName(button->action);
    m_title = button->title;
    m_symbol = button->symbol;
    m_style = viewStyle(button->style);
    m_guarded = button->isGuarded;
    m_destructive = button->isDestructive;
}

RowButtonList::RowButtonList(const QList<HistoryEntryRowButton>& buttons, QObject* parent)
    : QObject(parent), m_source(buttons), m_none(kept(new RowButtonInfo(std::nullopt, this))) {
    m_buttons.reserve(buttons.size());
    for (const auto& button : buttons)
        m_buttons.append(kept(new RowButtonInfo(button, this)));
}

RowButtonInfo* RowButtonList::at(int position) const {
    // With three buttons, positions 0 to 2 give a button, while -1 and 3 give the placeholder, so
    // a view never has to handle null.
    return position >= 0 && position < m_buttons.size() ? m_buttons[position] : m_none;
}

FileIndicatorInfo::FileIndicatorInfo(const std::optional<HistoryEntryFileIndicator>& indicator,
                                     QObject* parent)
    : QObject(parent) {
    if (!indicator)
        return;
    m_status = viewStatus(indicator->status);
    m_tooltip = indicator->tooltip;
    m_symbol = indicator->symbol;
    m_clickable = indicator->isClickable;
    m_error = indicator->showsError;
}

// These names are fixed identifiers and are not translated. NoFile gives an empty string.
QString FileIndicatorInfo::statusName() const {
    switch (m_status) {
    case Downloading:
        return QStringLiteral("downloading");
    case Available:
        return QStringLiteral("available");
    case NeedsDownload:
        return QStringLiteral("needsDownload");
    case NoFile:
        break;
    }
    return {};
}

RowButtonLists::RowButtonLists(QObject* parent)
    : QObject(parent), m_empty(kept(new RowButtonList({}, this))),
      m_noFile(kept(new FileIndicatorInfo(std::nullopt, this))) {}

RowButtonList* RowButtonLists::list(const QList<HistoryEntryRowButton>& buttons) {
    for (RowButtonList* list : m_lists)
        if (list->buttons() == buttons)
            return list;
    // The vector stores pointers, so its growth moves no list and earlier results stay usable.
    m_lists.push_back(kept(new RowButtonList(buttons, this)));
    return m_lists.back();
}

FileIndicatorInfo* RowButtonLists::fileIndicator(const HistoryEntryFileIndicator& indicator) {
    for (const auto& [known, info] : m_indicators)
        if (sameIndicator(known, indicator))
            return info;
    m_indicators.emplace_back(indicator, kept(new FileIndicatorInfo(indicator, this)));
    return m_indicators.back().second;
}

} // namespace zelko
