#pragma once
// Builds a one-screen app for component tests.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/app.h"
#include "platform/component.h"
#include "platform/draw_list.h"
#include "platform/node.h"

namespace korvallo::testing {

// The commands of one kind (SpriteCommand, TextCommand, ...) the app draws now, in order.
template <typename Command>
std::vector<Command> Drawn(App& app) {
    std::vector<Command> out;
    for (const DrawCommand& command : app.BuildDrawList().commands) {
        if (const auto* one = std::get_if<Command>(&command)) {
            out.push_back(*one);
        }
    }
    return out;
}

// Opens a screen named "Test" whose contents `build` makes.
inline Node& OpenTestScene(App& app, std::function<void(Node&)> build) {
    app.Scenes().Register("Test", std::move(build));
    app.Scenes().Load("Test");
    return *app.Scenes().ActiveRoot();
}

// Records its lifecycle calls into a shared journal as "<name>.<call>".
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void Awake() override { journal_.push_back(name_ + ".Awake"); }
    void OnEnable() override { journal_.push_back(name_ + ".OnEnable"); }
    void Start() override { journal_.push_back(name_ + ".Start"); }
    void Update(float) override {
        if (logUpdates) {
            journal_.push_back(name_ + ".Update");
        }
    }
    void OnDisable() override { journal_.push_back(name_ + ".OnDisable"); }
    void OnDestroy() override { journal_.push_back(name_ + ".OnDestroy"); }
    bool logUpdates = false;

  private:
    std::vector<std::string>& journal_;
    std::string name_;
};

}  // namespace korvallo::testing
