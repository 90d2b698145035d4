/*
 * Keeps the enabled modals in one app-wide list, ordered by when they were enabled. Enabling or
 * disabling a panel edits that list and has Restack recompute covered_ for those in it; the draw
 * and hit passes then only read the flag.
 */
#include "platform/widgets/modal_panel.h"

#include <algorithm>

#include "platform/app.h"
#include "platform/draw_context.h"
#include "platform/node.h"

namespace korvallo {

namespace {

// The open modals of the app, oldest first.
struct OpenModalList {
    std::vector<ModalPanel*> order;
};

bool IsWithin(const Node& node, const Node& ancestor) {
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        if (n == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<ModalPanel*>& ModalPanel::OpenModals() {
    return Process().Get<OpenModalList>().order;
}

void ModalPanel::Restack(const std::vector<ModalPanel*>& open) {
    if (open.empty()) {
        return;
    }
    const Node& top = open.back()->GetNode();
    for (ModalPanel* modal : open) {
        // With A open, B inside A and then a separate C, both A and B are covered. When C closes,
        // B is on top and A shows too, being its ancestor.
        modal->covered_ = modal != open.back() && !IsWithin(top, modal->GetNode());
    }
}

void ModalPanel::OnEnable() {
    auto& open = OpenModals();
    // Removing first keeps one entry per panel and moves a reopened one to the end.
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    open.push_back(this);
    Restack(open);
}

void ModalPanel::OnDisable() {
    // Reset by hand, since Restack no longer reaches a panel that has left the list.
    covered_ = false;
    auto& open = OpenModals();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    Restack(open);
}

void ModalPanel::OnDestroy() {
    auto& open = OpenModals();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

void ModalPanel::PrepareDraw(DrawContext& context) {
    if (covered_) {
        context.alpha = 0.0f;
    }
}

void ModalPanel::PrepareHit(HitContext& context) {
    if (covered_) {
        context.blocksRaycasts = false;
    }
}

}  // namespace korvallo
