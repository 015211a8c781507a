#include "platform/SyntheticKeyPoster.h"
#include "platform/memory/MemorySyntheticKeyPoster.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

struct PasteCase {
    QStringList windowClass;
    Qt::KeyboardModifiers expected;
};

TEST(SyntheticKeyPosterTest, TerminalsPasteWithCtrlShiftV) {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const QList<PasteCase> cases{
        {{}, ctrl},
        {{QStringLiteral("gedit"), QStringLiteral("Gedit")}, ctrl},
        {{QStringLiteral("xterm"), QStringLiteral("XTerm")}, ctrlShift},
        {{QStringLiteral("gnome-terminal-server"), QStringLiteral("Gnome-terminal")}, ctrlShift},
        {{QStringLiteral("konsole"), QStringLiteral("konsole")}, ctrlShift},
        {{QStringLiteral("Alacritty"), QStringLiteral("Alacritty")}, ctrlShift},
        {{QStringLiteral("kitty"), QStringLiteral("kitty")}, ctrlShift},
        // Only whole names count: a text editor named after a terminal is no terminal.
        {{QStringLiteral("xterm-notes"), QStringLiteral("XtermNotes")}, ctrl},
        {{QStringLiteral("firefox"), QStringLiteral("firefox")}, ctrl},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.windowClass.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(SyntheticKeyPoster::pasteModifiersForWindowClass(c.windowClass), c.expected);
        MemorySyntheticKeyPoster poster;
        poster.focusedClass = c.windowClass;
        ASSERT_TRUE(poster.postPaste(55));
        ASSERT_EQ(poster.strokes.size(), 1);
        EXPECT_EQ(poster.strokes.front(), (MemorySyntheticKeyPoster::Stroke{55, c.expected}));
    }
}

} // namespace
} // namespace zelko
