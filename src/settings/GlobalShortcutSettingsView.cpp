/*
 * Records a global shortcut from key presses and shows the current one. handleKey() asks the
 * keyboard layout for the key's character, recorderKeyName() turns it into a key name, and
 * decideRecorderKey() chooses whether to ignore, cancel, clear, ask for a modifier or store. The
 * program's own grab is suspended while recording, so every way out of recording has to resume it.
 * Texts are computed when read, and stateChanged() tells the interface to read them again.
 */
#include "settings/GlobalShortcutSettingsView.h"

#include "foundation/AppLanguageNotifier.h"
#include "foundation/AppLocaleState.h"
#include "platform/KeyboardLayout.h"

#include <QHash>

namespace zelko {

namespace {

// Lock keys are in the list too: pressing one while recording is neither a shortcut nor a mistake.
bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

// An empty result means the key has no name here and has to be named by its character.
QString specialKeyName(int key) {
    // The function keys have consecutive codes, so F5 gives 4 + 1 = 5.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    // Qt reports Shift+Tab as Backtab; both map to Tab because Shift is kept as a modifier.
    // Key_Enter is the keypad's key and keeps a name apart from Return.
    static const QHash<int, QString> names{
        {Qt::Key_Space, QStringLiteral("space")},
        {Qt::Key_Return, QStringLiteral("Return")},
        {Qt::Key_Enter, QStringLiteral("KP_Enter")},
        {Qt::Key_Tab, QStringLiteral("Tab")},
        {Qt::Key_Backtab, QStringLiteral("Tab")},
        {Qt::Key_Escape, QStringLiteral("Escape")},
        {Qt::Key_Backspace, QStringLiteral("BackSpace")},
        {Qt::Key_Delete, QStringLiteral("Delete")},
        {Qt::Key_Insert, QStringLiteral("Insert")},
        {Qt::Key_Home, QStringLiteral("Home")},
        {Qt::Key_End, QStringLiteral("End")},
        {Qt::Key_PageUp, QStringLiteral("Page_Up")},
        {Qt::Key_PageDown, QStringLiteral("Page_Down")},
        {Qt::Key_Left, QStringLiteral("Left")},
        {Qt::Key_Right, QStringLiteral("Right")},
        {Qt::Key_Up, QStringLiteral("Up")},
        {Qt::Key_Down, QStringLiteral("Down")},
        {Qt::Key_Print, QStringLiteral("Print")},
        {Qt::Key_Pause, QStringLiteral("Pause")},
        {Qt::Key_Menu, QStringLiteral("Menu")},
    };
    return names.value(key);
}

// Letters are stored in upper case, so "v" gives "V".
QString characterKeyName(QChar c) {
    if (c.unicode() < 128 && c.isLetterOrNumber())
        return QString(c.toUpper());
    static const QHash<QChar, QString> names{
        {QLatin1Char(','), QStringLiteral("comma")},        {QLatin1Char('.'), QStringLiteral("period")},
        {QLatin1Char('/'), QStringLiteral("slash")},        {QLatin1Char(';'), QStringLiteral("semicolon")},
        {QLatin1Char('\''), QStringLiteral("apostrophe")},  {QLatin1Char('['), QStringLiteral("bracketleft")},
        {QLatin1Char(']'), QStringLiteral("bracketright")}, {QLatin1Char('\\'), QStringLiteral("backslash")},
        {QLatin1Char('-'), QStringLiteral("minus")},        {QLatin1Char('='), QStringLiteral("equal")},
        {QLatin1Char('`'), QStringLiteral("grave")},
    };
    if (const auto it = names.constFind(c); it != names.constEnd())
        return *it;
    // Other visible characters are named by their code in at least four hex digits: "ö" is 0xF6
    // and gives "U00F6". A QChar has 16 bits, so four digits always suffice. Anything else gives
    // an empty name, which decideRecorderKey() does not store.
    if (c.isLetterOrNumber() || c.isPunct() || c.isSymbol())
        return QLatin1Char('U') +
               QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return {};
}

bool isDeleteKey(int key) {
    return key == Qt::Key_Delete || key == Qt::Key_Backspace;
}

} // namespace

// Special keys come first because some of them, such as Space, also have a character. The layout's
// character is preferred to Qt's key because Shift can change the latter: where Shift+1 arrives as
// "!", a base character "1" gives "1", while Qt's key alone would give "U0021".
QString recorderKeyName(int qtKey, const QString& baseCharacter) {
    if (const QString special = specialKeyName(qtKey); !special.isEmpty())
        return special;
    if (baseCharacter.size() == 1 && !baseCharacter.at(0).isSpace() && baseCharacter.at(0).isPrint())
        return characterKeyName(baseCharacter.at(0));
    // Without the layout: Qt names Latin letters, digits and punctuation by their character.
    if (qtKey >= 0x21 && qtKey <= 0x7e)
        return characterKeyName(QChar(qtKey));
    return {};
}

// Works only on its arguments and changes no state; handleKey() carries out the decision.
RecorderDecision decideRecorderKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& keyName) {
    using Outcome = RecorderDecision::Outcome;
    // This has to come before the modifier check, or holding Ctrl on the way to Ctrl+V would
    // already bring up the hint.
    if (isModifierKey(qtKey))
        return {Outcome::Ignore, std::nullopt};
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool super = modifiers.testFlag(Qt::MetaModifier);
    // Only these four modifiers count, so the keypad flag does not matter. Escape and the delete
    // keys have their special meaning only when plain; Ctrl+Delete can be recorded as a shortcut.
    const bool plain = !ctrl && !alt && !shift && !super;
    if (plain && qtKey == Qt::Key_Escape)
        return {Outcome::Cancel, std::nullopt};
    if (plain && isDeleteKey(qtKey))
        return {Outcome::Clear, std::nullopt};
    // Shift alone is not enough, so Shift+A is turned down, and so is F5 without a modifier.
    if ((!ctrl && !alt && !super) || keyName.isEmpty())
        return {Outcome::NeedsModifier, std::nullopt};
    KeyCombination combination;
    combination.key = keyName;
    if (ctrl)
        combination.modifiers |= KeyCombination::Control;
    if (alt)
        combination.modifiers |= KeyCombination::Alt;
    if (shift)
        combination.modifiers |= KeyCombination::Shift;
    if (super)
        combination.modifiers |= KeyCombination::Super;
    // Stored and read back as text: what cannot be read back is no shortcut.
    const auto readable = KeyCombination::fromText(combination.toText());
    if (!readable)
        return {Outcome::NeedsModifier, std::nullopt};
    // The combination read back is returned rather than the one built, so the recorder shows what
    // a later read of the text gives.
    return {Outcome::Store, readable};
}

