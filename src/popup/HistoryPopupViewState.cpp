#include "popup/HistoryPopupViewState.h"

#include "capture/ClipboardViewModel.h"
#include "capture/EntryEdits.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"
#include "foundation/Scheduler.h"
#include "foundation/ZelkoBrandPalette.h"
#include "history/FileContentType.h"
#include "platform/ScreenList.h"
#include "platform/UserDefaults.h"
#include "popup/ClipboardItemLifetime.h"
#include "popup/HistoryEntryContextMenu.h"
#include "popup/HistoryEntryRowActions.h"
#include "popup/HistoryPopupCloudBadge.h"
#include "popup/HistoryPopupImageProvider.h"
#include "popup/HistoryPopupPresentationMode.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/MultiPasteCoordinating.h"
#include "popup/PopupAlertOverlay.h"
#include "popup/PopupAlertPresenter.h"
#include "popup/PopupBannerList.h"
#include "popup/PopupCloudState.h"
#include "popup/PopupCommandKeyHints.h"
#include "popup/PopupMenuLine.h"

#include <algorithm>

namespace zelko {

namespace {

std::optional<QUuid> uuid(const QString& text) {
    const QUuid id = QUuid::fromString(text);
    return id.isNull() ? std::nullopt : std::optional<QUuid>(id);
}

HistoryPopupViewState::BadgeTone viewTone(HistoryPopupCloudBadge::Tone tone) {
    switch (tone) {
    case HistoryPopupCloudBadge::Tone::accent:
        return HistoryPopupViewState::AccentTone;
    case HistoryPopupCloudBadge::Tone::secondary:
        break;
    case HistoryPopupCloudBadge::Tone::orange:
        return HistoryPopupViewState::OrangeTone;
    case HistoryPopupCloudBadge::Tone::primary:
        return HistoryPopupViewState::PrimaryTone;
    case HistoryPopupCloudBadge::Tone::red:
        return HistoryPopupViewState::RedTone;
    }
    return HistoryPopupViewState::SecondaryTone;
}

HistoryPopupViewState::Mode viewMode(HistoryPopupPresentationMode mode) {
    switch (mode) {
    case HistoryPopupPresentationMode::standard:
        break;
    case HistoryPopupPresentationMode::fieldSense:
        return HistoryPopupViewState::FieldSenseMode;
    case HistoryPopupPresentationMode::smartPaste:
        return HistoryPopupViewState::SmartPasteMode;
    case HistoryPopupPresentationMode::floatingPaste:
        return HistoryPopupViewState::FloatingPasteMode;
    }
    return HistoryPopupViewState::StandardMode;
}

} // namespace

HistoryPopupViewState::HistoryPopupViewState(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(dependencies) {
    const HistoryPopupRowModel::Dependencies rowDeps{.history = m_deps.history,
                                                     .popup = m_deps.popup,
                                                     .scheduler = m_deps.scheduler,
                                                     .cloud = m_deps.cloud};
    m_rows = std::make_unique<HistoryPopupRowModel>(rowDeps);
    m_floatingRows = std::make_unique<HistoryPopupRowModel>(rowDeps);
    m_rows->setBodyLineLimit(lineLimit());
    m_floatingRows->setBodyLineLimit(floatingLineLimit);

    ClipboardViewModel& history = m_deps.history;
    HistoryPopupViewModel& popup = m_deps.popup;
    // The regular groups are published last of a refresh.
    connect(&history, &ClipboardViewModel::regularGroupsChanged, this, [this] {
        rebuildRows();
        Q_EMIT rowsChanged();
    });
    connect(&history, &ClipboardViewModel::entriesChanged, this, [this] {
        rebuildFloatingRows();
        Q_EMIT itemCountChanged();
    });
    connect(&history.selection(), &ClipboardSelectionModel::selectedEntryIDsAssigned, this, [this] {
        m_rows->refreshSelection();
        m_floatingRows->refreshSelection();
        if (m_followsKeyboardSelection)
            scrollToFocusedEntry(true);
    });
    connect(&history, &ClipboardViewModel::queryChanged, this, [this] {
        // Another search shows its list from the top.
        m_wantedEntries = rowPageEntries;
        if (m_deps.popup.isVisible())
            setBuildsAhead(false);
        Q_EMIT queryChanged();
        // The marks follow the search; the list's cards once the rows for the new text are there
        // (they follow at once when the text changed), not before on rows about to go.
        if (m_deps.history.query() == m_cardsQuery) {
            m_rows->refreshSearchMarks();
        } else {
            m_cardsAwaitRows = true;
        }
        m_floatingRows->refreshSearchMarks();
        m_deps.popup.reportInteraction();
        m_deps.popup.reportMeaningfulInteraction();
    });
    connect(&history, &ClipboardViewModel::selectedContentKindsChanged, this, [this] {
        m_wantedEntries = rowPageEntries;
        Q_EMIT filterChipsChanged();
    });
    connect(&history.toast(), &ClipboardToast::messageChanged, this, &HistoryPopupViewState::toastChanged);
    connect(&history, &ClipboardViewModel::interactionResetCountChanged, this, [this] {
        setRowState([this] {
            m_hoveredEntryID.reset();
            m_hoverInteractionsEnabled = false;
            m_suppressedRowTapEntryID.reset();
            m_pointerWatchArmed = true;
            m_pointerRestingAt.reset();
        });
        ++m_listRenderID;
        Q_EMIT listRenderIDChanged();
    });

    connect(&popup, &HistoryPopupViewModel::isVisibleChanged, this,
            [this] { handleVisibilityChange(m_deps.popup.isVisible()); });
    connect(&popup, &HistoryPopupViewModel::presentationModeChanged, this, [this] {
        rebuildStaleRows();
        Q_EMIT presentationModeChanged();
        rebuildFloatingRows();
    });
    connect(&popup, &HistoryPopupViewModel::keyboardNavigationRevisionChanged, this, [this] {
        setRowState([this] { m_followsKeyboardSelection = true; });
        scrollToFocusedEntry(true);
    });
    connect(&popup, &HistoryPopupViewModel::smartPasteStateChanged, this, [this] {
        Q_EMIT smartPasteChanged();
        m_rows->refreshAllCards();
    });
    connect(&popup, &HistoryPopupViewModel::floatingPasteEntriesChanged, this,
            &HistoryPopupViewState::rebuildFloatingRows);
    connect(&popup, &HistoryPopupViewModel::displayedPanelSizeChanged, this,
            &HistoryPopupViewState::rebuildFloatingRows);
    connect(&popup, &HistoryPopupViewModel::isPresentingTransientModalChanged, this,
            &HistoryPopupViewState::modalChanged);
    connect(&popup.commandKeyHints(), &PopupCommandKeyHints::isVisibleChanged, this,
            &HistoryPopupViewState::numberHintsChanged);

    connect(&m_deps.defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QLatin1String(content_kind::filterOrderKey) ||
            key == QLatin1String(content_kind::filterVisibleKindsKey)) {
            sanitizeContentKindSelection();
            Q_EMIT filterChipsChanged();
        } else if (key == QLatin1String(content_kind::favoritesKey)) {
            Q_EMIT filterChipsChanged();
        } else if (key == showsTimestampKey || key == showsSourceAppKey || key == showsCategoryIconKey ||
                   key == lineLimitKey) {
            m_rows->setBodyLineLimit(lineLimit());
            Q_EMIT cardSettingsChanged();
        }
    });
    if (m_deps.cloud) {
        connect(m_deps.cloud, &PopupCloudState::stateChanged, this,
                &HistoryPopupViewState::cloudBadgeChanged);
        connect(m_deps.cloud, &PopupCloudState::downloadsChanged, this, [this] {
            m_rows->refreshFiles();
            m_floatingRows->refreshFiles();
        });
    }
    m_rows->setMoreRows([this] { return !m_rowsCoverAll; },
                        [this] {
                            if (extendRows())
                                Q_EMIT rowsChanged();
                        });
    if (auto* overlay = dynamic_cast<PopupAlertOverlay*>(&m_deps.alerts)) {
        // The alert takes the keys while it shows, as a menu does: Esc and Return answer it.
        connect(overlay, &PopupAlertOverlay::changed, this, [this, overlay] {
            m_deps.popup.setShowingMenu(overlay->isShown());
            if (!overlay->isShown())
                returnKeysToSearch();
        });
    }
    rebuildRows();
    rebuildFloatingRows();
}

