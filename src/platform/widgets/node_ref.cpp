#include "platform/widgets/node_ref.h"

#include "platform/component.h"
#include "platform/node.h"

namespace korvallo {

namespace {

// Lives exactly as long as its node's components do, so a NodeRef can tell when the node
// has been freed without the node knowing who refers to it.
class Lifeline final : public Component {
  public:
    std::shared_ptr<const int> token = std::make_shared<const int>(0);
    const char* TypeName() const override { return "Lifeline"; }
};

}  // namespace

NodeRef::NodeRef(Node& node) : node_(&node) {
    Lifeline* lifeline = node.GetComponent<Lifeline>();
    if (lifeline == nullptr) {
        lifeline = &node.AddComponent<Lifeline>();
    }
    alive_ = lifeline->token;
}

Node* NodeRef::Get() const {
    return alive_.expired() ? nullptr : node_;
}

}  // namespace korvallo
