#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zelko {

// One element of the desktop's accessibility tree (AT-SPI: a bus name and an object path).
struct AccessibleElement {
    QString service;
    QString path;
    friend bool operator==(const AccessibleElement&, const AccessibleElement&) = default;
};

// The roles the paste features tell apart; every other role is `other`.
enum class AccessibleRole {
    other,
    // Takes typed text.
    entry,
    passwordText,
    text,
    editableComboBox,
    // Holds other elements.
    documentWeb,
    documentFrame,
    documentText,
    panel,
    section,
    grouping,
    scrollPane,
    splitPane,
    // Never takes typed text: buttons, check boxes, links, images, labels, lists, tables,
    // cells, sliders, spin buttons, tool bars, tab lists, menu items.
    nonText,
};

// Reads the accessibility tree of the desktop's applications. Every call is a short request to
// another process; a failure, a time-out or an unsupported query answers "nothing" (no role, no
// state, no element). Main thread only.
class AccessibleElementTree {
public:
    struct States {
        bool focused = false;
        bool editable = false;
    };

    virtual ~AccessibleElementTree() = default;

    // Whether the tree can be read at all (the accessibility bus is there and enabled).
    virtual bool isEnabled() const = 0;
    // The element that has the keyboard focus in the desktop.
    virtual std::optional<AccessibleElement> focusedElement() = 0;
    virtual std::optional<AccessibleRole> role(const AccessibleElement& element) = 0;
    virtual States states(const AccessibleElement& element) = 0;
    // Has a caret and a selection to read (the Text interface).
    virtual bool hasText(const AccessibleElement& element) = 0;
    // Its text can be changed (the EditableText interface).
    virtual bool hasEditableText(const AccessibleElement& element) = 0;
    virtual std::optional<AccessibleElement> parent(const AccessibleElement& element) = 0;
    virtual QList<AccessibleElement> children(const AccessibleElement& element) = 0;
    // The top-level window (frame) the element belongs to.
    virtual std::optional<AccessibleElement> window(const AccessibleElement& element) = 0;
};

} // namespace zelko
