#include "popup/RowButtonList.h"

#include <QQmlEngine>

namespace zelko {

namespace {

QString styleName(HistoryEntryRowButton::Style style) {
    switch (style) {
    case HistoryEntryRowButton::Style::paste:
        return QStringLiteral("paste");
    case HistoryEntryRowButton::Style::standard:
        return QStringLiteral("standard");
    case HistoryEntryRowButton::Style::open:
        return QStringLiteral("open");
    case HistoryEntryRowButton::Style::reveal:
        return QStringLiteral("reveal");
    case HistoryEntryRowButton::Style::fileStatus:
        return QStringLiteral("fileStatus");
    }
    return {};
}

QString statusName(HistoryEntryFileStatus status) {
    switch (status) {
    case HistoryEntryFileStatus::downloading:
        return QStringLiteral("downloading");
    case HistoryEntryFileStatus::available:
        return QStringLiteral("available");
    case HistoryEntryFileStatus::needsDownload:
        return QStringLiteral("needsDownload");
    }
    return {};
}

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
    if (!button)
        return;
    m_action = entry_menu::actionName(button->action);
    m_title = button->title;
    m_symbol = button->symbol;
    m_style = styleName(button->style);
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
    return position >= 0 && position < m_buttons.size() ? m_buttons[position] : m_none;
}

FileIndicatorInfo::FileIndicatorInfo(const std::optional<HistoryEntryFileIndicator>& indicator,
                                     QObject* parent)
    : QObject(parent) {
    if (!indicator)
        return;
    m_status = statusName(indicator->status);
    m_tooltip = indicator->tooltip;
    m_symbol = indicator->symbol;
    m_clickable = indicator->isClickable;
    m_error = indicator->showsError;
}

RowButtonLists::RowButtonLists(QObject* parent)
    : QObject(parent), m_empty(kept(new RowButtonList({}, this))),
      m_noFile(kept(new FileIndicatorInfo(std::nullopt, this))) {}

RowButtonList* RowButtonLists::list(const QList<HistoryEntryRowButton>& buttons) {
    for (RowButtonList* list : m_lists)
        if (list->buttons() == buttons)
            return list;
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
