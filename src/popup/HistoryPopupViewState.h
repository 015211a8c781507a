#pragma once

#include "foundation/Scheduler.h"
#include "history/ClipboardContentKind.h"
#include "popup/HistoryPopupRowModel.h"
#include "popup/HistoryPopupViewRules.h"

#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>
#include <array>
#include <memory>
#include <optional>

namespace zelko {

class ClipboardViewModel;
class HistoryPopupViewModel;
class MultiPasteCoordinating;
class PopupAlertPresenter;
class PopupBannerList;
class PopupCloudState;
class ScreenList;
class UserDefaults;

// What the popup's views show and do: the transient view state (hover, tap suppression,
// previews, editor, clear confirmation, keyboard following) with its reset rules on show and
// hide, the handlers the views call, and the rows of the list and of Floating Paste. The QML
// views only lay this out. Main thread only.
class HistoryPopupViewState final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The popup hands its views their state.")
    Q_PROPERTY(QObject* rows READ rowsObject CONSTANT)
    Q_PROPERTY(QObject* floatingRows READ floatingRowsObject CONSTANT)
    // The header's banners (a PopupBannerList).
    Q_PROPERTY(QObject* banners READ bannersObject CONSTANT)
    // The failure alert shown over the popup (a PopupAlertOverlay); null when alerts show elsewhere.
    Q_PROPERTY(QObject* alertOverlay READ alertOverlayObject CONSTANT)
    Q_PROPERTY(Mode presentationMode READ presentationMode NOTIFY presentationModeChanged)
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY visibilityChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool isSearchFocused READ isSearchFocused WRITE setSearchFocused NOTIFY searchFocusChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY rowsChanged)
    // The popup has come up (it fades and scales in then); false while hidden.
    Q_PROPERTY(bool didAnimateIn READ didAnimateIn NOTIFY didAnimateInChanged)
    // Nothing shows because the search or the filters match nothing in a history that has entries.
    Q_PROPERTY(bool hasNoMatches READ hasNoMatches NOTIFY rowsChanged)
    // Whether the list builds the cards of the page ahead of what it shows. Not while a search is
    // typed, which would hand those cards new entries on every keystroke too; again once typing
    // rests.
    Q_PROPERTY(bool buildsAhead READ buildsAhead NOTIFY buildsAheadChanged)
    Q_PROPERTY(QString hoveredEntryID READ hoveredEntryID NOTIFY rowStateChanged)
    Q_PROPERTY(bool hoverInteractionsEnabled READ hoverInteractionsEnabled NOTIFY rowStateChanged)
    Q_PROPERTY(QString suppressedRowTapEntryID READ suppressedRowTapEntryID NOTIFY rowStateChanged)
    Q_PROPERTY(QString hoverSuppressedEntryID READ hoverSuppressedEntryID NOTIFY rowStateChanged)
    Q_PROPERTY(QString expandedImagePreviewEntryID READ expandedImagePreviewEntryID NOTIFY rowStateChanged)
    // The picture's source of the open image preview; empty when none is open or its file is gone.
    Q_PROPERTY(QString expandedImagePreviewSource READ expandedImagePreviewSource NOTIFY rowStateChanged)
    // The open image preview's texts under the picture: {title, body}; body empty when none.
    Q_PROPERTY(QVariantMap expandedImagePreviewTexts READ expandedImagePreviewTexts NOTIFY rowStateChanged)
    Q_PROPERTY(
        bool isShowingClearConfirmation READ isShowingClearConfirmation NOTIFY clearConfirmationChanged)
    Q_PROPERTY(QVariantMap clearConfirmation READ clearConfirmationVariant NOTIFY clearConfirmationChanged)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY editingChanged)
    Q_PROPERTY(QString editingOriginalText READ editingOriginalText NOTIFY editingChanged)
    Q_PROPERTY(bool followsKeyboardSelection READ followsKeyboardSelection NOTIFY rowStateChanged)
    Q_PROPERTY(int listRenderID READ listRenderID NOTIFY listRenderIDChanged)
    Q_PROPERTY(QVariantList filterChips READ filterChips NOTIFY filterChipsChanged)
    // Every kind that can have a chip, in a fixed order (the chips' identities).
    Q_PROPERTY(QStringList allFilterKinds READ allFilterKinds CONSTANT)
    Q_PROPERTY(QString smartPasteHint READ smartPasteHint NOTIFY smartPasteChanged)
    Q_PROPERTY(QString itemCountLabel READ itemCountLabel NOTIFY itemCountChanged)
    Q_PROPERTY(QVariantMap cloudBadge READ cloudBadge NOTIFY cloudBadgeChanged)
    Q_PROPERTY(QVariantMap toast READ toast NOTIFY toastChanged)
    Q_PROPERTY(bool showsResizeHandles READ showsResizeHandles NOTIFY modalChanged)
    Q_PROPERTY(bool hasMultiPasteRequest READ hasMultiPasteRequest NOTIFY modalChanged)
    // The multi-paste coordinator that the options panel binds to; null without one.
    Q_PROPERTY(QObject* multiPaste READ multiPasteObject CONSTANT)
    Q_PROPERTY(double motionDuration READ motionDuration NOTIFY rowsChanged)
    Q_PROPERTY(bool showsTimestamp READ showsTimestamp NOTIFY cardSettingsChanged)
    Q_PROPERTY(bool showsSourceApp READ showsSourceApp NOTIFY cardSettingsChanged)
    Q_PROPERTY(bool showsCategoryIcon READ showsCategoryIcon NOTIFY cardSettingsChanged)
    Q_PROPERTY(int lineLimit READ lineLimit NOTIFY cardSettingsChanged)
    Q_PROPERTY(int floatingLineLimit MEMBER floatingLineLimit CONSTANT)
    Q_PROPERTY(int textRevision READ textRevision NOTIFY textRevisionChanged)
    // Whether the list builds a second page of rows ahead: until the first time it has built
    // what it asked for ahead, so that a first scroll has rows to hand on as later ones have.
    Q_PROPERTY(bool buildsExtraRows READ buildsExtraRows NOTIFY buildsExtraRowsChanged)
    // The Ctrl+digit badges on the numbered cards.
    Q_PROPERTY(bool showsNumberHints READ showsNumberHints NOTIFY numberHintsChanged)
