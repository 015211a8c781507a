#pragma once

#include "platform/KeyCombination.h"

#include <QObject>
#include <QString>
#include <QtCore/qnamespace.h>
#include <functional>
#include <optional>

namespace zelko {

class KeyboardLayout;

// The name X gives the key of a key press ("K", "F5", "space", "comma"): special keys by the Qt
// key, the others by what the key types without modifiers on the current layout
// (`baseCharacter`, empty when unknown). Empty when the key has no usable name.
QString recorderKeyName(int qtKey, const QString& baseCharacter);

// What a key press does while the shortcut is being recorded.
struct RecorderDecision {
    enum class Outcome {
        Ignore,        // a modifier on its own: recording goes on, quietly
        Cancel,        // plain Esc: nothing stored
        Clear,         // plain Delete or Backspace: the shortcut is removed
        NeedsModifier, // no Ctrl, Alt or Super (or no usable key): the message, recording goes on
        Store,         // the combination is stored
    };
    Outcome outcome = Outcome::Ignore;
    std::optional<KeyCombination> combination;
    bool operator==(const RecorderDecision&) const = default;
};
RecorderDecision decideRecorderKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& keyName);

// The "Global Shortcut" card: shows the combination that opens the history popup and records a
// new one. While it records, the combination's grab is suspended, so pressing it reaches the
// recorder; stopping grabs the stored combination again. Main thread.
class GlobalShortcutSettingsView final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY stateChanged)
    Q_PROPERTY(bool hasShortcut READ hasShortcut NOTIFY stateChanged)
    Q_PROPERTY(QString recorderText READ recorderText NOTIFY stateChanged)
    Q_PROPERTY(QString recorderHelp READ recorderHelp NOTIFY stateChanged)
    Q_PROPERTY(QString recorderMessage READ recorderMessage NOTIFY stateChanged)
    Q_PROPERTY(QString conflictMessage READ conflictMessage NOTIFY stateChanged)
    Q_PROPERTY(QString resetLabel READ resetLabel NOTIFY stateChanged)
public:
    struct Dependencies {
        std::function<std::optional<KeyCombination>()> readShortcut;
        // Stores (or, with none, removes) the combination; the shell grabs it at once.
        std::function<void(const std::optional<KeyCombination>&)> storeShortcut;
        // Releases the grab without forgetting the combination, and takes it again.
        std::function<void()> suspendGrab;
        std::function<void()> resumeGrab;
        // Whether another program holds the stored combination.
        std::function<bool()> isTakenByAnotherProgram;
        KeyCombination defaultShortcut;
        // What each key types without modifiers; null where unknown.
        const KeyboardLayout* keyboardLayout = nullptr;
    };

    explicit GlobalShortcutSettingsView(Dependencies dependencies, QObject* parent = nullptr);
    ~GlobalShortcutSettingsView() override;

    bool isRecording() const { return m_isRecording; }
    bool hasShortcut() const { return m_currentShortcut.has_value(); }
    std::optional<KeyCombination> currentShortcut() const { return m_currentShortcut; }
    QString recorderText() const;
    QString recorderHelp() const;
    QString recorderMessage() const { return m_recorderMessage.value_or(QString()); }
    QString conflictMessage() const;
    QString resetLabel() const;

    Q_INVOKABLE void refreshCurrentShortcut();
    Q_INVOKABLE void startRecording();
    Q_INVOKABLE void stopRecording();
    // A key press while recording; true when it was used (swallowed).
    Q_INVOKABLE bool handleKey(int qtKey, int modifiers, quint32 nativeScanCode);
    // A click anywhere while recording ends it; the click still acts.
    Q_INVOKABLE void handlePointerPress();
    Q_INVOKABLE void clearShortcut();
    Q_INVOKABLE void resetShortcut();
    // The shell's grab state changed (another program took or released the combination).
    void grabStatusChanged();

Q_SIGNALS:
    void stateChanged();

private:
    void setMessage(std::optional<QString> message);

    Dependencies m_dependencies;
    std::optional<KeyCombination> m_currentShortcut;
    bool m_isRecording = false;
    std::optional<QString> m_recorderMessage;
};

} // namespace zelko
