#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelko {

// The sections of the settings window, in sidebar order.
enum class SettingsSection {
    General,
    Customization,
    MultiSelect,
    FieldSense,
    SmartPaste,
    FloatingPaste,
    ZelkoAccount,
    ZelkoCloud,
    FlushData,
    About,
};

QList<SettingsSection> allSettingsSections();
// What the sidebar lists: every section but the account, which has its own button.
QList<SettingsSection> sidebarSections();
// The English key of the title ("Zelko Account").
QString settingsSectionTitle(SettingsSection section);
// The symbol name ("person.crop.circle").
QString settingsSectionSystemImage(SettingsSection section);
// A stable name for views and callers ("general", "zelkoAccount").
QString settingsSectionKey(SettingsSection section);
std::optional<SettingsSection> settingsSectionFromKey(const QString& key);

// The sections for views, by key; titles come back translated. Main thread only.
class SettingsSectionCatalog : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE QStringList sidebarKeys() const;
    Q_INVOKABLE QStringList allKeys() const;
    // `revision` only ties bindings to language changes (pass `appText.revision`).
    Q_INVOKABLE QString title(const QString& key, int revision = 0) const;
    Q_INVOKABLE QString systemImage(const QString& key) const;
};

} // namespace zelko