HistoryPopupViewState::~HistoryPopupViewState() {
    *m_alive = false;
    if (m_rowTapLift)
        m_deps.scheduler.cancel(*m_rowTapLift);
    if (m_searchPreparation)
        m_deps.scheduler.cancel(*m_searchPreparation);
    if (m_typingRest)
        m_deps.scheduler.cancel(*m_typingRest);
}

QObject* HistoryPopupViewState::alertOverlayObject() const {
    return dynamic_cast<PopupAlertOverlay*>(&m_deps.alerts);
}

QObject* HistoryPopupViewState::bannersObject() {
    if (m_deps.banners)
        return m_deps.banners;
    if (!m_noBanners)
        m_noBanners = std::make_unique<PopupBannerList>();
    return m_noBanners.get();
}

QString HistoryPopupViewState::idText(const std::optional<QUuid>& id) {
    return id ? id->toString(QUuid::WithoutBraces) : QString();
}

// MARK: Rows

void HistoryPopupViewState::rebuildRows() {
    // Floating Paste shows a few cards of its own: the list, which reads the groups of the whole
    // history, waits for a showing that has it, so that a copy into a long history is not held
    // up by them.
    if (m_deps.popup.presentationMode() == HistoryPopupPresentationMode::floatingPaste) {
        m_rowsStale = true;
        return;
    }
    m_rowsStale = false;
    // Rows for the first screens only: the groups are formed from the top as far as the list
    // shows, and a keystroke builds and compares only those rows.
    const ClipboardViewModel& history = m_deps.history;
    history.formGroupsCovering(m_wantedEntries);
    const GroupsTaken shown = takeFormedGroups({0, 0}, 0);
    m_shownEntries = shown.covered;
    m_shownGroups = {shown.groups[0].size(), shown.groups[1].size()};
    m_rowsCoverAll = shown.all && history.hasFormedGroups();
    m_rows->setRows(popup_view::listRows(shown.groups[0], shown.groups[1]));
    m_cardsQuery = history.query();
    if (m_cardsAwaitRows) {
        m_cardsAwaitRows = false;
        m_rows->refreshSearchMarks();
    }
}

bool HistoryPopupViewState::rowsCanGrow() const {
    return !m_rowsCoverAll && !m_rowsStale &&
           m_deps.popup.presentationMode() != HistoryPopupPresentationMode::floatingPaste;
}

void HistoryPopupViewState::growRows() {
    const ClipboardViewModel& history = m_deps.history;
    history.formGroupsCovering(m_wantedEntries);
    const QList<ClipboardEntryGroup>* formed[2] = {&history.formedPinnedGroups(),
                                                   &history.formedRegularGroups()};
    const QList<popup_view::ListRow>& built = m_rows->rows();
    // The rows shown must be those of the groups counted as shown; rows of another search, or of
    // groups formed anew, are built again whole.
    const auto shownGroupsHold = [&] {
        for (const int section : {0, 1})
            if (m_shownGroups[section] > formed[section]->size())
                return false;
        const qsizetype lastSection = m_shownGroups[1] > 0 ? 1 : 0;
        if (m_shownGroups[lastSection] == 0)
            return built.isEmpty();
        return !built.isEmpty() &&
               built.last().groupID == formed[lastSection]->at(m_shownGroups[lastSection] - 1).id;
    };
    if (history.query() != m_cardsQuery || m_cardsAwaitRows || !shownGroupsHold()) {
        rebuildRows();
        return;
    }
    // The groups past those shown, with the last shown group of each section before them: the
    // rows of those last groups (and their section headers) start the list built for both, and
    // what follows them is what the whole list would have there.
    QList<ClipboardEntryGroup> before[2];
    for (const int section : {0, 1}) {
        if (m_shownGroups[section] > 0)
            before[section].append(formed[section]->at(m_shownGroups[section] - 1));
    }
    const GroupsTaken after = takeFormedGroups(m_shownGroups, m_shownEntries);
    const qsizetype known = popup_view::listRows(before[0], before[1]).size();
    QList<popup_view::ListRow> added =
        popup_view::listRows(before[0] + after.groups[0], before[1] + after.groups[1]);
    added.remove(0, known);
    if (!m_rows->appendRows(std::move(added)))
        return;
    m_shownEntries = after.covered;
    m_shownGroups[0] += after.groups[0].size();
    m_shownGroups[1] += after.groups[1].size();
    m_rowsCoverAll = after.all && history.hasFormedGroups();
}

