#pragma once
// What a component gets when it draws or is asked about touches: where its node sits,
// the alpha and clipping its ancestors set, and the list to draw into.

#include <optional>

#include "platform/draw_list.h"
#include "platform/geometry.h"
#include "platform/node.h"

namespace korvallo {

class VideoBackend;

struct DrawContext {
    DrawList* list = nullptr;
    VideoBackend* video = nullptr;
    WorldRect world;
    float alpha = 1.0f;
    std::optional<RectF> clip;
};

struct HitContext {
    bool blocksRaycasts = true;
    std::optional<RectF> clip;
};

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
};

// Implemented by components that take touches (buttons, toggles, scroll views, fields).
class PointerTarget {
  public:
    virtual ~PointerTarget() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnScroll(Vec2 /*delta*/) {}
    // A press that turns into a drag is handed to the nearest ancestor that scrolls.
    virtual bool WantsDrag() const { return false; }
};

}  // namespace korvallo
