/*
 * Keeps the order and visibility of the content kinds as a working copy of two defaults keys, and
 * reads the favourites from a third whenever they are needed. Edits change the copy and go through
 * persistFilters(), which writes both keys and loads them back. A drag runs from beginDrag()
 * through dragEntered(), which reorders only the copy, to drop(), which stores it, or
 * endDragWithoutDrop(), which reloads the stored order. Views follow through rowsChanged and read
 * rows() afresh.
 */
#include "settings/ContentKindFilterSettingsCard.h"

#include "foundation/AppLanguageNotifier.h"
#include "foundation/AppLocaleState.h"
#include "platform/UserDefaults.h"
#include "popup/ClipboardItemLifetime.h"
#include "popup/HistoryEntryContextMenu.h"

#include <QVariantMap>

namespace zelko {

namespace {

const QString orderKey = QString::fromLatin1(content_kind::filterOrderKey);
const QString visibleKey = QString::fromLatin1(content_kind::filterVisibleKindsKey);
const QString favoritesKey = QString::fromLatin1(content_kind::favoritesKey);

} // namespace

// For the order A, B, C, D, dragging A onto C calls move(0, 2) and gives B, C, A, D; dragging D
// onto B calls move(3, 1) and gives A, D, B, C. A kind missing from the list leaves the order
// unchanged.
QList<ClipboardContentKind> movingContentKind(QList<ClipboardContentKind> order, ClipboardContentKind dragged,
                                              ClipboardContentKind target) {
    if (dragged == target)
        return order;
    const qsizetype source = order.indexOf(dragged);
    const qsizetype destination = order.indexOf(target);
    if (source < 0 || destination < 0)
        return order;
    // Lands on the target's index either way: after it moving down, before it moving up.
    order.move(source, destination);
    return order;
}

ContentKindFilterSettingsCard::ContentKindFilterSettingsCard(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults) {
    loadFilters();
    // Changes made elsewhere to the order or the visible kinds reload the copy. Favourites are not
    // cached, so a signal is enough for them.
    connect(&defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == orderKey || key == visibleKey) {
            if (!m_writing)
                loadFilters();
        } else if (key == favoritesKey) {
            Q_EMIT rowsChanged();
        }
    });
    // Titles and labels are looked up in rows(), so a new language only needs the views to read
    // the rows again.
    connect(&AppLanguageNotifier::shared(), &AppLanguageNotifier::appLanguageDidChange, this,
            &ContentKindFilterSettingsCard::rowsChanged);
}

// The two lists treat missing kinds differently: the order has them appended, while in the visible
// list a missing kind is a hidden one.
void ContentKindFilterSettingsCard::loadFilters() {
    // An absent key reads as the empty text.
    m_order = content_kind::parseList(m_defaults.stringValue(orderKey).value_or(QString()),
                                      content_kind::MissingKinds::appended);
    auto visible = content_kind::parseList(m_defaults.stringValue(visibleKey).value_or(QString()),
                                           content_kind::MissingKinds::left);
    // No readable visible kind means all are shown. At least one is thus visible after a load,
    // which setFilterVisible() then preserves.
    if (visible.isEmpty())
        visible = content_kind::allCases();
    m_visible = QSet<ClipboardContentKind>(visible.begin(), visible.end());
    Q_EMIT rowsChanged();
}

// The visible kinds are written in the card's order, not the set's, which has no defined order.
// While m_writing is set the change handler does not reload; otherwise a reload between the two
// writes would pair the new order with the old visible kinds.
void ContentKindFilterSettingsCard::persistFilters() {
    QList<ClipboardContentKind> visible;
    for (const auto kind : std::as_const(m_order))
        if (m_visible.contains(kind))
            visible.append(kind);
    // Both keys are written before the card reloads from them.
    m_writing = true;
    m_defaults.setString(orderKey, content_kind::joinedRawValues(m_order));
    m_defaults.setString(visibleKey, content_kind::joinedRawValues(visible));
    m_writing = false;
    // Makes up for the reloads skipped above and emits rowsChanged, so callers need not signal.
    loadFilters();
}

QString ContentKindFilterSettingsCard::favorites() const {
    return m_defaults.stringValue(favoritesKey).value_or(QString());
}

// Favourites come first only in the returned list; m_order keeps the user's own order, to which a
// kind returns when it is no longer a favourite.
QList<ClipboardContentKind> ContentKindFilterSettingsCard::displayOrder() const {
    return content_kind::favoritesFirst(m_order, favorites());
}

