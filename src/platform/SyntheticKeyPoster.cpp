#include "platform/SyntheticKeyPoster.h"

namespace zelko {

bool SyntheticKeyPoster::isTerminalWindowClass(const QString& windowClass) {
    // Either part of WM_CLASS (instance or class), compared without case.
    static const QStringList terminals{
        QStringLiteral("gnome-terminal"),
        QStringLiteral("gnome-terminal-server"),
        QStringLiteral("kgx"),
        QStringLiteral("org.gnome.console"),
        QStringLiteral("konsole"),
        QStringLiteral("xfce4-terminal"),
        QStringLiteral("mate-terminal"),
        QStringLiteral("tilix"),
        QStringLiteral("terminator"),
        QStringLiteral("alacritty"),
        QStringLiteral("kitty"),
        QStringLiteral("wezterm"),
        QStringLiteral("org.wezfurlong.wezterm"),
        QStringLiteral("foot"),
        QStringLiteral("xterm"),
        QStringLiteral("uxterm"),
        QStringLiteral("urxvt"),
        QStringLiteral("rxvt"),
        QStringLiteral("lxterminal"),
        QStringLiteral("qterminal"),
        QStringLiteral("terminology"),
        QStringLiteral("sakura"),
        QStringLiteral("guake"),
        QStringLiteral("tilda"),
        QStringLiteral("yakuake"),
        QStringLiteral("st"),
        QStringLiteral("st-256color"),
        QStringLiteral("cool-retro-term"),
        QStringLiteral("com.raggesilver.blackbox"),
        QStringLiteral("deepin-terminal"),
        QStringLiteral("io.elementary.terminal"),
        QStringLiteral("ptyxis"),
        QStringLiteral("org.gnome.ptyxis"),
    };
    return terminals.contains(windowClass.trimmed(), Qt::CaseInsensitive);
}

Qt::KeyboardModifiers SyntheticKeyPoster::pasteModifiersForWindowClass(const QStringList& windowClass) {
    for (const QString& part : windowClass)
        if (isTerminalWindowClass(part))
            return Qt::ControlModifier | Qt::ShiftModifier;
    return Qt::ControlModifier;
}

} // namespace zelko