HistoryPopupViewState::GroupsTaken HistoryPopupViewState::takeFormedGroups(std::array<qsizetype, 2> from,
                                                                           qsizetype covered) const {
    // Groups formed further for another reader still wait for the view.
    const ClipboardViewModel& history = m_deps.history;
    GroupsTaken taken{{}, covered, true};
    for (const int section : {0, 1}) {
        const QList<ClipboardEntryGroup>& groups =
            section == 0 ? history.formedPinnedGroups() : history.formedRegularGroups();
        for (qsizetype i = from[section]; i < groups.size(); ++i) {
            if (taken.covered >= m_wantedEntries) {
                taken.all = false;
                break;
            }
            taken.groups[section].append(groups[i]);
            taken.covered += groups[i].entries.size();
        }
    }
    return taken;
}

bool HistoryPopupViewState::extendRows() {
    if (!rowsCanGrow())
        return false;
    m_wantedEntries = std::max(m_wantedEntries, m_shownEntries) + rowPageEntries;
    growRows();
    return true;
}

bool HistoryPopupViewState::extendRowsTo(const QUuid& id) {
    if (!rowsCanGrow())
        return false;
    const QList<ClipboardEntry> displayed = m_deps.history.displayedEntries();
    const auto found = std::find_if(displayed.cbegin(), displayed.cend(),
                                    [&id](const ClipboardEntry& entry) { return entry.id() == id; });
    if (found == displayed.cend())
        return false;
    m_wantedEntries = std::max(m_wantedEntries, qsizetype(found - displayed.cbegin()) + 1 + rowPageEntries);
    growRows();
    return true;
}

void HistoryPopupViewState::noteRowsBuiltAhead() {
    // While a search is typed the list builds nothing ahead. A list that was just hidden goes on
    // building, and counts: the next showing has its rows.
    if (!m_buildsExtraRows || !m_buildsAhead || m_rows->count() == 0 ||
        m_deps.popup.presentationMode() == HistoryPopupPresentationMode::floatingPaste)
        return;
    m_buildsExtraRows = false;
    Q_EMIT buildsExtraRowsChanged();
}

void HistoryPopupViewState::rebuildStaleRows() {
    if (!m_rowsStale || m_deps.popup.presentationMode() == HistoryPopupPresentationMode::floatingPaste)
        return;
    rebuildRows();
    Q_EMIT rowsChanged();
}

void HistoryPopupViewState::rebuildFloatingRows() {
    if (m_deps.popup.presentationMode() != HistoryPopupPresentationMode::floatingPaste) {
        if (m_floatingRows->count() > 0)
            m_floatingRows->setRows({});
        return;
    }
    const auto preference = popup_preferences::sizePreference(HistoryPopupPresentationMode::floatingPaste);
    const QSizeF stored{popup_preferences::storedPopupDimension(m_deps.defaults, preference.widthKey,
                                                                preference.defaultSize.width(),
                                                                preference.minSize.width()),
                        popup_preferences::storedPopupDimension(m_deps.defaults, preference.heightKey,
                                                                preference.defaultSize.height(),
                                                                preference.minSize.height())};
    const QList<ClipboardEntry> entries = popup_view::floatingPasteEntries(
        m_deps.history.entries(), m_deps.popup.floatingPasteEntryID(), m_deps.popup.floatingPasteEntryIDs(),
        stored, m_deps.popup.displayedPanelSize().height());
    QList<popup_view::ListRow> rows;
    for (const auto& entry : entries)
        rows.append(
            {popup_view::ListRow::Type::entry, {}, {}, {}, entry.id(), 1, true, entry.isPinned(), entry});
    m_floatingRows->setRows(rows);
}

std::optional<ClipboardEntry> HistoryPopupViewState::liveEntry(const QUuid& id) const {
    for (const auto& entry : m_deps.history.entries())
        if (entry.id() == id)
            return entry.isDeleted() ? std::nullopt : std::optional<ClipboardEntry>(entry);
    return std::nullopt;
}

void HistoryPopupViewState::setRowState(const std::function<void()>& change) {
    change();
    Q_EMIT rowStateChanged();
}

void HistoryPopupViewState::rowTapped(const QString& entryID, bool extend, bool toggle) {
    const auto id = uuid(entryID);
    if (!id)
        return;
    if (m_suppressedRowTapEntryID == id) {
        setRowState([this] { m_suppressedRowTapEntryID.reset(); });
        return;
    }
    const auto entry = liveEntry(*id);
    if (!entry)
        return;
    if (extend || toggle) {
        Qt::KeyboardModifiers modifiers;
        if (extend)
            modifiers |= Qt::ShiftModifier;
        if (toggle)
            modifiers |= Qt::ControlModifier;
        m_deps.history.selection().selectEntry(*id, modifiers);
        if (m_deps.history.selection().orderedSelectedEntries().size() >= 2)
            m_deps.popup.focusFloatingPastePanel();
        return;
    }
    if (entry->isFileEntry() && !m_deps.history.fileURL(*entry)) {
        startPasteAfterDownload(*entry);
        return;
    }
    pasteFromRow(*entry, false);
}

void HistoryPopupViewState::rowHoverChanged(const QString& entryID, bool hovering) {
    const auto id = uuid(entryID);
    if (!id)
        return;
    if (hovering)
        m_deps.popup.handlePointerInteraction();
    if (m_hoverSuppressedEntryID == id) {
        if (!hovering)
            setRowState([this] { m_hoverSuppressedEntryID.reset(); });
        return;
    }
    if (!m_hoverInteractionsEnabled)
        return;
    if (hovering)
        setRowState([this, id] { m_hoveredEntryID = id; });
    else if (m_hoveredEntryID == id)
        setRowState([this] { m_hoveredEntryID.reset(); });
}