// The language signal only has to announce a change, as no translated text is kept except a
// message already shown.
GlobalShortcutSettingsView::GlobalShortcutSettingsView(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies)) {
    refreshCurrentShortcut();
    connect(&AppLanguageNotifier::shared(), &AppLanguageNotifier::appLanguageDidChange, this,
            &GlobalShortcutSettingsView::stateChanged);
}

GlobalShortcutSettingsView::~GlobalShortcutSettingsView() {
    // Leaving the screen while recording gives the grab back.
    if (m_isRecording && m_dependencies.resumeGrab)
        m_dependencies.resumeGrab();
}

// While recording, the prompt takes the place of the current shortcut, which stays in
// m_currentShortcut in case the user cancels.
QString GlobalShortcutSettingsView::recorderText() const {
    if (m_isRecording)
        return appLocalizedString(QStringLiteral("Press shortcut"));
    if (m_currentShortcut)
        return m_currentShortcut->displayText();
    return appLocalizedString(QStringLiteral("Record"));
}

QString GlobalShortcutSettingsView::recorderHelp() const {
    return appLocalizedString(m_isRecording ? QStringLiteral("Press a new shortcut")
                                            : QStringLiteral("Record shortcut"));
}

// Empty means no conflict to show. The callback is asked last, and not during recording, when the
// grab is suspended.
QString GlobalShortcutSettingsView::conflictMessage() const {
    if (m_isRecording || !m_currentShortcut || !m_dependencies.isTakenByAnotherProgram ||
        !m_dependencies.isTakenByAnotherProgram())
        return {};
    return appLocalizedString(QStringLiteral("%1 is used by another program. Record another shortcut."))
        .arg(m_currentShortcut->displayText());
}

QString GlobalShortcutSettingsView::resetLabel() const {
    return appLocalizedString(QStringLiteral("Reset to %1"))
        .arg(m_dependencies.defaultShortcut.displayText());
}