public:
    // The popup's presentation, as its views lay it out.
    enum Mode { StandardMode, FieldSenseMode, SmartPasteMode, FloatingPasteMode };
    Q_ENUM(Mode)
    // The colour of the footer's cloud badge.
    enum BadgeTone { SecondaryTone, AccentTone, OrangeTone, PrimaryTone, RedTone };
    Q_ENUM(BadgeTone)

    struct Dependencies {
        HistoryPopupViewModel& popup;
        ClipboardViewModel& history;
        Scheduler& scheduler;
        UserDefaults& defaults;
        ScreenList& screens;
        PopupAlertPresenter& alerts;
        PopupCloudState* cloud = nullptr;
        // The banners to show; none when null.
        PopupBannerList* banners = nullptr;
    };

    static constexpr double rowTapSuppression = 0.2;
    // The list's rows are built for this many entries at first (a few screens of cards), and as
    // many more each time the view nears the end of what is built.
    static constexpr qsizetype rowPageEntries = 40;
    // How long the list shows before the canonical texts a search compares are made ahead: not
    // while its first frame is drawn.
    static constexpr double searchPreparationDelay = 0.1;
    // How long after the last keystroke the list builds ahead again.
    static constexpr double typingRest = 0.5;
    static inline const QString showsTimestampKey = QStringLiteral("historyCardShowsTimestamp");
    static inline const QString showsSourceAppKey = QStringLiteral("historyCardShowsSourceApp");
    static inline const QString showsCategoryIconKey = QStringLiteral("historyCardShowsCategoryIcon");
    static inline const QString lineLimitKey = QStringLiteral("historyCardTextLineLimit");
    // A Floating Paste card has about 78 px, whatever the line setting: one line of body fits.
    static constexpr int floatingLineLimit = 1;

    explicit HistoryPopupViewState(Dependencies dependencies, QObject* parent = nullptr);
    ~HistoryPopupViewState() override;

    HistoryPopupRowModel& rows() { return *m_rows; }
    HistoryPopupRowModel& floatingRows() { return *m_floatingRows; }

    // MARK: Rows and cards

    // Click on a card; `extend` is Shift, `toggle` is Ctrl.
    Q_INVOKABLE void rowTapped(const QString& entryID, bool extend = false, bool toggle = false);
    Q_INVOKABLE void rowHoverChanged(const QString& entryID, bool hovering);
    // The pointer moved over the popup (window coordinates).
    Q_INVOKABLE void pointerMoved(double x, double y);
    // A row button or menu item by action name ("paste", "togglePin", ...).
    Q_INVOKABLE void rowAction(const QString& entryID, const QString& actionName);
    Q_INVOKABLE void setEntryCategory(const QString& entryID, const QString& kindRawValue);
    // `lifetimeIndex` in the order of the lifetimes; -1 keeps the entry permanently.
    Q_INVOKABLE void setEntryLifetime(const QString& entryID, int lifetimeIndex);
    // The right-click menu as a menu window's lines (see PopupMenuWindow.qml); a submenu's `submenu`
    // names it ("category", "lifetime"), and its choices tell with `kindMenu` which one they set.
    Q_INVOKABLE QVariantList contextMenu(const QString& entryID);
    // A menu of the view opened or closed (it takes the keys while open).
    Q_INVOKABLE void setMenuOpen(bool open);
    // Where a menu of `size` opens at `anchor`, and a submenu beside its row (desktop
    // coordinates, y down), whole on the screen `area`.
    Q_INVOKABLE QPointF menuOrigin(const QRectF& area, const QPointF& anchor, const QSizeF& size) const {
        return popup_view::menuOrigin(area, anchor, size);
    }
    Q_INVOKABLE QPointF submenuOrigin(const QRectF& area, const QRectF& menu, const QRectF& row,
                                      const QSizeF& size) const {
        return popup_view::submenuOrigin(area, menu, row, size);
    }
    Q_INVOKABLE void setImagePreviewOpen(const QString& entryID, bool open);
    // {opacity, radius, offsetY} of a card's shadow for the length of the list.
    Q_INVOKABLE QVariantMap cardShadow(bool isSelected, bool isHovered) const;
    Q_INVOKABLE QString kindSymbol(const QString& kindRawValue) const;
    // The brand gradient, top colour first, for "history" or "promotional" (the toasts) surfaces.
    Q_INVOKABLE QVariantList brandGradient(const QString& intensity, bool dark) const;
    // A fixed text of the views in the interface language; `revision` ties bindings to changes.
    Q_INVOKABLE QString text(const QString& englishKey, int revision = 0) const;
    // The clipboard's text for a paste into the search field, from what the program has already
    // read: a paste never waits on the program that owns the clipboard.
    Q_INVOKABLE QString clipboardText() const;
    // A text with a count ("Paste %n selected items") in the language's plural form.
    Q_INVOKABLE QString pluralText(const QString& englishKey, int count, int revision = 0) const;
    // The width of a card's leading column; 0 when it has none.
    Q_INVOKABLE double leadingColumnWidth(bool isPinned, bool isImage) const;

    // MARK: Header and footer

    Q_INVOKABLE void toggleFilter(const QString& kindRawValue);
    Q_INVOKABLE void toggleFavorite(const QString& kindRawValue);
    Q_INVOKABLE void openSettings();
    // The Cloud badge's click: the settings open on Zelko Cloud.
    Q_INVOKABLE void openCloudSettings();
    Q_INVOKABLE void closeFloatingPaste();
    Q_INVOKABLE void backgroundTapped();
    Q_INVOKABLE void pointerEntered();
    Q_INVOKABLE void listDragged();

    // MARK: Clear history

    Q_INVOKABLE void requestClearHistory();
    Q_INVOKABLE void answerClearHistory(int buttonIndex);

    // MARK: Editor

    Q_INVOKABLE void beginEntryEditing(const QString& entryID);
    Q_INVOKABLE void endEntryEditing();
    // A click beside the editor: it closes an editor whose text is unchanged, and keeps one with
    // changes open, which only Save or Cancel end.
    Q_INVOKABLE void editorBackdropTapped(const QString& text);
    // False when the history refused the text; the editor then stays open with it.
    Q_INVOKABLE bool saveEditedEntryText(const QString& text);
    Q_INVOKABLE bool canSave(const QString& text) const;

    // MARK: Overlays

    Q_INVOKABLE void dismissMultiPasteRequest();
    // The preset buttons of the multi-paste panel: [{option, title, separator}].
    Q_INVOKABLE QVariantList multiPastePresets(int revision = 0) const;
    Q_INVOKABLE void dismissToast();

    // MARK: Resizing by the corner handles (0 bottom left, 1 bottom right)

    Q_INVOKABLE void beginResize(int corner);
    Q_INVOKABLE void updateResize();
    Q_INVOKABLE void endResize();

    // MARK: State

    Mode presentationMode() const;
    bool isVisible() const;
    bool buildsAhead() const { return m_buildsAhead; }
    QString query() const;
    void setQuery(const QString& query);
    bool isSearchFocused() const { return m_isSearchFocused; }
    void setSearchFocused(bool focused);
    bool isEmpty() const;
    bool hasNoMatches() const;
    bool didAnimateIn() const { return m_didAnimateIn; }
    QString hoveredEntryID() const { return idText(m_hoveredEntryID); }
    bool hoverInteractionsEnabled() const { return m_hoverInteractionsEnabled; }
    QString suppressedRowTapEntryID() const { return idText(m_suppressedRowTapEntryID); }
    QString hoverSuppressedEntryID() const { return idText(m_hoverSuppressedEntryID); }
    QString expandedImagePreviewEntryID() const { return idText(m_expandedImagePreviewEntryID); }
    QString expandedImagePreviewSource() const;
    QVariantMap expandedImagePreviewTexts() const;
    bool isShowingClearConfirmation() const { return m_isShowingClearConfirmation; }
    popup_view::ClearConfirmation clearConfirmation() const;
    bool isEditing() const { return m_editingEntryID.has_value(); }
    QString editingOriginalText() const { return m_editingOriginalText; }
    bool followsKeyboardSelection() const { return m_followsKeyboardSelection; }
    int listRenderID() const { return m_listRenderID; }
    QVariantList filterChips() const;
    QList<ClipboardContentKind> visibleFilterKinds() const;
    QStringList allFilterKinds() const;
    QString smartPasteHint() const;
    QString itemCountLabel() const;
    QVariantMap cloudBadge() const;
    QVariantMap toast() const;
    bool showsResizeHandles() const;
    bool hasMultiPasteRequest() const;
    double motionDuration() const;
    bool showsTimestamp() const;
    bool showsSourceApp() const;
    bool showsCategoryIcon() const;
    int lineLimit() const;
    int textRevision() const { return m_textRevision; }
    bool showsNumberHints() const;
    bool buildsExtraRows() const { return m_buildsExtraRows; }
    // The view has built everything it asked for ahead.
    void noteRowsBuiltAhead();
    bool hasPendingPasteAfterDownload() const { return m_pasteAfterDownloadEntryID.has_value(); }

    // The popup was shown or hidden (also called by the controller's signal).
    void handleVisibilityChange(bool visible);
    // The interface language changed: every text is read again.
    void applyLanguageChange();

