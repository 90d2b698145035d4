#include "shell/marquee.h"

#include "platform/node.h"
#include "platform/widgets/scroll_rect.h"
#include "platform/widgets/text.h"

namespace korvallo {

void Marquee::SetPosition(float position) {
    position_ = position;
    if (scroll != nullptr) {
        scroll->SetNormalizedPosition({position_, 0.0f});
    }
}

void Marquee::OnEnable() {
    refresh_ = 0;  // steps end when the marquee is hidden
    if (text != nullptr) {
        std::string line;
        for (int i = 0; i < kRepeats; ++i) {
            line += kPiece;
        }
        text->SetText(line);
        FitContent();
    }
}

void Marquee::FitContent() {
    Node* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr) {
        return;
    }
    // The whole line on one strip, so the view scrolls from its first piece to its last.
    content->GetLayout().size.x = text->PreferredSize().x + kLinePadding;
    SetPosition(position_);
}

void Marquee::Update(float /*deltaTime*/) {
    if (position_ < 1.0f) {
        // A step a frame, as the line was tuned; a slow frame scrolls no further.
        SetPosition(position_ + speed);
    } else if (position_ > 1.0f && refresh_ == 0) {
        // One refresh at a time: the first one due starts the line over.
        refresh_ = StartTask(Refresh(), "Refresh");
    }
    // Exactly at the end it rests: neither a step nor a refresh.
}

Task Marquee::Refresh() {
    co_await Wait(refreshdelay);
    refresh_ = 0;
    SetPosition(0.0f);
}

}  // namespace korvallo