void HistoryPopupViewState::pointerMoved(double x, double y) {
    if (!m_pointerWatchArmed)
        return;
    const QPointF point(x, y);
    // The first report only tells where a resting pointer is; hover starts when it really moves.
    if (!m_pointerRestingAt) {
        m_pointerRestingAt = point;
        return;
    }
    if (*m_pointerRestingAt == point)
        return;
    m_pointerWatchArmed = false;
    m_pointerRestingAt.reset();
    setRowState([this] { m_hoverInteractionsEnabled = true; });
}

void HistoryPopupViewState::performGuarded(const QUuid& id, const std::function<void()>& action) {
    setRowState([this, id] {
        m_suppressedRowTapEntryID = id;
        m_hoverSuppressedEntryID = id;
        m_hoveredEntryID.reset();
    });
    m_deps.history.selection().clearSelection();
    action();
    if (m_rowTapLift)
        m_deps.scheduler.cancel(*m_rowTapLift);
    std::weak_ptr<bool> alive = m_alive;
    m_rowTapLift = m_deps.scheduler.schedule(rowTapSuppression, [this, alive] {
        if (alive.expired())
            return;
        m_rowTapLift.reset();
        setRowState([this] { m_suppressedRowTapEntryID.reset(); });
    });
}

void HistoryPopupViewState::rowAction(const QString& entryID, const QString& actionName) {
    const auto id = uuid(entryID);
    const auto action = entry_menu::actionFromName(actionName);
    if (!id || !action)
        return;
    const auto entry = liveEntry(*id);
    if (!entry)
        return;
    ClipboardViewModel& history = m_deps.history;
    switch (*action) {
    case HistoryEntryAction::download:
        if (m_deps.cloud)
            m_deps.cloud->downloadFile(*id);
        return;
    case HistoryEntryAction::paste:
        pasteFromRow(*entry, false);
        return;
    case HistoryEntryAction::pastePlainText:
        pasteFromRow(*entry, true);
        return;
    case HistoryEntryAction::copy:
        copyFromRow(*entry);
        return;
    case HistoryEntryAction::open:
        performGuarded(*id, [this, entry] { m_deps.popup.openEntry(*entry, m_deps.history); });
        return;
    case HistoryEntryAction::revealInFinder:
        performGuarded(*id, [this, entry] { revealFromRow(*entry); });
        return;
    case HistoryEntryAction::editText:
        beginEntryEditing(entryID);
        return;
    case HistoryEntryAction::togglePin:
        performGuarded(*id, [&history, id] { history.togglePin(*id); });
        return;
    case HistoryEntryAction::remove:
        history.deleteEntry(*entry);
        return;
    case HistoryEntryAction::setCategory:
    case HistoryEntryAction::setLifetime:
        return; // they carry a choice: setEntryCategory, setEntryLifetime
    }
}

void HistoryPopupViewState::setEntryCategory(const QString& entryID, const QString& kindRawValue) {
    const auto id = uuid(entryID);
    const auto kind = content_kind::fromRawValue(kindRawValue);
    if (id && kind && *kind != ClipboardContentKind::files)
        m_deps.history.setContentKind(*kind, *id);
}

void HistoryPopupViewState::setEntryLifetime(const QString& entryID, int lifetimeIndex) {
    const auto id = uuid(entryID);
    if (!id)
        return;
    const auto& lifetimes = item_lifetime::allCases();
    if (lifetimeIndex < 0)
        m_deps.history.setExpiration(*id, std::nullopt);
    else if (lifetimeIndex < lifetimes.size())
        m_deps.history.setExpiration(*id, item_lifetime::seconds(lifetimes[lifetimeIndex]));
}

QVariantList HistoryPopupViewState::contextMenu(const QString& entryID) {
    const auto id = uuid(entryID);
    const auto entry = id ? liveEntry(*id) : std::nullopt;
    if (!entry)
        return {};
    ClipboardViewModel& history = m_deps.history;
    const ClipboardContentKind kind = history.contentKind(*entry);
    HistoryEntryMenuInput input;
    input.isFileEntry = entry->isFileEntry();
    input.isPinned = entry->isPinned();
    input.hasExpiry = entry->expiresAt().has_value();
    input.contentKind = kind;
    input.needsDownload = entry->isFileEntry() && !history.fileURL(*entry);
    input.canEditText = EntryEdits::canEditText(*entry);
    input.canChangeCategory = EntryEdits::canChangeContentKind(*entry);
    const QVariantMap separator{{QStringLiteral("type"), PopupMenuLine::Separator}};
    const auto submenu = [](const QString& name, const QString& title, const QVariantList& lines) {
        return QVariantMap{{QStringLiteral("type"), PopupMenuLine::Submenu},
                           {QStringLiteral("submenu"), name},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("lines"), lines}};
    };
    QVariantList menu;
    for (const auto& item : entry_menu::items(input)) {
        switch (item.type) {
        case HistoryEntryMenuItem::Type::action:
            menu.append(QVariantMap{{QStringLiteral("type"), PopupMenuLine::Action},
                                    {QStringLiteral("action"), entry_menu::actionName(item.action)},
                                    {QStringLiteral("title"), item.title},
                                    {QStringLiteral("destructive"), item.isDestructive}});
            break;
        case HistoryEntryMenuItem::Type::separator:
            menu.append(separator);
            break;
        case HistoryEntryMenuItem::Type::categoryMenu: {
            QVariantList lines;
            for (const auto& choice : entry_menu::categoryChoices(kind))
                lines.append(QVariantMap{{QStringLiteral("type"), PopupMenuLine::Choice},
                                         {QStringLiteral("kindMenu"), true},
                                         {QStringLiteral("value"), content_kind::rawValue(choice.kind)},
                                         {QStringLiteral("title"), choice.title},
                                         {QStringLiteral("symbol"), choice.symbol},
                                         {QStringLiteral("checked"), choice.isCurrent}});
            menu.append(submenu(QStringLiteral("category"), item.title, lines));
            break;
        }
        case HistoryEntryMenuItem::Type::lifetimeMenu: {
            const auto& lifetimes = item_lifetime::allCases();
            QVariantList lines;
            for (const auto& choice : item_lifetime::menuItems(input.hasExpiry))
                lines.append(
                    choice.isSeparator
                        ? separator
                        : QVariantMap{{QStringLiteral("type"), PopupMenuLine::Choice},
                                      {QStringLiteral("kindMenu"), false},
                                      {QStringLiteral("value"),
                                       choice.lifetime ? int(lifetimes.indexOf(*choice.lifetime)) : -1},
                                      {QStringLiteral("title"), choice.title}});
            menu.append(submenu(QStringLiteral("lifetime"), item.title, lines));
            break;
        }
        }
    }
    return menu;
}

