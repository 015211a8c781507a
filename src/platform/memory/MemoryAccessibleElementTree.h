/*
 * Answers accessibility questions from a table of nodes keyed by path, with no accessibility bus
 * involved. A test fills the table through `add`, chooses the focused path, and can afterwards
 * read how many questions the code under test asked. Elements carry just a path, so each answer
 * looks the node up again and follows later changes to the table.
 */
#pragma once

#include "platform/AccessibleElementTree.h"

#include <QHash>

namespace zelko {

// An element tree built by the test; counts the queries it answers.
class MemoryAccessibleElementTree final : public AccessibleElementTree {
public:
    // Relations are paths and not pointers, so a node may name a parent or window that has not
    // been added.
    struct Node {
        AccessibleRole role = AccessibleRole::other;
        States states{};
        bool hasText = false;
        bool hasEditableText = false;
        std::optional<QString> parent{};
        QList<QString> children{};
        std::optional<QString> window{};
    };

    // Adds (or replaces) a node and links it under its parent.
    void add(const QString& path, Node node) {
        // Creates an empty parent entry if there is none, and adding the same child twice lists it
        // once.
        if (node.parent && !nodes[*node.parent].children.contains(path))
            nodes[*node.parent].children.append(path);
        // Replaces the whole entry, its list of children too, so parents go in before their
        // children.
        nodes.insert(path, std::move(node));
    }

    bool isEnabled() const override { return enabled; }
    std::optional<AccessibleElement> focusedElement() override {
        ++queries;
        return focused ? std::optional(element(*focused)) : std::nullopt;
    }
    std::optional<AccessibleRole> role(const AccessibleElement& e) override {
        ++queries;
        const auto it = nodes.constFind(e.path);
        // An unknown path gives no role, whereas the state and text questions answer from a
        // default node: no states, no text.
        return it == nodes.cend() ? std::nullopt : std::optional(it->role);
    }
    States states(const AccessibleElement& e) override {
        ++queries;
        return nodes.value(e.path).states;
    }
    bool hasText(const AccessibleElement& e) override {
        ++queries;
        return nodes.value(e.path).hasText;
    }
    bool hasEditableText(const AccessibleElement& e) override {
        ++queries;
        return nodes.value(e.path).hasEditableText;
    }
    std::optional<AccessibleElement> parent(const AccessibleElement& e) override {
        ++queries;
        const auto parentPath = nodes.value(e.path).parent;
        return parentPath ? std::optional(element(*parentPath)) : std::nullopt;
    }
    QList<AccessibleElement> children(const AccessibleElement& e) override {
        ++queries;
        QList<AccessibleElement> result;
        for (const QString& child : nodes.value(e.path).children)
            result.append(element(child));
        return result;
    }
    std::optional<AccessibleElement> window(const AccessibleElement& e) override {
        ++queries;
        const auto windowPath = nodes.value(e.path).window;
        return windowPath ? std::optional(element(*windowPath)) : std::nullopt;
    }

    // All elements share one bus name; lookups go by the path alone.
    static AccessibleElement element(const QString& path) { return {QStringLiteral(":1.1"), path}; }

    QHash<QString, Node> nodes{};
    std::optional<QString> focused{};
    bool enabled = true;
    // Rises for unknown paths as well, but not for `isEnabled`.
    int queries = 0;
};

} // namespace zelko
