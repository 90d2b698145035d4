#pragma once
// A link to a screen object that notices when the object is gone, for widgets that act on
// other nodes (panels a button shows, a toggle's check mark) which may be destroyed first.

#include <memory>

namespace korvallo {

class Node;

class NodeRef {
  public:
    NodeRef() = default;
    explicit NodeRef(Node& node);

    // The node, or null once it has been destroyed (or when nothing was set).
    Node* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

  private:
    Node* node_ = nullptr;
    std::weak_ptr<const int> alive_;
};

}  // namespace korvallo
