// Node: path walks over the menu tree.
#include "framework/core/Authoring/Node.h"

namespace VumoCore::Menu {

namespace {
// Cuts paths at each slash and walks or grows the tree one name at a time; paths are rebuilt by
// climbing the parent links.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = path.find('/', start);
        // Empty parts are kept: "a//b" gives "a", "" and "b", and "a/" gives "a" and "".
        parts.push_back(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}
} // namespace

Node* Node::Find(Node* node, const std::string& path) {
    if (!node || path.empty()) return node;
    for (const std::string& part : Split(path)) {
        node = node->GetChild(part);
        if (!node) return nullptr;
    }
    return node;
}

Node* Node::FindOrCreate(Node* node, const std::string& path) {
    if (!node || path.empty()) return node;
    for (const std::string& part : Split(path)) {
        Node* child = node->GetChild(part);
        if (!child) {
            // The parent link is set here so that Path can climb later. Children are held by
            // pointer, so growing the list leaves existing node addresses valid.
            node->m_Children.push_back(std::make_unique<Node>(part, node));
            child = node->m_Children.back().get();
        }
        node = child;
    }
    return node;
}

Node* Node::GetChild(const std::string& childName) const {
    for (const auto& child : m_Children)
        if (child->m_Name == childName) return child.get();
    return nullptr;
}

std::string Node::Path() const {
    std::vector<const std::string*> names;
    // The loop stops at the node without a parent, so the top node's name is left out and its own
    // path is empty.
    for (const Node* n = this; n && n->m_Parent; n = n->m_Parent) names.push_back(&n->m_Name);
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin()) path += '/';
        path += **it;
    }
    return path;
}

std::string Node::PathWithHotKey() const { return m_HotKey.empty() ? Path() : Path() + " " + m_HotKey; }

} // namespace VumoCore::Menu