QString HistoryPopupViewState::expandedImagePreviewSource() const {
    if (!m_expandedImagePreviewEntryID)
        return {};
    const auto entry = liveEntry(*m_expandedImagePreviewEntryID);
    const auto file = entry ? m_deps.history.fileURL(*entry) : std::nullopt;
    return file ? HistoryPopupImageProvider::source(file->toLocalFile(), popoverThumbnailPixelSize)
                : QString();
}

QVariantMap HistoryPopupViewState::expandedImagePreviewTexts() const {
    const auto entry =
        m_expandedImagePreviewEntryID ? liveEntry(*m_expandedImagePreviewEntryID) : std::nullopt;
    if (!entry)
        return {};
    const ClipboardEntryPreview preview = m_deps.history.entryPreview(*entry);
    return {{QStringLiteral("title"), preview.title},
            {QStringLiteral("body"), preview.body.value_or(QString())}};
}

void HistoryPopupViewState::setImagePreviewOpen(const QString& entryID, bool open) {
    const auto id = uuid(entryID);
    if (!id)
        return;
    if (open) {
        notifyInteraction();
        setRowState([this, id] { m_expandedImagePreviewEntryID = id; });
    } else if (m_expandedImagePreviewEntryID == id) {
        setRowState([this] { m_expandedImagePreviewEntryID.reset(); });
    }
}

QVariantMap HistoryPopupViewState::cardShadow(bool isSelected, bool isHovered) const {
    const auto shadow =
        popup_view::cardShadow(m_deps.history.filteredEntries().size(), isSelected, isHovered);
    return {{QStringLiteral("opacity"), shadow.opacity},
            {QStringLiteral("radius"), shadow.radius},
            {QStringLiteral("offsetY"), shadow.offsetY}};
}

QString HistoryPopupViewState::kindSymbol(const QString& kindRawValue) const {
    const auto kind = content_kind::fromRawValue(kindRawValue);
    return entry_menu::kindSymbol(kind.value_or(ClipboardContentKind::text));
}

QVariantList HistoryPopupViewState::brandGradient(const QString& intensity, bool dark) const {
    return ZelkoBrandPalette(dark).gradient(intensity, dark);
}

QString HistoryPopupViewState::clipboardText() const {
    return m_deps.history.clipboardText().value_or(QString());
}

QString HistoryPopupViewState::text(const QString& englishKey, int) const {
    return appLocalizedString(englishKey);
}

void HistoryPopupViewState::setMenuOpen(bool open) {
    m_deps.popup.setShowingMenu(open);
}

QString HistoryPopupViewState::pluralText(const QString& englishKey, int count, int) const {
    return appLocalizedPlural(englishKey, count);
}

double HistoryPopupViewState::leadingColumnWidth(bool isPinned, bool isImage) const {
    return popup_view::cardLeadingColumnWidth(showsCategoryIcon(), isPinned, isImage).value_or(0);
}

// MARK: Row actions

void HistoryPopupViewState::pasteFromRow(const ClipboardEntry& entry, bool plainText) {
    // A paste the user starts now replaces a paste still waiting for its download.
    cancelPasteAfterDownload();
    if (!m_deps.history.selection().selectedEntryIDs().contains(entry.id()))
        m_deps.history.selection().selectEntry(entry.id());
    m_deps.popup.pasteEntry(entry, m_deps.history, plainText ? PasteMode::plainText : PasteMode::standard);
}

void HistoryPopupViewState::copyFromRow(const ClipboardEntry& entry) {
    const QList<ClipboardEntry> selected = m_deps.history.selection().orderedSelectedEntries();
    const bool inSelection = std::any_of(selected.begin(), selected.end(),
                                         [&entry](const ClipboardEntry& e) { return e.id() == entry.id(); });
    m_deps.popup.copySelectedEntries(
        selected.size() >= 2 && inSelection ? selected : QList<ClipboardEntry>{entry}, m_deps.history);
}

QCoro::Task<> HistoryPopupViewState::revealFromRow(ClipboardEntry entry) {
    const std::weak_ptr<bool> alive = m_alive;
    const bool shown = co_await m_deps.history.opener().revealInFileManager(entry);
    if (alive.expired())
        co_return;
    if (shown) {
        if (m_deps.popup.isVisible()) // it may have been dismissed while the file manager answered
            m_deps.popup.dismiss();
        co_return;
    }
    m_deps.alerts.showWarning(
        appLocalizedString(QStringLiteral("Open failed")),
        appLocalizedString(QStringLiteral("Unable to show this file in the file manager.")));
}

void HistoryPopupViewState::startPasteAfterDownload(const ClipboardEntry& entry) {
    if (!m_deps.cloud)
        return;
    m_pasteAfterDownloadEntryID = entry.id();
    pasteAfterDownload(entry.id(), ++m_pasteAfterDownloadGeneration);
}

QCoro::Task<> HistoryPopupViewState::pasteAfterDownload(QUuid entryID, quint64 generation) {
    std::weak_ptr<bool> alive = m_alive;
    PopupCloudState* cloud = m_deps.cloud;
    const std::optional<QUrl> url = co_await cloud->resolveFileURL(entryID);
    if (alive.expired() || generation != m_pasteAfterDownloadGeneration)
        co_return;
    m_pasteAfterDownloadEntryID.reset();
    // Only into the window the popup was opened for, and only while the user still waits for it.
    if (!url || !m_deps.popup.isVisible())
        co_return;
    if (const auto entry = liveEntry(entryID))
        pasteFromRow(*entry, false);
}

void HistoryPopupViewState::cancelPasteAfterDownload() {
    ++m_pasteAfterDownloadGeneration;
    m_pasteAfterDownloadEntryID.reset();
}

// MARK: Header and footer

