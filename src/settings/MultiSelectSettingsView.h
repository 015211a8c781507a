#pragma once

#include <QObject>
#include <QString>

namespace zelko {

class UserDefaults;

// The Multi Select pane: whether a new Paste Stack pastes its first entry at once, and whether a
// paste of several entries joined into one is kept in the history. The paste paths read the
// keys each time, so a change applies to the next paste. Main thread only.
class MultiSelectSettingsView final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool pasteStackPastesFirstItemAutomatically READ pasteStackPastesFirstItemAutomatically WRITE
                   setPasteStackPastesFirstItemAutomatically NOTIFY settingsChanged)
    Q_PROPERTY(bool multiSelectAddsPastedItemsToHistory READ multiSelectAddsPastedItemsToHistory WRITE
                   setMultiSelectAddsPastedItemsToHistory NOTIFY settingsChanged)
    Q_PROPERTY(bool appeared READ appeared NOTIFY appearedChanged)
public:
    explicit MultiSelectSettingsView(UserDefaults& defaults, QObject* parent = nullptr);

    bool pasteStackPastesFirstItemAutomatically() const;
    void setPasteStackPastesFirstItemAutomatically(bool value);
    bool multiSelectAddsPastedItemsToHistory() const;
    void setMultiSelectAddsPastedItemsToHistory(bool value);
    bool appeared() const { return m_appeared; }

    // A click anywhere on a row: the setting named by its key flips and is written.
    Q_INVOKABLE void toggleSetting(const QString& key);
    // Reads, normalises and writes nothing: a key is written only when the user changes it.
    Q_INVOKABLE void handleAppear();

Q_SIGNALS:
    void settingsChanged();
    void appearedChanged();

private:
    UserDefaults& m_defaults;
    bool m_appeared = false;
};

} // namespace zelko
