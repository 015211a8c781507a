#pragma once

#include "account/ZelkoAccountUser.h"
#include "ui/SettingsSection.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

namespace zelko {

class Scheduler;
class SettingsNewFeatureState;
class ZelkoAccountCoordinator;

// The two lines, symbol and spoken label of the account button under the sidebar.
struct SettingsAccountHeader {
    QString title;
    std::optional<QString> subtitle;
    QString symbol;
    QString accessibilityLabel;
    bool operator==(const SettingsAccountHeader&) const = default;
};
SettingsAccountHeader settingsAccountHeader(bool isSignedIn, const std::optional<ZelkoAccountUser>& user);

// Every section opens its own pane: a QML file named after the pane (`settingsPaneFile`) in the
// settings resources, which takes its C++ side, made by the window's pane factory, as the
// required property `pane`. Until a pane's file exists the section shows only its header.
QString settingsPaneFile(SettingsSection section);
bool settingsPaneIsBuilt(SettingsSection section);
// The section to open for a requested value; General for one that names no section.
SettingsSection settingsSectionToOpen(int requested);

// State of the settings window's content: the selected section, the hovered sidebar row, whether
// the detail content is scrolled, and the account button. The QML root draws it. Main thread.
class SettingsView final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int selection READ selectionValue NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionTitle READ selectionTitle NOTIFY selectionTitleChanged)
    Q_PROPERTY(QString selectionSymbol READ selectionSymbol NOTIFY selectionChanged)
    Q_PROPERTY(QString paneSource READ paneSource NOTIFY selectionChanged)
    Q_PROPERTY(QObject* paneObject READ paneObject NOTIFY paneObjectChanged)
    Q_PROPERTY(QVariantList sidebarRows READ sidebarRows NOTIFY textsChanged)
    Q_PROPERTY(int hoveredSection READ hoveredSectionValue NOTIFY hoveredSectionChanged)
    Q_PROPERTY(bool isDetailScrolled READ isDetailScrolled NOTIFY isDetailScrolledChanged)
    Q_PROPERTY(QString accountHeaderTitle READ accountHeaderTitle NOTIFY accountHeaderChanged)
    Q_PROPERTY(QString accountHeaderSubtitle READ accountHeaderSubtitle NOTIFY accountHeaderChanged)
    Q_PROPERTY(bool hasAccountHeaderSubtitle READ hasAccountHeaderSubtitle NOTIFY accountHeaderChanged)
    Q_PROPERTY(QString accountHeaderSymbol READ accountHeaderSymbol NOTIFY accountHeaderChanged)
    Q_PROPERTY(QString accountHeaderAccessibilityLabel READ accountHeaderAccessibilityLabel NOTIFY
                   accountHeaderChanged)
    Q_PROPERTY(int accountSection READ accountSection CONSTANT)
    Q_PROPERTY(int newFeatureRevision READ newFeatureRevision NOTIFY newFeatureRevisionChanged)
public:
    // Makes the C++ side of a section's pane (null for a pane that needs none); each selection
    // gets a new one, as the window shows a new pane each time.
    using PaneFactory = std::function<QObject*(SettingsSection section, QObject* parent)>;

    SettingsView(SettingsSection section, ZelkoAccountCoordinator& account,
                 SettingsNewFeatureState& newFeatures, Scheduler& scheduler, PaneFactory makePane = {},
                 QObject* parent = nullptr);

    SettingsSection selection() const { return m_selection; }
    int selectionValue() const { return static_cast<int>(m_selection); }
    QString selectionTitle() const;
    QString selectionSymbol() const;
    // The QML file of the selected section's pane, as a URL.
    QString paneSource() const;
    QObject* paneObject() const { return m_pane; }
    QVariantList sidebarRows() const;
    std::optional<SettingsSection> hoveredSection() const { return m_hoveredSection; }
    int hoveredSectionValue() const { return m_hoveredSection ? static_cast<int>(*m_hoveredSection) : -1; }
    bool isDetailScrolled() const { return m_isDetailScrolled; }
    const SettingsAccountHeader& accountHeader() const { return m_accountHeader; }
    QString accountHeaderTitle() const { return m_accountHeader.title; }
    QString accountHeaderSubtitle() const { return m_accountHeader.subtitle.value_or(QString()); }
    bool hasAccountHeaderSubtitle() const { return m_accountHeader.subtitle.has_value(); }
    QString accountHeaderSymbol() const { return m_accountHeader.symbol; }
    QString accountHeaderAccessibilityLabel() const { return m_accountHeader.accessibilityLabel; }
    static int accountSection() { return static_cast<int>(SettingsSection::ZelkoAccount); }
    int newFeatureRevision() const { return m_newFeatureRevision; }

    // Marks the shown section's features read; the window calls it when it first appears.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void select(int section);
    Q_INVOKABLE void hoverEntered(int section);
    Q_INVOKABLE void hoverExited(int section);
    // The vertical position of the top of the detail content; scrolled means above -1.
    Q_INVOKABLE void handleDetailScrollOffset(double offset);
    Q_INVOKABLE bool hasNewFeature(int section) const;
    // The fill behind a sidebar row (or the account button, which tracks no hover).
    Q_INVOKABLE QColor rowFill(int section, const QColor& accent, const QColor& primary, bool dark) const;

Q_SIGNALS:
    void selectionChanged();
    // The header's title: another section, or another interface language.
    void selectionTitleChanged();
    void textsChanged();
    void hoveredSectionChanged();
    void isDetailScrolledChanged();
    void accountHeaderChanged();
    void newFeatureRevisionChanged();
    // The view scrolls its detail content back to the top marker.
    void scrollToTopRequested();
    void paneObjectChanged();

private:
    void updateAccountHeader();
    void setDetailScrolled(bool scrolled);
    void rebuildPane();

    QPointer<ZelkoAccountCoordinator> m_account;
    SettingsNewFeatureState& m_newFeatures;
    Scheduler& m_scheduler;
    PaneFactory m_makePane;
    QPointer<QObject> m_pane;
    SettingsSection m_selection;
    std::optional<SettingsSection> m_hoveredSection;
    bool m_isDetailScrolled = false;
    SettingsAccountHeader m_accountHeader;
    int m_newFeatureRevision = 0;
};

} // namespace zelko