QList<ClipboardContentKind> HistoryPopupViewState::visibleFilterKinds() const {
    return content_kind::filterKinds(m_deps.defaults);
}

QStringList HistoryPopupViewState::allFilterKinds() const {
    QStringList kinds;
    for (const auto kind : content_kind::allCases())
        kinds.append(content_kind::rawValue(kind));
    return kinds;
}

QVariantList HistoryPopupViewState::filterChips() const {
    const QStringList favorites = commaSeparatedItems(
        m_deps.defaults.stringValue(QString::fromLatin1(content_kind::favoritesKey)).value_or(QString()));
    QVariantList chips;
    for (const auto kind : visibleFilterKinds()) {
        const bool selected = m_deps.history.selectedContentKinds().contains(kind);
        const bool favorite = favorites.contains(content_kind::rawValue(kind));
        chips.append(QVariantMap{{QStringLiteral("kind"), content_kind::rawValue(kind)},
                                 {QStringLiteral("title"), content_kind::title(kind)},
                                 {QStringLiteral("symbol"), entry_menu::kindSymbol(kind)},
                                 {QStringLiteral("color"), content_kind::accentColor(kind)},
                                 {QStringLiteral("isSelected"), selected},
                                 {QStringLiteral("isFavorite"), favorite},
                                 {QStringLiteral("tooltip"), popup_view::filterChipTooltip(kind, selected)},
                                 {QStringLiteral("favoriteTitle"),
                                  appLocalizedString(favorite ? QStringLiteral("Remove from Favorites")
                                                              : QStringLiteral("Add to Favorites"))},
                                 {QStringLiteral("favoriteSymbol"),
                                  favorite ? QStringLiteral("star.slash") : QStringLiteral("star")},
                                 // What assistive technology reads as the chip's value.
                                 {QStringLiteral("accessibleValue"),
                                  favorite ? appLocalizedString(QStringLiteral("Favorite")) : QString()}});
    }
    return chips;
}

void HistoryPopupViewState::toggleFilter(const QString& kindRawValue) {
    const auto kind = content_kind::fromRawValue(kindRawValue);
    if (!kind)
        return;
    notifyInteraction();
    m_deps.history.toggleContentKindFilter(*kind);
}

void HistoryPopupViewState::toggleFavorite(const QString& kindRawValue) {
    const auto kind = content_kind::fromRawValue(kindRawValue);
    if (!kind)
        return;
    notifyInteraction();
    const QString key = QString::fromLatin1(content_kind::favoritesKey);
    m_deps.defaults.setString(
        key, togglingCommaSeparatedItem(kindRawValue, m_deps.defaults.stringValue(key).value_or(QString())));
    Q_EMIT filterChipsChanged();
}

void HistoryPopupViewState::sanitizeContentKindSelection() {
    if (const auto kept = popup_view::sanitizedContentKindSelection(m_deps.history.selectedContentKinds(),
                                                                    visibleFilterKinds()))
        m_deps.history.setSelectedContentKinds(*kept);
}

void HistoryPopupViewState::openSettings() {
    m_deps.popup.dismissAndOpenSettings(SettingsSection::General);
}

void HistoryPopupViewState::openCloudSettings() {
    m_deps.popup.dismissAndOpenSettings(SettingsSection::ZelkoCloud);
}

void HistoryPopupViewState::closeFloatingPaste() {
    m_deps.popup.dismiss();
}

void HistoryPopupViewState::notifyInteraction() {
    m_deps.popup.reportInteraction();
}

void HistoryPopupViewState::backgroundTapped() {
    notifyInteraction();
}

void HistoryPopupViewState::listDragged() {
    notifyInteraction();
}

void HistoryPopupViewState::pointerEntered() {
    m_deps.popup.handlePointerInteraction();
}

QString HistoryPopupViewState::smartPasteHint() const {
    return popup_view::smartPasteHintText(m_deps.popup.didAllowOriginalPasteForSmartPaste(),
                                          m_deps.popup.smartPasteWillPasteOriginalOnAutoDismiss());
}

QString HistoryPopupViewState::itemCountLabel() const {
    return popup_view::itemCountLabel(m_deps.history.activeEntryCount());
}

QVariantMap HistoryPopupViewState::cloudBadge() const {
    const bool synchronizing = m_deps.cloud && m_deps.cloud->isSynchronizing();
    const ZelkoCloudStatus status = m_deps.cloud ? m_deps.cloud->status() : ZelkoCloudStatus();
    const auto badge = HistoryPopupCloudBadge::forState(synchronizing, status);
    // The tooltip tells what the short label stands for.
    const QString help =
        synchronizing ? ZelkoCloudStatus(ZelkoCloudStatus::Case::syncing).detail() : status.detail();
    return {{QStringLiteral("label"), badge.label},
            {QStringLiteral("symbol"), badge.symbol},
            {QStringLiteral("tone"), viewTone(badge.tone)},
            {QStringLiteral("help"), help}};
}

QVariantMap HistoryPopupViewState::toast() const {
    const auto& message = m_deps.history.toast().message();
    if (!message)
        return {};
    return {{QStringLiteral("id"), message->id.toString(QUuid::WithoutBraces)},
            {QStringLiteral("text"), message->text},
            {QStringLiteral("warning"), message->style == ClipboardToastMessage::Style::warning}};
}

void HistoryPopupViewState::dismissToast() {
    m_deps.history.toast().dismiss();
}

// MARK: Clear history

popup_view::ClearConfirmation HistoryPopupViewState::clearConfirmation() const {
    // Asked about the whole history that a clear removes, not the entries a search shows.
    return popup_view::clearConfirmation(m_deps.cloud && m_deps.cloud->isParticipating(),
                                         m_deps.history.pinnedEntryCount() > 0);
}

QVariantMap HistoryPopupViewState::clearConfirmationVariant() const {
    const auto confirmation = clearConfirmation();
    QVariantList buttons;
    for (const auto& button : confirmation.buttons)
        buttons.append(QVariantMap{
            {QStringLiteral("title"), button.title},
            {QStringLiteral("cancel"), button.role == popup_view::ClearConfirmationButton::Role::cancel},
            // Red only for the choice that also takes the pinned entries (or all there is).
            {QStringLiteral("warns"), button.includePinned.value_or(false)}});
    return {{QStringLiteral("title"), confirmation.title},
            {QStringLiteral("message"), confirmation.message},
            {QStringLiteral("buttons"), buttons}};
}

