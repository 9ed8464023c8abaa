#pragma once

#include <string_view>
#include <vector>

namespace Engine {

// Finds a node by name below `root`, breadth first; "A/B" is the nearest B below the nearest A. Scene objects and the
// nodes of templates are both searched with it, so that a name means the same in both.
template <class Node, class Name, class Children>
Node* FindNearest(Node& root, std::string_view path, Name Node::*name, Children Node::*children) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<Node*> queue;
    for (std::size_t next = 0; next <= queue.size(); ++next) {
        for (const auto& child : (next == 0 ? root : *queue[next - 1]).*children) {
            if ((*child).*name == first)
                return slash == path.npos ? &*child : FindNearest(*child, path.substr(slash + 1), name, children);
            queue.push_back(&*child);
        }
    }
    return nullptr;
}

} // namespace Engine
