#pragma once

#include "history/ClipboardContentKind.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <optional>

namespace zelko {

class UserDefaults;

// The live order after the dragged kind passed over `target`: it takes the target's place,
// after it when moving down, before it when moving up. Unchanged for the same kind.
QList<ClipboardContentKind> movingContentKind(QList<ClipboardContentKind> order, ClipboardContentKind dragged,
                                              ClipboardContentKind target);

// The "Category Filters" card: the order of the five categories, which the popup's filter bar
// shows, and which are favourites (first in the popup). Dragging a row moves it in a live order
// that a drop stores; a drag that ends without a drop goes back to the stored order. Main thread.
class ContentKindFilterSettingsCard final : public QObject {
    Q_OBJECT
    // In display order (favourites first): {kind, title, symbol, color, isVisible, isFavorite,
    // canToggleVisibility, isDragged, statusText, favoriteLabel}
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
public:
    explicit ContentKindFilterSettingsCard(UserDefaults& defaults, QObject* parent = nullptr);

    QList<ClipboardContentKind> order() const { return m_order; }
    QSet<ClipboardContentKind> visibleKinds() const { return m_visible; }
    QList<ClipboardContentKind> displayOrder() const;
    std::optional<ClipboardContentKind> draggedKind() const { return m_dragged; }
    QVariantList rows() const;

    Q_INVOKABLE bool isFilterVisible(const QString& kind) const;
    Q_INVOKABLE bool canToggleVisibility(const QString& kind) const;
    Q_INVOKABLE void setFilterVisible(const QString& kind, bool visible);
    Q_INVOKABLE bool isFavorite(const QString& kind) const;
    Q_INVOKABLE void toggleFavorite(const QString& kind);
    Q_INVOKABLE void resetFilters();

    Q_INVOKABLE void beginDrag(const QString& kind);
    // The pointer of a drag entered the row of `target`.
    Q_INVOKABLE void dragEntered(const QString& target);
    // The drag ended on a row: the live order is stored.
    Q_INVOKABLE void drop();
    // The drag ended anywhere else: the live order goes back to the stored one.
    Q_INVOKABLE void endDragWithoutDrop();

Q_SIGNALS:
    void rowsChanged();

private:
    void loadFilters();
    void persistFilters();
    QString favorites() const;

    UserDefaults& m_defaults;
    QList<ClipboardContentKind> m_order;
    QSet<ClipboardContentKind> m_visible;
    std::optional<ClipboardContentKind> m_dragged;
    bool m_writing = false;
};

} // namespace zelko