void HistoryPopupViewState::requestClearHistory() {
    if (m_isShowingClearConfirmation)
        return;
    m_isShowingClearConfirmation = true;
    syncTransientModal();
    Q_EMIT clearConfirmationChanged();
}

void HistoryPopupViewState::answerClearHistory(int buttonIndex) {
    if (!m_isShowingClearConfirmation)
        return;
    const auto buttons = clearConfirmation().buttons;
    m_isShowingClearConfirmation = false;
    syncTransientModal();
    Q_EMIT clearConfirmationChanged();
    if (buttonIndex >= 0 && buttonIndex < buttons.size() && buttons[buttonIndex].includePinned)
        m_deps.history.clearHistory(*buttons[buttonIndex].includePinned);
}

void HistoryPopupViewState::syncTransientModal() {
    m_deps.popup.setPresentingTransientModal(m_isShowingClearConfirmation || m_editingEntryID.has_value());
    Q_EMIT modalChanged();
}

// MARK: Editor

void HistoryPopupViewState::beginEntryEditing(const QString& entryID) {
    const auto id = uuid(entryID);
    const auto entry = id ? liveEntry(*id) : std::nullopt;
    if (!entry || !EntryEdits::canEditText(*entry))
        return;
    m_editingEntryID = id;
    m_editingOriginalText = entry->content();
    m_deps.popup.setEditingEntryText(true);
    m_deps.popup.setPresentingTransientModal(true);
    Q_EMIT editingChanged();
    Q_EMIT modalChanged();
}

void HistoryPopupViewState::endEntryEditing() {
    if (!m_editingEntryID)
        return;
    m_editingEntryID.reset();
    m_editingOriginalText.clear();
    m_deps.popup.setEditingEntryText(false);
    m_deps.popup.setPresentingTransientModal(m_isShowingClearConfirmation);
    Q_EMIT editingChanged();
    Q_EMIT modalChanged();
    returnKeysToSearch();
}

void HistoryPopupViewState::returnKeysToSearch() {
    // As when the popup came up.
    if (m_deps.popup.isVisible() &&
        m_deps.popup.presentationMode() == HistoryPopupPresentationMode::standard) {
        m_isSearchFocused = false;
        setSearchFocused(true);
    }
}

void HistoryPopupViewState::editorBackdropTapped(const QString& text) {
    if (m_editingEntryID && text == m_editingOriginalText)
        endEntryEditing();
}

bool HistoryPopupViewState::canSave(const QString& text) const {
    return popup_view::canSaveEditedText(m_editingOriginalText, text);
}

bool HistoryPopupViewState::saveEditedEntryText(const QString& text) {
    if (!m_editingEntryID || !canSave(text))
        return false;
    const QUuid id = *m_editingEntryID;
    if (liveEntry(id))
        m_deps.history.updateEntryText(id, text);
    const auto after = liveEntry(id);
    if (!after || after->content() != text) {
        // The entry expired or was removed meanwhile: the editor stays open with the text.
        m_deps.history.toast().show(
            {QUuid::createUuid(),
             appLocalizedString(QStringLiteral(
                 "This item is no longer in your history. Copy your text before you close the editor.")),
             ClipboardToastMessage::Style::warning});
        return false;
    }
    endEntryEditing();
    return true;
}

// MARK: Overlays and resizing

MultiPasteCoordinating* HistoryPopupViewState::multiPaste() const {
    return m_deps.popup.multiPasteCoordinator();
}

QObject* HistoryPopupViewState::multiPasteObject() const {
    // The real coordinator publishes what the panel shows as Qt properties.
    return dynamic_cast<QObject*>(multiPaste());
}

bool HistoryPopupViewState::hasMultiPasteRequest() const {
    return multiPaste() && multiPaste()->hasPendingRequest();
}

void HistoryPopupViewState::dismissMultiPasteRequest() {
    if (multiPaste())
        multiPaste()->dismissPendingRequest();
    Q_EMIT modalChanged();
}

QVariantList HistoryPopupViewState::multiPastePresets(int) const {
    QVariantList presets;
    for (const auto& preset : popup_view::multiPastePresets())
        presets.append(QVariantMap{{QStringLiteral("option"), int(preset.option)},
                                   {QStringLiteral("title"), preset.title},
                                   {QStringLiteral("separator"), preset.separator}});
    return presets;
}

bool HistoryPopupViewState::showsResizeHandles() const {
    return !m_deps.popup.isPresentingTransientModal() && !hasMultiPasteRequest();
}

void HistoryPopupViewState::beginResize(int corner) {
    m_deps.popup.beginResize(corner == 0 ? HistoryPopupResizeCorner::bottomLeft
                                         : HistoryPopupResizeCorner::bottomRight,
                             m_deps.screens.pointerLocation());
}

void HistoryPopupViewState::updateResize() {
    m_deps.popup.updateResize(m_deps.screens.pointerLocation());
}

void HistoryPopupViewState::endResize() {
    m_deps.popup.updateResize(m_deps.screens.pointerLocation());
    m_deps.popup.endResize();
}

// MARK: Showing and hiding

HistoryPopupViewState::Mode HistoryPopupViewState::presentationMode() const {
    return viewMode(m_deps.popup.presentationMode());
}

bool HistoryPopupViewState::isVisible() const {
    return m_deps.popup.isVisible();
}

QString HistoryPopupViewState::query() const {
    return m_deps.history.query();
}

void HistoryPopupViewState::setQuery(const QString& query) {
    if (query != m_deps.history.query())
        m_deps.history.setQuery(query);
}

void HistoryPopupViewState::setSearchFocused(bool focused) {
    if (focused == m_isSearchFocused)
        return;
    m_isSearchFocused = focused;
    Q_EMIT searchFocusChanged();
}

bool HistoryPopupViewState::isEmpty() const {
    return m_deps.history.filteredEntries().isEmpty();
}

bool HistoryPopupViewState::hasNoMatches() const {
    return isEmpty() && m_deps.history.activeEntryCount() > 0;
}

