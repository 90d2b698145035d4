#pragma once
// A fresh app with one screen for widget tests, and fingers to poke it with.

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/app.h"
#include "platform/draw_list.h"
#include "platform/node.h"

namespace korvallo::testing {

class WidgetScene : public ::testing::Test {
  protected:
    // Builds the screen and runs one frame so every component has started.
    Node& Open(std::function<void(Node&)> build) {
        app.Scenes().Register("Test", std::move(build));
        app.Scenes().Load("Test");
        app.RunFrame();
        return *app.Scenes().ActiveRoot();
    }

    Node& Root() { return *app.Scenes().ActiveRoot(); }

    void Send(InputKind kind, Vec2 at, int pointer = 0) {
        InputEvent e;
        e.kind = kind;
        e.pointerId = pointer;
        e.position = at;
        app.QueueInput(e);
        app.RunFrame();
    }
    void Press(Vec2 at, int pointer = 0) { Send(InputKind::kPointerDown, at, pointer); }
    void MoveTo(Vec2 at, int pointer = 0) { Send(InputKind::kPointerMove, at, pointer); }
    void Release(Vec2 at, int pointer = 0) { Send(InputKind::kPointerUp, at, pointer); }
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }
    void Tap(const Node& node) { Tap(node.WorldCenter()); }
    // Presses at `from`, moves in `steps` even frames to `to`, and lets go there.
    void Drag(Vec2 from, Vec2 to, int steps = 10) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        Release(to);
    }
    void Wheel(Vec2 at, Vec2 delta) {
        InputEvent e;
        e.kind = InputKind::kWheel;
        e.position = at;
        e.delta = delta;
        app.QueueInput(e);
        app.RunFrame();
    }
    void Key(InputKind kind, std::string text) {
        InputEvent e;
        e.kind = kind;
        e.text = std::move(text);
        app.QueueInput(e);
        app.RunFrame();
    }

    // The frame's commands of one kind, in drawing order.
    template <typename T>
    std::vector<T> Drawn() {
        std::vector<T> out;
        for (const DrawCommand& c : app.BuildDrawList().commands) {
            if (const T* t = std::get_if<T>(&c)) {
                out.push_back(*t);
            }
        }
        return out;
    }

    App app;
};

}  // namespace korvallo::testing
