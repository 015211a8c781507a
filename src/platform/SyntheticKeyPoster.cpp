#include "platform/SyntheticKeyPoster.h"

#include <QHash>

namespace zelko {

namespace {

using PasteKey = SyntheticKeyPoster::PasteKey;

const PasteKey ctrlShiftV{PasteKey::Key::V, Qt::ControlModifier | Qt::ShiftModifier, false};
const PasteKey shiftInsertFromPrimary{PasteKey::Key::Insert, Qt::ShiftModifier, true};

// Terminal emulators by either part of WM_CLASS (instance or class), in lower case, and the key
// that pastes the clipboard there.
const QHash<QString, PasteKey>& terminalPasteKeys() {
    static const QHash<QString, PasteKey> table{
        {QStringLiteral("gnome-terminal"), ctrlShiftV},
        {QStringLiteral("gnome-terminal-server"), ctrlShiftV},
        {QStringLiteral("kgx"), ctrlShiftV},
        {QStringLiteral("org.gnome.console"), ctrlShiftV},
        {QStringLiteral("konsole"), ctrlShiftV},
        {QStringLiteral("xfce4-terminal"), ctrlShiftV},
        {QStringLiteral("mate-terminal"), ctrlShiftV},
        {QStringLiteral("tilix"), ctrlShiftV},
        {QStringLiteral("terminator"), ctrlShiftV},
        {QStringLiteral("alacritty"), ctrlShiftV},
        {QStringLiteral("kitty"), ctrlShiftV},
        {QStringLiteral("wezterm"), ctrlShiftV},
        {QStringLiteral("org.wezfurlong.wezterm"), ctrlShiftV},
        {QStringLiteral("foot"), ctrlShiftV},
        {QStringLiteral("lxterminal"), ctrlShiftV},
        {QStringLiteral("qterminal"), ctrlShiftV},
        {QStringLiteral("terminology"), ctrlShiftV},
        {QStringLiteral("sakura"), ctrlShiftV},
        {QStringLiteral("guake"), ctrlShiftV},
        {QStringLiteral("tilda"), ctrlShiftV},
        {QStringLiteral("yakuake"), ctrlShiftV},
        {QStringLiteral("st"), ctrlShiftV},
        {QStringLiteral("st-256color"), ctrlShiftV},
        {QStringLiteral("cool-retro-term"), ctrlShiftV},
        {QStringLiteral("com.raggesilver.blackbox"), ctrlShiftV},
        {QStringLiteral("deepin-terminal"), ctrlShiftV},
        {QStringLiteral("io.elementary.terminal"), ctrlShiftV},
        {QStringLiteral("ptyxis"), ctrlShiftV},
        {QStringLiteral("org.gnome.ptyxis"), ctrlShiftV},
        // Their keyboard paste is Shift+Insert, of the PRIMARY selection only; Ctrl+Shift+V types
        // a control character.
        {QStringLiteral("xterm"), shiftInsertFromPrimary},
        {QStringLiteral("uxterm"), shiftInsertFromPrimary},
        {QStringLiteral("urxvt"), shiftInsertFromPrimary},
        {QStringLiteral("rxvt"), shiftInsertFromPrimary},
        {QStringLiteral("rxvt-unicode"), shiftInsertFromPrimary},
    };
    return table;
}

const PasteKey* terminalPasteKey(const QStringList& windowClass) {
    for (const QString& part : windowClass) {
        const auto found = terminalPasteKeys().constFind(part.trimmed().toLower());
        if (found != terminalPasteKeys().constEnd())
            return &*found;
    }
    return nullptr;
}

} // namespace

bool SyntheticKeyPoster::isTerminalWindowClass(const QStringList& windowClass) {
    return terminalPasteKey(windowClass) != nullptr;
}

SyntheticKeyPoster::PasteKey SyntheticKeyPoster::pasteKeyForWindowClass(const QStringList& windowClass) {
    const PasteKey* terminal = terminalPasteKey(windowClass);
    return terminal ? *terminal : PasteKey{};
}

} // namespace zelko