double HistoryPopupViewState::motionDuration() const {
    return popup_view::entryMotionDuration(m_deps.history.filteredEntries().size());
}

bool HistoryPopupViewState::showsTimestamp() const {
    return m_deps.defaults.boolValue(showsTimestampKey).value_or(true);
}

bool HistoryPopupViewState::showsSourceApp() const {
    return m_deps.defaults.boolValue(showsSourceAppKey).value_or(true);
}

bool HistoryPopupViewState::showsCategoryIcon() const {
    return m_deps.defaults.boolValue(showsCategoryIconKey).value_or(true);
}

bool HistoryPopupViewState::showsNumberHints() const {
    return m_deps.popup.commandKeyHints().isVisible();
}

int HistoryPopupViewState::lineLimit() const {
    return popup_view::cardLineLimit(int(m_deps.defaults.integerValue(lineLimitKey).value_or(2)));
}

void HistoryPopupViewState::resetHoverTracking() {
    setRowState([this] {
        m_hoveredEntryID.reset();
        m_hoverInteractionsEnabled = false;
        m_suppressedRowTapEntryID.reset();
        m_hoverSuppressedEntryID.reset();
        m_pointerWatchArmed = true;
        m_pointerRestingAt.reset();
    });
}

void HistoryPopupViewState::setBuildsAhead(bool buildsAhead) {
    if (m_typingRest) {
        m_deps.scheduler.cancel(*m_typingRest);
        m_typingRest.reset();
    }
    if (!buildsAhead) {
        std::weak_ptr<bool> alive = m_alive;
        m_typingRest = m_deps.scheduler.schedule(typingRest, [this, alive] {
            if (alive.expired())
                return;
            m_typingRest.reset();
            setBuildsAhead(true);
        });
    }
    if (buildsAhead == m_buildsAhead)
        return;
    m_buildsAhead = buildsAhead;
    Q_EMIT buildsAheadChanged();
}

void HistoryPopupViewState::handleVisibilityChange(bool visible) {
    if (visible) {
        rebuildStaleRows();
        // A search compares canonical texts: they are made ahead once the list has shown a
        // moment.
        if (m_deps.popup.presentationMode() != HistoryPopupPresentationMode::floatingPaste &&
            !m_searchPreparation) {
            std::weak_ptr<bool> alive = m_alive;
            m_searchPreparation = m_deps.scheduler.schedule(searchPreparationDelay, [this, alive] {
                if (alive.expired())
                    return;
                m_searchPreparation.reset();
                if (m_deps.popup.isVisible() &&
                    m_deps.popup.presentationMode() != HistoryPopupPresentationMode::floatingPaste)
                    m_deps.history.prepareSearch();
            });
        }
    } else {
        // A hidden list keeps only its first screens up to date.
        m_wantedEntries = rowPageEntries;
        setBuildsAhead(true);
    }
    Q_EMIT visibilityChanged();
    if (visible) {
        setSearchFocused(m_deps.popup.presentationMode() == HistoryPopupPresentationMode::standard);
        if (m_isSearchFocused && !m_deps.history.query().isEmpty())
            Q_EMIT searchTextSelectionRequested();
        if (!m_didAnimateIn) {
            m_didAnimateIn = true;
            Q_EMIT didAnimateInChanged();
        }
        resetHoverTracking();
        setRowState([this] { m_followsKeyboardSelection = false; });
        sanitizeContentKindSelection();
        // Times and remaining lifetimes are read again at every showing.
        m_rows->refreshAllCards();
        rebuildFloatingRows();
        scrollToInitialPosition();
        return;
    }
    setSearchFocused(false);
    if (m_didAnimateIn) {
        m_didAnimateIn = false;
        Q_EMIT didAnimateInChanged();
    }
    if (auto* overlay = dynamic_cast<PopupAlertOverlay*>(&m_deps.alerts))
        overlay->dismiss();
    setRowState([this] {
        m_hoveredEntryID.reset();
        m_suppressedRowTapEntryID.reset();
        m_hoverSuppressedEntryID.reset();
        m_hoverInteractionsEnabled = false;
        m_followsKeyboardSelection = false;
        m_expandedImagePreviewEntryID.reset();
        m_pointerWatchArmed = false;
    });
    // A download that ends after the popup closed never pastes into whatever is in front then.
    cancelPasteAfterDownload();
    if (m_isShowingClearConfirmation) {
        m_isShowingClearConfirmation = false;
        Q_EMIT clearConfirmationChanged();
    }
    if (m_editingEntryID) {
        m_editingEntryID.reset();
        m_editingOriginalText.clear();
        m_deps.popup.setEditingEntryText(false);
        Q_EMIT editingChanged();
    }
    m_deps.popup.setPresentingTransientModal(false);
    m_deps.history.selection().clearSelection();
    m_deps.history.toast().dismiss();
    if (hasMultiPasteRequest())
        multiPaste()->dismissPendingRequest();
    Q_EMIT modalChanged();
}

void HistoryPopupViewState::scrollToInitialPosition() {
    if (m_deps.popup.presentationMode() == HistoryPopupPresentationMode::smartPaste &&
        m_deps.history.selection().focusedEntryID()) {
        scrollToFocusedEntry(false);
        return;
    }
    Q_EMIT scrollRequested(-1, false);
}

void HistoryPopupViewState::scrollToFocusedEntry(bool animated) {
    const auto focused = m_deps.history.selection().focusedEntryID();
    if (!focused)
        return;
    int row = m_rows->rowOfEntry(*focused);
    // The keyboard went past the rows built so far.
    if (row < 0 && extendRowsTo(*focused)) {
        Q_EMIT rowsChanged();
        row = m_rows->rowOfEntry(*focused);
    }
    if (row >= 0)
        Q_EMIT scrollRequested(row, animated);
}

void HistoryPopupViewState::applyLanguageChange() {
    ++m_textRevision;
    Q_EMIT textRevisionChanged();
    rebuildRows();
    m_rows->refreshAllCards();
    m_floatingRows->refreshAllCards();
    Q_EMIT filterChipsChanged();
    Q_EMIT smartPasteChanged();
    Q_EMIT itemCountChanged();
    Q_EMIT cloudBadgeChanged();
    Q_EMIT clearConfirmationChanged();
}

} // namespace zelko
