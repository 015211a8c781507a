#pragma once

#include "platform/AccessibleElementTree.h"

#include <QSet>
#include <QString>
#include <optional>

namespace zelko {

struct RunningApplication;

// Whether the keyboard focus of the frontmost application sits in something that takes typed
// text: an entry, a password field, a text area, an editable combo box, or an editable element
// inside a document, a panel or a scroll pane. Looks at the focused element, walks up its
// ancestors and searches below containers for a focused text input; web browsers get a deeper
// search. Every inspection has a call budget, so a deep tree cannot hold up the main thread.
class FocusedTextFieldDetector {
public:
    static constexpr int defaultCallBudget = 400;

    explicit FocusedTextFieldDetector(AccessibleElementTree& tree, int callBudget = defaultCallBudget)
        : m_tree(tree), m_callBudget(callBudget) {}

    // The application identifiers (desktop-file ids and WM_CLASS values, lower case) of the web
    // browsers.
    static const QSet<QString>& browserIdentifiers();
    static bool isBrowser(const std::optional<RunningApplication>& application);

    std::optional<AccessibleElement> focusedTextElement(const std::optional<RunningApplication>& application);

    // The steps, for tests.
    std::optional<AccessibleElement> textInputInAncestry(const AccessibleElement& element, bool browser);
    std::optional<AccessibleElement> focusedDescendant(const AccessibleElement& element, int depth);
    bool isTextInputElement(const AccessibleElement& element);
    bool isEditableElement(const AccessibleElement& element);
    bool isFocusedEditableWithSelection(const AccessibleElement& element);

    // Queries made by the last inspection.
    int callsUsed() const { return m_calls; }

private:
    bool spend();
    std::optional<AccessibleRole> role(const AccessibleElement& element);
    AccessibleElementTree::States states(const AccessibleElement& element);
    bool hasText(const AccessibleElement& element);
    bool hasEditableText(const AccessibleElement& element);

    AccessibleElementTree& m_tree;
    int m_callBudget;
    int m_calls = 0;
};

} // namespace zelko
