/*
 * Turns one SDL event at a time into at most one InputEvent, appended to the caller's list. Mouse
 * and finger positions are first brought to output pixels, each from its own units, then passed
 * through OutputToReference. The mouse is pointer 0, while a finger's id comes from FingerSlots,
 * which must be the same object from press to release. Events that SDL makes up from the other
 * kind of device are dropped, so one press is not counted twice.
 */
#include "platform/sdl/event_translator.h"

namespace korvallo {

namespace {

// Mouse events come in window units, which can be larger than a pixel: at 2 pixels per unit, x 100
// is output pixel 200.
Vec2 FromWindow(const EventSpace& space, float x, float y) {
    return OutputToReference(space.box, {x * space.pixelsPerUnitX, y * space.pixelsPerUnitY});
}

Vec2 FromTouch(const EventSpace& space, float x, float y) {
    return OutputToReference(space.box, {x * static_cast<float>(space.box.outputWidth),
                                         y * static_cast<float>(space.box.outputHeight)});
}

InputEvent Pointer(InputKind kind, int id, Vec2 at, Vec2 delta = {}) {
    InputEvent e;
    e.kind = kind;
    e.pointerId = id;
    e.position = at;
    e.delta = delta;
    return e;
}

InputEvent Plain(InputKind kind, std::string text = {}) {
    InputEvent e;
    e.kind = kind;
    e.text = std::move(text);
    return e;
}

}  // namespace

void TranslateEvent(const SDL_Event& event, const EventSpace& space, FingerSlots& fingers,
                    std::vector<InputEvent>& out) {
    // A zero or negative scale counts as 1, which keeps the delta divisions below finite.
    const float scale = space.box.scale > 0.0f ? space.box.scale : 1.0f;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive on their own; SDL's mouse copies of them would double every tap.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            const Vec2 at = FromWindow(space, static_cast<float>(event.button.x),
                                       static_cast<float>(event.button.y));
            out.push_back(Pointer(
                event.type == SDL_MOUSEBUTTONDOWN ? InputKind::kPointerDown : InputKind::kPointerUp,
                0, at));
            return;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                return;
            const Vec2 at = FromWindow(space, static_cast<float>(event.motion.x),
                                       static_cast<float>(event.motion.y));
            // A movement is only scaled, not sent through OutputToReference as a position is: xrel
            // 6 at 2 pixels per unit and scale 1.5 gives 8.
            const Vec2 delta{static_cast<float>(event.motion.xrel) * space.pixelsPerUnitX / scale,
                             static_cast<float>(event.motion.yrel) * space.pixelsPerUnitY / scale};
            out.push_back(Pointer(InputKind::kPointerMove, 0, at, delta));
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID)
                return;
            float dy = event.wheel.preciseY;
            float dx = event.wheel.preciseX;
            // Flipped means SDL reports the opposite sign, so a preciseY of -1.5 comes out as 1.5.
            // The delta stays in wheel steps, not divided by scale.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dy = -dy;
                dx = -dx;
            }
            const Vec2 at = FromWindow(space, static_cast<float>(event.wheel.mouseX),
                                       static_cast<float>(event.wheel.mouseY));
            out.push_back(Pointer(InputKind::kWheel, 0, at, {dx, dy}));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
                return;
            const Vec2 at = FromTouch(space, event.tfinger.x, event.tfinger.y);
            if (event.type == SDL_FINGERDOWN) {
                out.push_back(
                    Pointer(InputKind::kPointerDown, fingers.Press(event.tfinger.fingerId), at));
            } else if (event.type == SDL_FINGERMOTION) {
                // When Find has no id for the finger, the move is dropped; so is an up that
                // Release cannot match.
                if (auto id = fingers.Find(event.tfinger.fingerId)) {
                    // dx is a fraction too: 0.1 of 1000 pixels at scale 2 gives 50.
                    const Vec2 delta{
                        event.tfinger.dx * static_cast<float>(space.box.outputWidth) / scale,
                        event.tfinger.dy * static_cast<float>(space.box.outputHeight) / scale};
                    out.push_back(Pointer(InputKind::kPointerMove, *id, at, delta));
                }
            } else if (auto id = fingers.Release(event.tfinger.fingerId)) {
                out.push_back(Pointer(InputKind::kPointerUp, *id, at));
            }
            return;
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                // Holding back must not walk out through every screen at the key-repeat rate.
                if (!event.key.repeat)
                    out.push_back(Plain(InputKind::kBack));
                // Returning outside the repeat test keeps a held back key from falling through to
                // kKey.
                return;
            }
            // Other keys keep their repeats. A typed letter can arrive both here, by key name, and
            // below as kTextInput.
            out.push_back(Plain(InputKind::kKey, SDL_GetKeyName(key)));
            return;
        }
        case SDL_TEXTINPUT:
            out.push_back(Plain(InputKind::kTextInput, event.text.text));
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.push_back(Plain(InputKind::kFocusLost));
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.push_back(Plain(InputKind::kFocusGained));
                    return;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    // Here delta carries the new size, not a movement, in the units SDL reports.
                    InputEvent e = Plain(InputKind::kResized);
                    e.delta = {static_cast<float>(event.window.data1),
                               static_cast<float>(event.window.data2)};
                    out.push_back(e);
                    return;
                }
                default:
                    return;
            }
        case SDL_APP_WILLENTERBACKGROUND:
            // Nothing here drops duplicates, so a switch that SDL reports both as window focus and
            // as app state yields kFocusLost twice.
            out.push_back(Plain(InputKind::kFocusLost));
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            out.push_back(Plain(InputKind::kFocusGained));
            return;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            out.push_back(Plain(InputKind::kQuit));
            return;
        default:
            return;
    }
}

}  // namespace korvallo
