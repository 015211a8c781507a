#include "paste/FocusedTextFieldDetector.h"

#include "platform/Workspace.h"

namespace zelko {

namespace {

using Role = AccessibleRole;

bool isTextRole(std::optional<Role> role) {
    return role == Role::entry || role == Role::passwordText || role == Role::text ||
           role == Role::editableComboBox;
}

bool isContainerRole(std::optional<Role> role) {
    switch (role.value_or(Role::other)) {
    case Role::documentWeb:
    case Role::documentFrame:
    case Role::documentText:
    case Role::panel:
    case Role::section:
    case Role::grouping:
    case Role::scrollPane:
        return true;
    default:
        return false;
    }
}

bool isEditableContainerRole(std::optional<Role> role) {
    return isContainerRole(role) || role == Role::splitPane;
}

constexpr int ancestryLevels = 8;

} // namespace

const QSet<QString>& FocusedTextFieldDetector::browserIdentifiers() {
    static const QSet<QString> identifiers{
        QStringLiteral("firefox"),        QStringLiteral("org.mozilla.firefox"),
        QStringLiteral("firefox-esr"),    QStringLiteral("firefox-developer-edition"),
        QStringLiteral("google-chrome"),  QStringLiteral("google-chrome-unstable"),
        QStringLiteral("chromium"),       QStringLiteral("chromium-browser"),
        QStringLiteral("brave-browser"),  QStringLiteral("brave-browser-beta"),
        QStringLiteral("microsoft-edge"), QStringLiteral("opera"),
        QStringLiteral("vivaldi-stable"), QStringLiteral("org.gnome.epiphany"),
        QStringLiteral("librewolf"),      QStringLiteral("navigator"),
    };
    return identifiers;
}

bool FocusedTextFieldDetector::isBrowser(const std::optional<RunningApplication>& application) {
    if (!application)
        return false;
    if (application->bundleIdentifier &&
        browserIdentifiers().contains(application->bundleIdentifier->trimmed().toLower()))
        return true;
    for (const QString& windowClass : application->windowClass) {
        if (browserIdentifiers().contains(windowClass.toLower()))
            return true;
    }
    return false;
}

bool FocusedTextFieldDetector::spend() {
    if (m_calls >= m_callBudget)
        return false;
    ++m_calls;
    return true;
}

std::optional<AccessibleRole> FocusedTextFieldDetector::role(const AccessibleElement& element) {
    return spend() ? m_tree.role(element) : std::nullopt;
}

AccessibleElementTree::States FocusedTextFieldDetector::states(const AccessibleElement& element) {
    return spend() ? m_tree.states(element) : AccessibleElementTree::States{};
}

bool FocusedTextFieldDetector::hasText(const AccessibleElement& element) {
    return spend() && m_tree.hasText(element);
}

bool FocusedTextFieldDetector::hasEditableText(const AccessibleElement& element) {
    return spend() && m_tree.hasEditableText(element);
}

std::optional<AccessibleElement>
FocusedTextFieldDetector::focusedTextElement(const std::optional<RunningApplication>& application) {
    m_calls = 0;
    if (!m_tree.isEnabled() || !spend())
        return std::nullopt;
    const std::optional<AccessibleElement> element = m_tree.focusedElement();
    if (!element)
        return std::nullopt;
    const bool browser = isBrowser(application);
    if (auto found = textInputInAncestry(*element, browser))
        return found;
    if (!browser && !isContainerRole(role(*element)))
        return std::nullopt;
    if (auto found = focusedDescendant(*element, browser ? 5 : 4))
        return found;
    const std::optional<AccessibleElement> window = spend() ? m_tree.window(*element) : std::nullopt;
    if (!window)
        return std::nullopt;
    return focusedDescendant(*window, browser ? 6 : 5);
}

std::optional<AccessibleElement>
FocusedTextFieldDetector::textInputInAncestry(const AccessibleElement& element, bool browser) {
    std::optional<AccessibleElement> current = element;
    for (int level = 0; level < ancestryLevels && current; ++level) {
        const std::optional<Role> currentRole = role(*current);
        if (currentRole != Role::nonText && isTextRole(currentRole))
            return current;
        if (isTextInputElement(*current))
            return current;
        if ((level <= 1 || (browser && level == 2)) && (browser || isContainerRole(currentRole))) {
            if (auto found = focusedDescendant(*current, browser ? 5 : 4))
                return found;
        }
        current = spend() ? m_tree.parent(*current) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<AccessibleElement> FocusedTextFieldDetector::focusedDescendant(const AccessibleElement& element,
                                                                             int depth) {
    if (depth < 0)
        return std::nullopt;
    if (isTextInputElement(element) && states(element).focused)
        return element;
    const QList<AccessibleElement> children = spend() ? m_tree.children(element) : QList<AccessibleElement>{};
    for (const AccessibleElement& child : children) {
        if (auto found = focusedDescendant(child, depth - 1))
            return found;
        if (m_calls >= m_callBudget)
            break;
    }
    return std::nullopt;
}

bool FocusedTextFieldDetector::isTextInputElement(const AccessibleElement& element) {
    const std::optional<Role> elementRole = role(element);
    if (elementRole == Role::nonText)
        return false;
    if (isTextRole(elementRole))
        return true;
    if (isEditableElement(element) && !isContainerRole(elementRole))
        return true;
    return isEditableContainerRole(elementRole) && isFocusedEditableWithSelection(element);
}

bool FocusedTextFieldDetector::isEditableElement(const AccessibleElement& element) {
    const AccessibleElementTree::States elementStates = states(element);
    if (elementStates.focused && hasEditableText(element))
        return true;
    if (!elementStates.editable)
        return false;
    return hasText(element) || hasEditableText(element);
}

bool FocusedTextFieldDetector::isFocusedEditableWithSelection(const AccessibleElement& element) {
    const AccessibleElementTree::States elementStates = states(element);
    if (!elementStates.focused || !elementStates.editable)
        return false;
    return hasText(element) || hasEditableText(element);
}

} // namespace zelko
