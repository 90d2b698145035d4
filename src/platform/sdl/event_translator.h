#pragma once
// Turns SDL events into the game's input events in reference-space coordinates.

#include <vector>

#include "platform/input_event.h"
#include "platform/sdl/finger_slots.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_handles.h"

namespace korvallo {

struct EventSpace {
    Letterbox box;
    // Output pixels per window unit (above 1 on high-density displays).
    float pixelsPerUnitX = 1.0f;
    float pixelsPerUnitY = 1.0f;
};

// Appends what `event` means to the game (often nothing). A resize is reported as kResized
// with `delta` holding the new window size; the caller refits the letterbox.
void TranslateEvent(const SDL_Event& event, const EventSpace& space, FingerSlots& fingers,
                    std::vector<InputEvent>& out);

}  // namespace korvallo
