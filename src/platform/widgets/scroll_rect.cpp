#include "platform/widgets/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/node.h"

namespace korvallo {

namespace {
// Below this the glide is invisible and would only keep the window redrawing.
constexpr float kRestSpeed = 1.0f;

// Where the content's leading edge may go on one axis, as [lowest, highest].
struct Range {
    float low = 0.0f;
    float high = 0.0f;
    bool scrolls = false;
};

Range AxisRange(float viewStart, float viewLength, float contentLength) {
    if (contentLength <= viewLength) {
        return {};
    }
    return {viewStart + viewLength - contentLength, viewStart, true};
}

float Apply(float start, float offset, const Range& range) {
    return std::clamp(start + offset, range.low, range.high) - start;
}
}  // namespace

void ScrollRect::SetContent(Node& content) {
    content_ = NodeRef(content);
}

void ScrollRect::SetDecelerationRate(float rate) {
    decelerationRate_ = std::isnan(rate) ? 0.0f : std::clamp(rate, 0.0f, 1.0f);
}

Vec2 ScrollRect::Move(Vec2 offset) {
    Node* content = content_.Get();
    if (content == nullptr) {
        return {};
    }
    const RectF view = GetNode().World().rect;
    const RectF box = content->World().rect;
    const Range xs = AxisRange(view.x, view.w, box.w);
    const Range ys = AxisRange(view.y, view.h, box.h);
    // Also pulls content back that is out of bounds (it shrank, or was placed there).
    const Vec2 applied{horizontal_ && xs.scrolls ? Apply(box.x, offset.x, xs) : 0.0f,
                       vertical_ && ys.scrolls ? Apply(box.y, offset.y, ys) : 0.0f};
    if (applied.x == 0.0f && applied.y == 0.0f) {
        return applied;
    }
    // `position` is in the parent's units; undo the parent's scale.
    Vec2 parentScale{1.0f, 1.0f};
    if (Node* parent = content->Parent()) {
        parentScale = parent->World().scale;
    }
    Vec2 local = content->Position();
    if (parentScale.x != 0.0f) {
        local.x += applied.x / parentScale.x;
    }
    if (parentScale.y != 0.0f) {
        local.y += applied.y / parentScale.y;
    }
    content->SetPosition(local);
    return applied;
}

Vec2 ScrollRect::NormalizedPosition() const {
    Node* content = content_.Get();
    if (content == nullptr) {
        return {};
    }
    const RectF view = GetNode().World().rect;
    const RectF box = content->World().rect;
    auto axis = [](float viewStart, float viewLength, float start, float length) {
        if (length <= viewLength) {
            return 0.0f;
        }
        return std::clamp((viewStart - start) / (length - viewLength), 0.0f, 1.0f);
    };
    return {axis(view.x, view.w, box.x, box.w), axis(view.y, view.h, box.y, box.h)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    Node* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    velocity_ = {};
    const RectF view = GetNode().World().rect;
    const RectF box = content->World().rect;
    auto target = [](float wanted, float viewStart, float viewLength, float length) {
        const float t = std::isnan(wanted) ? 0.0f : std::clamp(wanted, 0.0f, 1.0f);
        return viewStart - t * std::max(0.0f, length - viewLength);
    };
    // Set directly, whichever axes the user may drag: code may place the view anywhere.
    const bool h = horizontal_;
    const bool v = vertical_;
    horizontal_ = vertical_ = true;
    Move({target(position.x, view.x, view.w, box.w) - box.x,
          target(position.y, view.y, view.h, box.h) - box.y});
    horizontal_ = h;
    vertical_ = v;
}

void ScrollRect::OnPointerDown(const PointerEventData&) {
    // A finger on a gliding list stops it, as on a phone.
    velocity_ = {};
}

void ScrollRect::OnPointerUp(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!dragging_) {
        dragging_ = true;
        velocity_ = {};
        dragSinceUpdate_ = {};
    }
    dragSinceUpdate_ = dragSinceUpdate_ + Move(data.delta);
}

void ScrollRect::OnScroll(Vec2 delta) {
    velocity_ = {};
    // Wheel up (y > 0) goes back towards the start; a view that only scrolls sideways
    // takes the usual vertical wheel too.
    Vec2 offset{-delta.x * wheelStep_, delta.y * wheelStep_};
    if (!vertical_ && horizontal_ && delta.x == 0.0f) {
        offset = {delta.y * wheelStep_, 0.0f};
    }
    Move(offset);
}

void ScrollRect::Update(float deltaTime) {
    if (deltaTime <= 0.0f) {
        return;  // time stands still: no glide, and no speed to measure
    }
    if (dragging_) {
        // Smoothed over a few frames so one jittery move does not decide the flick.
        const Vec2 now = dragSinceUpdate_ * (1.0f / deltaTime);
        const float blend = std::min(1.0f, deltaTime * 10.0f);
        velocity_ = velocity_ + (now - velocity_) * blend;
        dragSinceUpdate_ = {};
        return;
    }
    if (!inertia_ || (velocity_.x == 0.0f && velocity_.y == 0.0f)) {
        Move({});
        return;
    }
    const Vec2 wanted = velocity_ * deltaTime;
    const Vec2 applied = Move(wanted);
    // Hitting an edge ends the glide on that axis.
    if (std::fabs(applied.x - wanted.x) > 0.01f) {
        velocity_.x = 0.0f;
    }
    if (std::fabs(applied.y - wanted.y) > 0.01f) {
        velocity_.y = 0.0f;
    }
    const float keep = std::pow(decelerationRate_, deltaTime);
    velocity_ = velocity_ * keep;
    if (std::fabs(velocity_.x) < kRestSpeed) {
        velocity_.x = 0.0f;
    }
    if (std::fabs(velocity_.y) < kRestSpeed) {
        velocity_.y = 0.0f;
    }
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    dragSinceUpdate_ = {};
}

}  // namespace korvallo
