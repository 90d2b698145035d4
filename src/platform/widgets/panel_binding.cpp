/*
 * Turns lists of panels into a button handler plus a readable name for it. Both are built in the
 * same pass, so the name lists the steps in the order they run.
 */
#include "platform/widgets/panel_binding.h"

#include <string>
#include <utility>

#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/node_ref.h"

namespace korvallo {

void BindShow(Button& button, Node& panel) {
    BindShowHide(button, {&panel}, {});
}

void BindHide(Button& button, Node& panel) {
    BindShowHide(button, {}, {&panel});
}

void BindShowHide(Button& button, std::vector<Node*> show, std::vector<Node*> hide) {
    std::string name;
    std::vector<std::pair<NodeRef, bool>> steps;
    auto add = [&](const std::vector<Node*>& panels, const char* verb, bool active) {
        for (Node* panel : panels) {
            // Skipped before the separator is added, so a null entry leaves no stray semicolon in
            // the name.
            if (panel == nullptr) {
                continue;
            }
            if (!name.empty()) {
                name += ';';
            }
            name += std::string(verb) + "(" + panel->Name() + ")";
            steps.emplace_back(NodeRef(*panel), active);
        }
    };
    // Hiding comes first, so a panel in both lists ends up shown.
    add(hide, "Hide", false);
    add(show, "Show", true);
    // Panels are held by NodeRef: one destroyed before the button is skipped, not touched.
    button.SetHandler(std::move(name), [steps = std::move(steps)] {
        // The handler owns its steps, so the caller's vectors need not outlive this call.
        for (const auto& [ref, active] : steps) {
            if (Node* panel = ref.Get()) {
                panel->SetActive(active);
            }
        }
    });
}

}  // namespace korvallo