// Without a reader the recorder shows no shortcut.
void GlobalShortcutSettingsView::refreshCurrentShortcut() {
    m_currentShortcut = m_dependencies.readShortcut ? m_dependencies.readShortcut() : std::nullopt;
    Q_EMIT stateChanged();
}

void GlobalShortcutSettingsView::startRecording() {
    // Ends a recording that is still running, so its grab is resumed before the next suspend.
    stopRecording();
    m_isRecording = true;
    m_recorderMessage.reset();
    if (m_dependencies.suspendGrab)
        m_dependencies.suspendGrab();
    Q_EMIT stateChanged();
}

// resumeGrab runs even when nothing was being recorded, so the callback must accept a resume
// without a suspend before it. The signal is sent only if a recording really ended.
void GlobalShortcutSettingsView::stopRecording() {
    const bool wasRecording = m_isRecording;
    m_isRecording = false;
    if (m_dependencies.resumeGrab)
        m_dependencies.resumeGrab();
    if (wasRecording)
        Q_EMIT stateChanged();
}

// Returns whether the key was used: false outside recording, true for each key during it, also for
// those that are ignored or turned down.
bool GlobalShortcutSettingsView::handleKey(int qtKey, int modifiers, quint32 nativeScanCode) {
    if (!m_isRecording)
        return false;
    // A scan code of 0 means there is none. The base character is then empty and recorderKeyName()
    // falls back on Qt's key.
    const QString base = m_dependencies.keyboardLayout && nativeScanCode
                             ? m_dependencies.keyboardLayout->characterForKeyCode(nativeScanCode)
                             : QString();
    const auto mods = Qt::KeyboardModifiers::fromInt(modifiers);
    const auto decision = decideRecorderKey(qtKey, mods, recorderKeyName(qtKey, base));
    using Outcome = RecorderDecision::Outcome;
    switch (decision.outcome) {
    case Outcome::Ignore:
        return true;
    case Outcome::Cancel:
        stopRecording();
        return true;
    case Outcome::Clear:
        if (m_dependencies.storeShortcut)
            m_dependencies.storeShortcut(std::nullopt);
        // Reset before stopRecording(), whose signal would otherwise let the interface read the
        // old shortcut.
        m_currentShortcut.reset();
        stopRecording();
        Q_EMIT stateChanged();
        return true;
    case Outcome::NeedsModifier:
        // Recording goes on, so the next key press is another try.
        setMessage(appLocalizedString(QStringLiteral("Use a modifier like Ctrl, Alt, or Super.")));
        return true;
    case Outcome::Store:
        // Released first, so that storing grabs the new combination with nothing in between.
        m_isRecording = false;
        if (m_dependencies.storeShortcut)
            m_dependencies.storeShortcut(decision.combination);
        m_currentShortcut = decision.combination;
        m_recorderMessage.reset();
        // m_isRecording is already false, so this call resumes the grab without a signal, and the
        // one below is sent when all fields are up to date.
        stopRecording();
        Q_EMIT stateChanged();
        return true;
    }
    return true;
}

// A click ends recording and leaves the stored shortcut as it was.
void GlobalShortcutSettingsView::handlePointerPress() {
    if (m_isRecording)
        stopRecording();
}

// Recording ends first, so the grab is resumed before the empty shortcut is stored.
void GlobalShortcutSettingsView::clearShortcut() {
    stopRecording();
    if (m_dependencies.storeShortcut)
        m_dependencies.storeShortcut(std::nullopt);
    m_currentShortcut.reset();
    m_recorderMessage.reset();
    Q_EMIT stateChanged();
}

void GlobalShortcutSettingsView::resetShortcut() {
    stopRecording();
    if (m_dependencies.storeShortcut)
        m_dependencies.storeShortcut(m_dependencies.defaultShortcut);
    // Read back instead of assuming the default, so the recorder shows what the store holds now.
    m_currentShortcut = m_dependencies.readShortcut ? m_dependencies.readShortcut() : std::nullopt;
    m_recorderMessage.reset();
    Q_EMIT stateChanged();
}

// conflictMessage() asks for the grab's state whenever it is read, so there is nothing to update
// here.
void GlobalShortcutSettingsView::grabStatusChanged() {
    Q_EMIT stateChanged();
}

void GlobalShortcutSettingsView::setMessage(std::optional<QString> message) {
    m_recorderMessage = std::move(message);
    Q_EMIT stateChanged();
}

} // namespace zelko
