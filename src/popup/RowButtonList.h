#pragma once

#include "popup/HistoryEntryRowActions.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <optional>
#include <vector>

namespace zelko {

// One button of a card's action row as the view reads it.
class RowButtonInfo final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A card's buttons come from its row.")
    Q_PROPERTY(QString action READ action CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(Style style READ style CONSTANT)
    Q_PROPERTY(bool guarded READ guarded CONSTANT)
    Q_PROPERTY(bool destructive READ destructive CONSTANT)
public:
    // NoButton past the end of a card's buttons.
    enum Style { NoButton, Paste, Standard, Open, Reveal, FileStatus };
    Q_ENUM(Style)

    RowButtonInfo(const std::optional<HistoryEntryRowButton>& button, QObject* parent);

    QString action() const { return m_action; }
    QString title() const { return m_title; }
    QString symbol() const { return m_symbol; }
    Style style() const { return m_style; }
    bool guarded() const { return m_guarded; }
    bool destructive() const { return m_destructive; }

private:
    QString m_action;
    QString m_title;
    QString m_symbol;
    Style m_style = NoButton;
    bool m_guarded = false;
    bool m_destructive = false;
};

// The buttons of a card in their order. Every card with the same buttons gets the same list, so a
// row that a view hands to another entry takes a pointer instead of new script objects.
class RowButtonList final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)
public:
    RowButtonList(const QList<HistoryEntryRowButton>& buttons, QObject* parent);

    int count() const { return int(m_buttons.size()); }
    // The button at `position`; past the end, one without action or look.
    Q_INVOKABLE zelko::RowButtonInfo* at(int position) const;
    const QList<HistoryEntryRowButton>& buttons() const { return m_source; }

private:
    QList<HistoryEntryRowButton> m_source;
    QList<RowButtonInfo*> m_buttons;
    RowButtonInfo* m_none;
};

// Where a file entry's file is, as the view reads it.
class FileIndicatorInfo final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A card's file indicator comes from its row.")
    Q_PROPERTY(Status status READ status CONSTANT)
    // The state's name ("downloading", "available", "needsDownload"), which names the indicator.
    Q_PROPERTY(QString statusName READ statusName CONSTANT)
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(bool clickable READ clickable CONSTANT)
    Q_PROPERTY(bool error READ error CONSTANT)
public:
    // NoFile for entries without a file.
    enum Status { NoFile, Downloading, Available, NeedsDownload };
    Q_ENUM(Status)

    FileIndicatorInfo(const std::optional<HistoryEntryFileIndicator>& indicator, QObject* parent);

    Status status() const { return m_status; }
    QString statusName() const;
    QString tooltip() const { return m_tooltip; }
    QString symbol() const { return m_symbol; }
    bool clickable() const { return m_clickable; }
    bool error() const { return m_error; }

private:
    Status m_status = NoFile;
    QString m_tooltip;
    QString m_symbol;
    bool m_clickable = false;
    bool m_error = false;
};

// The lists and file indicators the cards of one view share, made when first asked for. They live
// as long as the cache (the views hold their pointers), and there are few: one per set of buttons
// and language, one per file state and download error.
class RowButtonLists final : public QObject {
    Q_OBJECT
public:
    explicit RowButtonLists(QObject* parent = nullptr);

    RowButtonList* list(const QList<HistoryEntryRowButton>& buttons);
    RowButtonList* empty() const { return m_empty; }
    FileIndicatorInfo* fileIndicator(const HistoryEntryFileIndicator& indicator);
    FileIndicatorInfo* noFileIndicator() const { return m_noFile; }

private:
    std::vector<RowButtonList*> m_lists;
    std::vector<std::pair<HistoryEntryFileIndicator, FileIndicatorInfo*>> m_indicators;
    RowButtonList* m_empty;
    FileIndicatorInfo* m_noFile;
};

} // namespace zelko
