/*
 * Keeps the state the settings window draws: the selected section with its pane, the hovered row,
 * the scrolled flag and the account button. QML passes sections as plain numbers, and select,
 * hoverEntered and hasNewFeature turn them into sections through sectionFromValue, which rejects
 * unknown ones. A selection replaces the pane, signals, marks the section's features read and
 * resets the scrolling. Changes of account, seen features and language arrive through connections
 * made in the constructor.
 */
#include "settings/SettingsView.h"

#include "account/ZelkoAccountCoordinator.h"
#include "foundation/AppLanguageNotifier.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Scheduler.h"
#include "settings/SettingsNewFeatureState.h"

#include <QFile>
#include <QVariantMap>

namespace zelko {

namespace {

// The QML file of each section's pane, in the settings resources. A pane whose file is not
// built yet shows nothing under the header.
QString paneFile(SettingsSection section) {
    // There is no default case, so a compiler that warns about unhandled enumerators points out a
    // new section missing here.
    switch (section) {
    case SettingsSection::General:
        return QStringLiteral("GeneralSettingsView.qml");
    case SettingsSection::Customization:
        return QStringLiteral("CustomizationSettingsView.qml");
    case SettingsSection::MultiSelect:
        return QStringLiteral("MultiSelectSettingsView.qml");
    case SettingsSection::FieldSense:
        return QStringLiteral("FieldSenseSettingsView.qml");
    case SettingsSection::SmartPaste:
        return QStringLiteral("SmartPasteSettingsView.qml");
    case SettingsSection::FloatingPaste:
        return QStringLiteral("FloatingPasteSettingsView.qml");
    case SettingsSection::ZelkoAccount:
        return QStringLiteral("ZelkoAccountSettingsView.qml");
    case SettingsSection::ZelkoCloud:
        return QStringLiteral("ZelkoCloudSettingsView.qml");
    case SettingsSection::FlushData:
        return QStringLiteral("FlushDataSettingsView.qml");
    case SettingsSection::About:
        return QStringLiteral("AboutSettingsView.qml");
    }
    return {};
}

const QString paneFolder = QStringLiteral(":/qt/qml/Zelko/Settings/");

// Compares with the known sections instead of casting the number, since a cast would accept a
// value that names none.
std::optional<SettingsSection> sectionFromValue(int value) {
    for (const auto section : allSettingsSections())
        if (static_cast<int>(section) == value)
            return section;
    return std::nullopt;
}

} // namespace

// When signed out, the user is ignored even if one is passed. When signed in, each missing part
// has its own fallback: a user with an email but no display name gets the title "Zelko Account"
// and the email below it, and without an email the subtitle stays unset, so
// hasAccountHeaderSubtitle is false.
SettingsAccountHeader settingsAccountHeader(bool isSignedIn, const std::optional<ZelkoAccountUser>& user) {
    SettingsAccountHeader header;
    if (!isSignedIn) {
        header.title = appLocalizedString(QStringLiteral("Login/Signup"));
        header.subtitle = appLocalizedString(QStringLiteral("Zelko Account"));
        header.symbol = QStringLiteral("person.crop.circle");
        header.accessibilityLabel = appLocalizedString(QStringLiteral("Login or sign up"));
        return header;
    }
    header.title =
        user && user->displayName ? *user->displayName : appLocalizedString(QStringLiteral("Zelko Account"));
    if (user && user->email)
        header.subtitle = *user->email;
    header.symbol = QStringLiteral("person.crop.circle.fill.badge.checkmark");
    header.accessibilityLabel = appLocalizedString(QStringLiteral("Zelko Account"));
    return header;
}

QString settingsPaneFile(SettingsSection section) {
    return paneFile(section);
}

bool settingsPaneIsBuilt(SettingsSection section) {
    // Looked up on each call, so adding the QML file to the resources is enough for the pane to
    // appear.
    return QFile::exists(paneFolder + paneFile(section));
}

SettingsSection settingsSectionToOpen(int requested) {
    return sectionFromValue(requested).value_or(SettingsSection::General);
}

SettingsView::SettingsView(SettingsSection section, ZelkoAccountCoordinator& account,
                           SettingsNewFeatureState& newFeatures, Scheduler& scheduler, PaneFactory makePane,
                           QObject* parent)
    : QObject(parent), m_account(&account), m_newFeatures(newFeatures), m_scheduler(scheduler),
      m_makePane(std::move(makePane)), m_selection(settingsSectionToOpen(static_cast<int>(section))) {
    // The factory receives this object as parent while the constructor is still running: the
    // selection is set by then, but the account header is still empty.
    rebuildPane();
    updateAccountHeader();
    connect(&account, &ZelkoAccountCoordinator::userChanged, this, &SettingsView::updateAccountHeader);
    // hasNewFeature is a method, so a QML binding cannot tell when its answer changes. A binding
    // that also reads this counter runs again after each change.
    connect(&newFeatures, &SettingsNewFeatureState::readIDsChanged, this, [this] {
        ++m_newFeatureRevision;
        Q_EMIT newFeatureRevisionChanged();
    });
    // Titles are translated when read, so a signal is enough for them. The account header stores
    // translated texts and has to be built again.
    connect(&AppLanguageNotifier::shared(), &AppLanguageNotifier::appLanguageDidChange, this, [this] {
        updateAccountHeader();
        Q_EMIT textsChanged();
        Q_EMIT selectionTitleChanged();
    });
}

QString SettingsView::selectionTitle() const {
    return appLocalizedString(settingsSectionTitle(m_selection));
}

QString SettingsView::selectionSymbol() const {
    return settingsSectionSystemImage(m_selection);
}

QString SettingsView::paneSource() const {
    if (!settingsPaneIsBuilt(m_selection))
        return {};
    // QFile takes the path starting with ":/", while QML needs a URL; the prefix turns the one
    // into the other.
    return QStringLiteral("qrc") + paneFolder + paneFile(m_selection);
}

void SettingsView::rebuildPane() {
    // The old pane's view still holds it until the new one is loaded.
    if (m_pane)
        m_pane->deleteLater();
    m_pane = m_makePane ? m_makePane(m_selection, this) : nullptr;
}

QVariantList SettingsView::sidebarRows() const {
    QVariantList rows;
    for (const auto section : sidebarSections()) {
        // The number in "section" is what select, the hover methods and rowFill expect back.
        rows.append(QVariantMap{{QStringLiteral("section"), static_cast<int>(section)},
                                {QStringLiteral("title"), appLocalizedString(settingsSectionTitle(section))},
                                {QStringLiteral("symbol"), settingsSectionSystemImage(section)}});
    }
    return rows;
}

// The section the window opens with never passes through select, so its dot is cleared here.
void SettingsView::appeared() {
    m_newFeatures.markRead(settingsNewFeatures(m_selection));
}

void SettingsView::select(int value) {
    const auto section = sectionFromValue(value);
    // Choosing the current section again keeps its pane and scroll position.
    if (!section || *section == m_selection)
        return;
    // The selection and the pane both change before the first signal, so a slot reading either one
    // sees the new pair.
    m_selection = *section;
    rebuildPane();
    Q_EMIT selectionChanged();
    Q_EMIT selectionTitleChanged();
    Q_EMIT paneObjectChanged();
    m_newFeatures.markRead(settingsNewFeatures(m_selection));
    // A new pane starts flat and from its top; the scroll waits for the new content.
    setDetailScrolled(false);
    // The posted task may run after this object is gone; the QPointer is null then and nothing is
    // sent.
    QPointer<SettingsView> self(this);
    m_scheduler.post([self] {
        if (self)
            Q_EMIT self->scrollToTopRequested();
    });
}

void SettingsView::hoverEntered(int value) {
    // A number that names no section gives an empty value, so entering it clears the hover.
    const auto section = sectionFromValue(value);
    if (section == m_hoveredSection)
        return;
    m_hoveredSection = section;
    Q_EMIT hoveredSectionChanged();
}

void SettingsView::hoverExited(int value) {
    // Entering the next row may arrive before leaving this one.
    if (!m_hoveredSection || static_cast<int>(*m_hoveredSection) != value)
        return;
    m_hoveredSection.reset();
    Q_EMIT hoveredSectionChanged();
}

void SettingsView::handleDetailScrollOffset(double offset) {
    // The offset falls below zero as the content moves up. The margin of one ignores tiny shifts:
    // -0.5 and -1 still count as flat, -1.5 as scrolled.
    setDetailScrolled(offset < -1);
}

void SettingsView::setDetailScrolled(bool scrolled) {
    // Offsets may arrive in quick succession; the signal goes out only when the flag flips.
    if (scrolled == m_isDetailScrolled)
        return;
    m_isDetailScrolled = scrolled;
    Q_EMIT isDetailScrolledChanged();
}

bool SettingsView::hasNewFeature(int value) const {
    const auto section = sectionFromValue(value);
    return section && m_newFeatures.hasNewFeature(*section);
}

QColor SettingsView::rowFill(int value, const QColor& accent, const QColor& primary, bool dark) const {
    auto tinted = [](QColor color, double opacity) {
        color.setAlphaF(static_cast<float>(opacity));
        return color;
    };
    // Selection is tested before hover, so a selected row under the pointer keeps the accent fill,
    // at 0.12 opacity in light mode and 0.18 in dark.
    if (static_cast<int>(m_selection) == value)
        return tinted(accent, dark ? 0.18 : 0.12);
    if (value != accountSection() && hoveredSectionValue() == value)
        return tinted(primary, dark ? 0.075 : 0.05);
    return Qt::transparent;
}

void SettingsView::updateAccountHeader() {
    // The coordinator is held by a QPointer, so once it is destroyed the header reads as signed
    // out.
    const bool signedIn = m_account && m_account->isSignedIn();
    auto header = settingsAccountHeader(signedIn, m_account ? m_account->user() : std::nullopt);
    if (header == m_accountHeader)
        return;
    m_accountHeader = std::move(header);
    Q_EMIT accountHeaderChanged();
}

} // namespace zelko
