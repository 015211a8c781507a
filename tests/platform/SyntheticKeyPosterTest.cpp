/*
 * Checks which key stroke pastes into a window, chosen by its window class, without needing a
 * display. A table pairs window classes with the expected key; each row is put to the static
 * lookup functions and then to a MemorySyntheticKeyPoster, which records strokes and copies to the
 * PRIMARY selection. The second test covers the case where that copy fails.
 */
#include "platform/SyntheticKeyPoster.h"
#include "platform/memory/MemorySyntheticKeyPoster.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using PasteKey = SyntheticKeyPoster::PasteKey;

struct PasteCase {
    QStringList windowClass;
    PasteKey expected;
};

TEST(SyntheticKeyPosterTest, EachTerminalGetsTheKeyThatPastesTheClipboardThere) {
    // A default-constructed PasteKey stands for plain Ctrl+V, which is also expected when the
    // window class is unknown (the empty list).
    const PasteKey ctrlV;
    const PasteKey ctrlShiftV{PasteKey::Key::V, Qt::ControlModifier | Qt::ShiftModifier, false};
    const PasteKey shiftInsert{PasteKey::Key::Insert, Qt::ShiftModifier, true};
    const QList<PasteCase> cases{
        {{}, ctrlV},
        {{QStringLiteral("gedit"), QStringLiteral("Gedit")}, ctrlV},
        {{QStringLiteral("gnome-terminal-server"), QStringLiteral("Gnome-terminal")}, ctrlShiftV},
        {{QStringLiteral("konsole"), QStringLiteral("konsole")}, ctrlShiftV},
        {{QStringLiteral("Alacritty"), QStringLiteral("Alacritty")}, ctrlShiftV},
        {{QStringLiteral("kitty"), QStringLiteral("kitty")}, ctrlShiftV},
        // xterm and urxvt bind no clipboard key: Shift+Insert pastes the PRIMARY selection.
        {{QStringLiteral("xterm"), QStringLiteral("XTerm")}, shiftInsert},
        {{QStringLiteral("xterm"), QStringLiteral("UXTerm")}, shiftInsert},
        {{QStringLiteral("urxvt"), QStringLiteral("URxvt")}, shiftInsert},
        // Only whole names count: a text editor named after a terminal is no terminal.
        {{QStringLiteral("xterm-notes"), QStringLiteral("XtermNotes")}, ctrlV},
        {{QStringLiteral("firefox"), QStringLiteral("firefox")}, ctrlV},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.windowClass.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(SyntheticKeyPoster::pasteKeyForWindowClass(c.windowClass), c.expected);
        // The table has no column for this: a row counts as a terminal when its key differs from
        // Ctrl+V.
        EXPECT_EQ(SyntheticKeyPoster::isTerminalWindowClass(c.windowClass), c.expected != ctrlV);
        // A new poster for each row, so the counts below start from zero.
        MemorySyntheticKeyPoster poster;
        poster.focusedClass = c.windowClass;
        ASSERT_TRUE(poster.postPaste(55));
        ASSERT_EQ(poster.strokes.size(), 1);
        // The 55 given to postPaste is the key code for V and comes back unchanged in the V
        // strokes. Shift+Insert ignores it and uses the Insert key's code.
        const quint32 key = c.expected.key == PasteKey::Key::Insert ? KeyCodes::insertKey : 55;
        EXPECT_EQ(poster.strokes.front(), (MemorySyntheticKeyPoster::Stroke{key, c.expected.modifiers}));
        EXPECT_EQ(poster.primarySelectionCopies, c.expected.fromPrimarySelection ? 1 : 0);
    }
}

// Without the PRIMARY selection set, Shift+Insert would paste whatever was selected last.
TEST(SyntheticKeyPosterTest, NoPasteIntoXTermWhenThePrimarySelectionCannotBeSet) {
    MemorySyntheticKeyPoster poster;
    poster.focusedClass = {QStringLiteral("xterm"), QStringLiteral("XTerm")};
    poster.fails = true;
    EXPECT_FALSE(poster.postPaste(55));
    EXPECT_TRUE(poster.strokes.isEmpty());
}

} // namespace
} // namespace zelko
