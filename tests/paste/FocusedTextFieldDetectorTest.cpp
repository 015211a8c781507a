// Finding the focused text input on an in-memory accessibility tree: roles, ancestors,
// containers, the browsers' deeper search and the call budget.
#include "paste/FocusedTextFieldDetector.h"

#include "platform/Workspace.h"
#include "platform/memory/MemoryAccessibleElementTree.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using Role = AccessibleRole;
using Node = MemoryAccessibleElementTree::Node;

// Stands for an ordinary application. detect() uses it unless told otherwise, so a test of browser
// behaviour has to pass `firefox` itself.
const RunningApplication editor{1, QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor")};
const RunningApplication firefox{2, QStringLiteral("firefox"), QStringLiteral("Firefox")};

// Every node names "/window" as its window, even one without a parent, so a search can start there
// from a detached element. `focused` sets only the node's own state; the element the tree reports
// as the focus is `tree.focused`, which each test sets separately.
Node node(Role role, std::optional<QString> parent = {}, bool focused = false) {
    Node result;
    result.role = role;
    result.parent = std::move(parent);
    result.states.focused = focused;
    result.window = QStringLiteral("/window");
    return result;
}

class TextFieldDetection : public ::testing::Test {
protected:
    // The window is the root of every tree here. Its role is no text role, so climbing the
    // ancestors up to it finds nothing by itself.
    void SetUp() override { tree.add(QStringLiteral("/window"), node(Role::other)); }

    // A chain of `levels` sections below `top`; returns the deepest path.
    QString chain(const QString& top, int levels) {
        // The paths are numbered straight below `top` while the parents form the chain:
        // chain("/web", 4) adds "/web/s0" to "/web/s3", each the child of the one before, and
        // returns "/web/s3", four levels down. With zero levels it returns `top` itself.
        QString parent = top;
        for (int i = 0; i < levels; ++i) {
            const QString path = top + QStringLiteral("/s%1").arg(i);
            tree.add(path, node(Role::section, parent));
            parent = path;
        }
        return parent;
    }

    // Reduces the found element to its path, so a test can compare it with a string or with
    // nullopt for no find.
    std::optional<QString> detect(const std::optional<RunningApplication>& application = editor) {
        const auto found = detector.focusedTextElement(application);
        return found ? std::optional(found->path) : std::nullopt;
    }

    // Declared before the detector, which is constructed from it; members are built in this order
    // and destroyed in reverse.
    MemoryAccessibleElementTree tree;
    FocusedTextFieldDetector detector{tree};
};

// Each parameter pairs a role with whether a focused element of that role is taken as a text
// field.
class TextFieldRoles : public TextFieldDetection,
                       public ::testing::WithParamInterface<std::pair<Role, bool>> {};

TEST_P(TextFieldRoles, AFocusedElementIsTakenByItsRole) {
    // The focus is the window's only child, so a refused role has no other text element above or
    // below it that could be found instead.
    tree.add(QStringLiteral("/focus"), node(GetParam().first, QStringLiteral("/window"), true));
    tree.focused = QStringLiteral("/focus");
    EXPECT_EQ(detect().has_value(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Roles, TextFieldRoles,
                         ::testing::Values(std::pair{Role::entry, true}, std::pair{Role::passwordText, true},
                                           std::pair{Role::text, true},
                                           std::pair{Role::editableComboBox, true},
                                           std::pair{Role::nonText, false}, std::pair{Role::other, false},
                                           std::pair{Role::panel, false}));

// The button is refused by its role, but its parent is a text element. That parent is returned
// although it does not have the focus itself.
TEST_F(TextFieldDetection, ANonTextElementStillHasItsAncestorsExamined) {
    tree.add(QStringLiteral("/area"), node(Role::text, QStringLiteral("/window")));
    tree.add(QStringLiteral("/button"), node(Role::nonText, QStringLiteral("/area"), true));
    tree.focused = QStringLiteral("/button");
    EXPECT_EQ(detect(), QStringLiteral("/area"));
}

TEST_F(TextFieldDetection, ABrowserFindsTheFieldBelowAFocusedWebDocument) {
    tree.add(QStringLiteral("/web"), node(Role::documentWeb, QStringLiteral("/window"), true));
    // The chain ends four levels below the document and the field hangs under it, at level five.
    // That is just past the limit for the editor and still within reach for Firefox, on the same
    // tree.
    const QString deepest = chain(QStringLiteral("/web"), 4);
    tree.add(QStringLiteral("/field"), node(Role::entry, deepest, true)); // five levels below
    tree.focused = QStringLiteral("/web");
    EXPECT_EQ(detect(firefox), QStringLiteral("/field"));
    EXPECT_EQ(detect(editor), std::nullopt) << "other applications search four levels deep";
}

TEST_F(TextFieldDetection, ABrowserSearchesFromTheWindowWhenTheFocusGivesNothing) {
    // Without a parent there is no ancestor to climb to, and without children nothing to search
    // below. Only the window named in the node leads to the field.
    tree.add(QStringLiteral("/lost"), node(Role::other, std::nullopt, true));
    const QString deepest = chain(QStringLiteral("/window"), 5);
    tree.add(QStringLiteral("/field"), node(Role::entry, deepest, true)); // six levels below the window
    tree.focused = QStringLiteral("/lost");
    EXPECT_EQ(detect(firefox), QStringLiteral("/field"));
    EXPECT_EQ(detect(editor), std::nullopt)
        << "outside a browser, a focus that is no container and has no text above gives nothing";
}

TEST_F(TextFieldDetection, AContainerOutsideABrowserIsSearchedFromItsWindowToo) {
    // The scroll pane has no children, so the field can be reached only by going over to the
    // window. The side panel is level one, the chain ends at level four and the field is level
    // five, so this search goes deeper than the four levels allowed below the focus.
    tree.add(QStringLiteral("/scroll"), node(Role::scrollPane, QStringLiteral("/window"), true));
    tree.add(QStringLiteral("/window/side"), node(Role::panel, QStringLiteral("/window")));
    const QString deepest = chain(QStringLiteral("/window/side"), 3);
    tree.add(QStringLiteral("/field"), node(Role::entry, deepest, true)); // five levels below the window
    tree.focused = QStringLiteral("/scroll");
    EXPECT_EQ(detect(editor), QStringLiteral("/field"));
}

TEST_F(TextFieldDetection, AnEditableContainerCountsOnlyWhenFocusedWithASelection) {
    Node document = node(Role::documentText, QStringLiteral("/window"));
    document.states.editable = true;
    document.hasText = true;
    tree.add(QStringLiteral("/document"), document);
    EXPECT_FALSE(
        detector.isTextInputElement(MemoryAccessibleElementTree::element(QStringLiteral("/document"))));
    // Nothing but the focus changes between the two checks, so being editable with text is not
    // enough for a document.
    tree.nodes[QStringLiteral("/document")].states.focused = true;
    EXPECT_TRUE(
        detector.isTextInputElement(MemoryAccessibleElementTree::element(QStringLiteral("/document"))));

    // The label never gets the focus: for a role that is no container, being editable together
    // with an editable text interface is enough.
    Node label = node(Role::other, QStringLiteral("/window"));
    label.states.editable = true;
    tree.add(QStringLiteral("/label"), label);
    EXPECT_FALSE(detector.isTextInputElement(MemoryAccessibleElementTree::element(QStringLiteral("/label"))))
        << "editable without any text interface";
    tree.nodes[QStringLiteral("/label")].hasEditableText = true;
    EXPECT_TRUE(detector.isTextInputElement(MemoryAccessibleElementTree::element(QStringLiteral("/label"))));
}

TEST_F(TextFieldDetection, WithoutTheAccessibilityBusNothingIsFound) {
    tree.add(QStringLiteral("/focus"), node(Role::entry, QStringLiteral("/window"), true));
    tree.focused = QStringLiteral("/focus");
    // The tree still holds a focused entry, which would be found if the bus were on. The zero
    // query count shows that the detector gives up before it asks the tree anything.
    tree.enabled = false;
    EXPECT_EQ(detect(), std::nullopt);
    EXPECT_EQ(tree.queries, 0);
}

TEST_F(TextFieldDetection, ADeepWideTreeStopsAtTheCallBudget) {
    tree.add(QStringLiteral("/web"), node(Role::documentWeb, QStringLiteral("/window"), true));
    // Ten sections on each of four levels: ten thousand elements, no field.
    QList<QString> level{QStringLiteral("/web")};
    // Each round hangs ten children under every section of the last one: 10, 100, 1000 and then
    // 10,000 sections. A full walk would need far more calls than the budget, so the search has to
    // end by itself.
    for (int depth = 0; depth < 4; ++depth) {
        QList<QString> next;
        for (const QString& parent : level) {
            for (int i = 0; i < 10; ++i) {
                const QString path = parent + QStringLiteral("/%1").arg(i);
                tree.add(path, node(Role::section, parent));
                next.append(path);
            }
        }
        // The sections just added become the parents of the next round.
        level = next;
    }
    tree.focused = QStringLiteral("/web");
    EXPECT_EQ(detect(firefox), std::nullopt);
    // The limit is checked on both sides: by the detector's own count and by the queries that
    // really arrived at the tree. A call the detector forgot to count would show only in the
    // second.
    EXPECT_LE(detector.callsUsed(), FocusedTextFieldDetector::defaultCallBudget);
    EXPECT_LE(tree.queries, FocusedTextFieldDetector::defaultCallBudget);
}

TEST_F(TextFieldDetection, BrowsersAreKnownByIdentifierOrWindowClass) {
    EXPECT_TRUE(FocusedTextFieldDetector::isBrowser(firefox));
    // No identifier is set here, so Chrome can be recognised only by its window class.
    RunningApplication chrome{3};
    chrome.windowClass = {QStringLiteral("google-chrome"), QStringLiteral("Google-chrome")};
    EXPECT_TRUE(FocusedTextFieldDetector::isBrowser(chrome));
    EXPECT_FALSE(FocusedTextFieldDetector::isBrowser(editor));
    EXPECT_FALSE(FocusedTextFieldDetector::isBrowser(std::nullopt));
}

} // namespace
} // namespace zelko
