#pragma once

#include "foundation/Scheduler.h"
#include "platform/UserDefaults.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>

namespace zelko {

// Settings in one JSON document (normally $XDG_CONFIG_HOME/zelko/settings.json). Each value is
// stored with its type, so a Boolean never comes back as text. Changes are saved together on
// the next turn of the scheduler and by `synchronize`; the file is replaced atomically and is
// private to the user (0600 in a 0700 folder). A damaged file, or one of a newer format, is
// moved aside, never wiped; members of the file this version does not know are saved back.
//
// The scheduler must outlive the store. Main thread only.
class JsonFileUserDefaults final : public UserDefaults {
    Q_OBJECT
public:
    JsonFileUserDefaults(QString filePath, Scheduler& scheduler, QObject* parent = nullptr);
    ~JsonFileUserDefaults() override;

    std::optional<DefaultsValue> value(const QString& key) const override;
    void setValue(const QString& key, const DefaultsValue& value) override;
    void remove(const QString& key) override;
    QStringList keys() const override;
    void synchronize() override;

    const QString& filePath() const { return m_filePath; }
    // Where a damaged or newer file was moved at load, if it was.
    const QString& movedAsidePath() const { return m_movedAsidePath; }

    static QString fileName() { return QStringLiteral("settings.json"); }

private:
    void load();
    // Renames the file to "<file>.<label>-<time>".
    void moveFileAside(const QString& label, const QString& reason);
    void scheduleSave();
    bool save();

    QString m_filePath;
    Scheduler& m_scheduler;
    QMap<QString, DefaultsValue> m_values;
    // Entries this version cannot read; kept as they are so that a save loses nothing.
    QMap<QString, QJsonValue> m_unreadable;
    // Top-level members besides the version and the values, carried through a save.
    QJsonObject m_otherMembers;
    QString m_movedAsidePath;
    std::optional<TimerId> m_pendingSave;
    bool m_dirty = false;
    // Set when the file exists but could neither be read nor moved aside: writing would
    // overwrite what the user has.
    bool m_writeBlocked = false;
};

} // namespace zelko