Q_SIGNALS:
    void presentationModeChanged();
    void visibilityChanged();
    void queryChanged();
    void searchFocusChanged();
    // The popup came up with the last search in its field: the view selects it, so that typing
    // starts a new search and the arrow keys keep it.
    void searchTextSelectionRequested();
    void didAnimateInChanged();
    void buildsAheadChanged();
    void rowsChanged();
    void rowStateChanged();
    void clearConfirmationChanged();
    void editingChanged();
    void listRenderIDChanged();
    void filterChipsChanged();
    void smartPasteChanged();
    void itemCountChanged();
    void cloudBadgeChanged();
    void toastChanged();
    void modalChanged();
    void cardSettingsChanged();
    void textRevisionChanged();
    void numberHintsChanged();
    void buildsExtraRowsChanged();
    // The list should bring this row into view (centred), or go to the top when `row` is -1.
    void scrollRequested(int row, bool animated);

private:
    static QString idText(const std::optional<QUuid>& id);
    // Off: on again after `typingRest` without another keystroke.
    void setBuildsAhead(bool buildsAhead);
    // After an overlay (editor, alert) closed, the search field takes the keys again.
    void returnKeysToSearch();
    QObject* rowsObject() { return m_rows.get(); }
    QObject* floatingRowsObject() { return m_floatingRows.get(); }
    QObject* bannersObject();
    QObject* alertOverlayObject() const;
    MultiPasteCoordinating* multiPaste() const;
    QObject* multiPasteObject() const;
    QVariantMap clearConfirmationVariant() const;
    std::optional<ClipboardEntry> liveEntry(const QUuid& id) const;
    void rebuildRows();
    // Builds the rows on past what is built: by a page, or to the displayed entry `id` and a
    // page beyond it. False when there is nothing more (or no such entry).
    bool extendRows();
    bool extendRowsTo(const QUuid& id);
    // Appends the rows of the groups past those shown, up to the entries wanted: the rows before
    // stay untouched, so building on costs what it adds however long the list is.
    void growRows();
    // Whether the list's rows can be built on: not all built, and the list is in use.
    bool rowsCanGrow() const;
    // The formed groups of each section from `from` on, until they and the `covered` entries
    // before them hold the entries wanted; `all` when that took every formed group.
    struct GroupsTaken {
        std::array<QList<ClipboardEntryGroup>, 2> groups;
        qsizetype covered = 0;
        bool all = true;
    };
    GroupsTaken takeFormedGroups(std::array<qsizetype, 2> from, qsizetype covered) const;
    // The rows left out while only Floating Paste showed, once a showing has the list.
    void rebuildStaleRows();
    void rebuildFloatingRows();
    void resetHoverTracking();
    void performGuarded(const QUuid& id, const std::function<void()>& action);
    void pasteFromRow(const ClipboardEntry& entry, bool plainText);
    void copyFromRow(const ClipboardEntry& entry);
    QCoro::Task<> revealFromRow(ClipboardEntry entry);
    void startPasteAfterDownload(const ClipboardEntry& entry);
    QCoro::Task<> pasteAfterDownload(QUuid entryID, quint64 generation);
    void cancelPasteAfterDownload();
    void scrollToInitialPosition();
    void scrollToFocusedEntry(bool animated);
    void notifyInteraction();
    void sanitizeContentKindSelection();
    void setRowState(const std::function<void()>& change);
    void syncTransientModal();

    Dependencies m_deps;
    std::unique_ptr<HistoryPopupRowModel> m_rows;
    std::unique_ptr<HistoryPopupRowModel> m_floatingRows;
    bool m_didAnimateIn = false;
    // Stands for the banners when the popup is given none.
    std::unique_ptr<PopupBannerList> m_noBanners;

    bool m_isSearchFocused = false;
    std::optional<QUuid> m_hoveredEntryID;
    bool m_hoverInteractionsEnabled = false;
    std::optional<QUuid> m_suppressedRowTapEntryID;
    std::optional<QUuid> m_hoverSuppressedEntryID;
    std::optional<QUuid> m_expandedImagePreviewEntryID;
    // The pointer-activity watch: armed after a reset, it turns hover on at the first real move.
    bool m_pointerWatchArmed = false;
    std::optional<QPointF> m_pointerRestingAt;
    bool m_isShowingClearConfirmation = false;
    std::optional<QUuid> m_editingEntryID;
    QString m_editingOriginalText;
    bool m_followsKeyboardSelection = false;
    // The search text changed: the cards read their marks again once the rows for it are there.
    bool m_cardsAwaitRows = false;
    // The list's rows were left out while only Floating Paste showed.
    bool m_rowsStale = false;
    // How many entries the list's rows are built for at least, how many they show (up to the
    // end of a group), and whether that is all.
    qsizetype m_wantedEntries = rowPageEntries;
    qsizetype m_shownEntries = 0;
    // How many of the formed pinned and regular groups the rows show.
    std::array<qsizetype, 2> m_shownGroups{0, 0};
    bool m_rowsCoverAll = true;
    // The search text of the last rows.
    QString m_cardsQuery;
    int m_listRenderID = 0;
    // Until the view first built its rows ahead while the list showed.
    bool m_buildsExtraRows = true;
    int m_textRevision = 0;
    std::optional<TimerId> m_rowTapLift;
    std::optional<TimerId> m_searchPreparation;
    bool m_buildsAhead = true;
    std::optional<TimerId> m_typingRest;
    std::optional<QUuid> m_pasteAfterDownloadEntryID;
    quint64 m_pasteAfterDownloadGeneration = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zelko
