/*
 * Answers every question about settings sections from one constant table: their order, keys,
 * titles and symbols. Views speak in keys, which SettingsSectionCatalog turns back into sections
 * before it looks anything up.
 */
#include "ui/SettingsSection.h"

#include "foundation/AppLocaleState.h"

namespace zelko {

namespace {

struct SectionInfo {
    SettingsSection section;
    const char* key;
    const char* title;
    const char* systemImage;
};

// Row order is the order of allSettingsSections(), and so of the sidebar. A new section needs a
// row here, or the lists leave it out and info() answers with General's. The titles are lookup
// text, translated only in SettingsSectionCatalog::title().
constexpr SectionInfo sectionTable[] = {
    {SettingsSection::General, "general", "General", "gearshape"},
    {SettingsSection::Customization, "customization", "Customization", "slider.horizontal.3"},
    {SettingsSection::MultiSelect, "multiSelect", "Multi Select", "checklist"},
    {SettingsSection::FieldSense, "fieldSense", "Field Sense", "text.viewfinder"},
    {SettingsSection::SmartPaste, "smartPaste", "Smart Paste", "doc.on.clipboard"},
    {SettingsSection::FloatingPaste, "floatingPaste", "Floating Paste", "rectangle.on.rectangle"},
    {SettingsSection::ZelkoAccount, "zelkoAccount", "Zelko Account", "person.crop.circle"},
    {SettingsSection::ZelkoCloud, "zelkoCloud", "Zelko Cloud", "cloud"},
    {SettingsSection::FlushData, "flushData", "Flush Data", "externaldrive.badge.timemachine"},
    {SettingsSection::About, "about", "About", "info.circle"},
};

const SectionInfo& info(SettingsSection section) {
    for (const SectionInfo& entry : sectionTable) {
        if (entry.section == section)
            return entry;
    }
    // Keeps the returned reference valid for a section without a row; the first row, General,
    // stands in.
    return sectionTable[0];
}

QStringList keysOf(const QList<SettingsSection>& sections) {
    QStringList keys;
    for (SettingsSection section : sections)
        keys.append(settingsSectionKey(section));
    return keys;
}

} // namespace

QList<SettingsSection> allSettingsSections() {
    QList<SettingsSection> sections;
    for (const SectionInfo& entry : sectionTable)
        sections.append(entry.section);
    return sections;
}

QList<SettingsSection> sidebarSections() {
    QList<SettingsSection> sections = allSettingsSections();
    // Removal keeps the order of the rest: the ten table rows become nine, with Zelko Cloud right
    // after Floating Paste.
    sections.removeAll(SettingsSection::ZelkoAccount);
    return sections;
}

QString settingsSectionTitle(SettingsSection section) {
    return QString::fromUtf8(info(section).title);
}

QString settingsSectionSystemImage(SettingsSection section) {
    return QString::fromUtf8(info(section).systemImage);
}

QString settingsSectionKey(SettingsSection section) {
    return QString::fromUtf8(info(section).key);
}

// The match is exact and case-sensitive: "zelkoCloud" finds its section, "zelkocloud" gives
// nullopt.
std::optional<SettingsSection> settingsSectionFromKey(const QString& key) {
    for (const SectionInfo& entry : sectionTable) {
        if (key == QLatin1String(entry.key))
            return entry.section;
    }
    return std::nullopt;
}

QStringList SettingsSectionCatalog::sidebarKeys() const {
    return keysOf(sidebarSections());
}

QStringList SettingsSectionCatalog::allKeys() const {
    return keysOf(allSettingsSections());
}

QString SettingsSectionCatalog::title(const QString& key, int) const {
    const auto section = settingsSectionFromKey(key);
    // An unknown key ends here with an empty string, so it never reaches the General fallback in
    // info().
    return section ? appLocalizedString(settingsSectionTitle(*section)) : QString();
}

QString SettingsSectionCatalog::systemImage(const QString& key) const {
    const auto section = settingsSectionFromKey(key);
    return section ? settingsSectionSystemImage(*section) : QString();
}

} // namespace zelko