QVariantList ContentKindFilterSettingsCard::rows() const {
    QVariantList list;
    for (const auto kind : displayOrder()) {
        const QString raw = content_kind::rawValue(kind);
        const bool favorite = isFavorite(raw);
        const bool visible = m_visible.contains(kind);
        list.append(QVariantMap{
            {QStringLiteral("kind"), raw},
            {QStringLiteral("title"), content_kind::title(kind)},
            {QStringLiteral("symbol"), entry_menu::kindSymbol(kind)},
            {QStringLiteral("color"), content_kind::accentColor(kind)},
            {QStringLiteral("isVisible"), visible},
            {QStringLiteral("isFavorite"), favorite},
            {QStringLiteral("canToggleVisibility"), canToggleVisibility(raw)},
            {QStringLiteral("isDragged"), m_dragged == kind},
            {QStringLiteral("statusText"),
             appLocalizedString(visible ? QStringLiteral("Visible") : QStringLiteral("Hidden"))},
            {QStringLiteral("favoriteLabel"),
             appLocalizedString(favorite ? QStringLiteral("Remove from Favorites")
                                         : QStringLiteral("Add to Favorites"))},
        });
    }
    return list;
}

bool ContentKindFilterSettingsCard::isFilterVisible(const QString& raw) const {
    const auto kind = content_kind::fromRawValue(raw);
    return kind && m_visible.contains(*kind);
}

// False only for the last visible kind, which must not be hidden. A hidden kind can always be
// switched on.
bool ContentKindFilterSettingsCard::canToggleVisibility(const QString& raw) const {
    return !(isFilterVisible(raw) && m_visible.size() == 1);
}

// Unknown kinds and requests that change nothing return before any write. Hiding needs two visible
// kinds: with two shown one can go, with one shown the call is ignored.
void ContentKindFilterSettingsCard::setFilterVisible(const QString& raw, bool visible) {
    const auto kind = content_kind::fromRawValue(raw);
    if (!kind)
        return;
    if (visible) {
        if (m_visible.contains(*kind))
            return;
        m_visible.insert(*kind);
    } else {
        if (!m_visible.contains(*kind) || m_visible.size() < 2)
            return;
        m_visible.remove(*kind);
    }
    persistFilters();
}

// Compares whole items of the comma-separated text, so part of an item does not match.
bool ContentKindFilterSettingsCard::isFavorite(const QString& raw) const {
    return commaSeparatedItems(favorites()).contains(raw);
}

// Emits nothing itself: the change handler for the favourites key signals the rows.
void ContentKindFilterSettingsCard::toggleFavorite(const QString& raw) {
    if (!content_kind::fromRawValue(raw))
        return;
    m_defaults.setString(favoritesKey, togglingCommaSeparatedItem(raw, favorites()));
}

// Restores the default order and shows every kind; the favourites stay as they are.
void ContentKindFilterSettingsCard::resetFilters() {
    m_order = content_kind::allCases();
    m_visible = QSet<ClipboardContentKind>(m_order.begin(), m_order.end());
    persistFilters();
}

// An unknown kind leaves no drag active, and dragEntered() and drop() then do nothing.
void ContentKindFilterSettingsCard::beginDrag(const QString& raw) {
    m_dragged = content_kind::fromRawValue(raw);
    Q_EMIT rowsChanged();
}

// Moves the kind within m_order rather than the display order, and stores nothing yet. Each row
// entered moves it again from where the last one left it.
void ContentKindFilterSettingsCard::dragEntered(const QString& target) {
    const auto kind = content_kind::fromRawValue(target);
    if (!m_dragged || !kind || *kind == *m_dragged)
        return;
    const auto moved = movingContentKind(m_order, *m_dragged, *kind);
    if (moved == m_order)
        return;
    m_order = moved;
    Q_EMIT rowsChanged();
}

void ContentKindFilterSettingsCard::drop() {
    if (!m_dragged)
        return;
    // Cleared before storing, so the rows signalled by the reload no longer mark a dragged one.
    m_dragged.reset();
    persistFilters();
}

// After a drop no drag is active, so a late call here returns early. Otherwise the reload replaces
// the live order with the stored one.
void ContentKindFilterSettingsCard::endDragWithoutDrop() {
    if (!m_dragged)
        return;
    m_dragged.reset();
    loadFilters();
}

} // namespace zelko
