#pragma once
// Plays an automation script against a running App, one command between frames.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/script.h"

namespace korvallo {

class App;
class Node;

// What the runner needs from the surrounding program beyond the App itself.
struct ScriptHost {
    std::function<void()> runFrame;  // one frame, paced and drawn as the mode needs
    // Saves the current picture; false with a reason when it cannot.
    std::function<bool(const std::string& path, std::string& error)> screenshot;
};

class ScriptRunner {
  public:
    enum class Exit { kOk = 0, kExpectFailed = 1, kScriptError = 2 };

    ScriptRunner(App& app, ScriptHost host, std::ostream& out, std::ostream& err);

    // Runs every command; returns the exit status (0, 1 or 2).
    int Run(const std::vector<ScriptCommand>& commands);

    // Resolves a script path: "A/B" from the scene root, a bare name as the first active
    // node of that name in drawing order (or the first of that name when none is active).
    Node* Resolve(const std::string& path) const;

  private:
    struct Failure {
        Exit exit;
        std::string reason;
    };
    // Returns a failure, or nothing when the command worked; sets quit_ on "quit".
    std::optional<Failure> Execute(const ScriptCommand& command);
    std::optional<Failure> Expect(const ScriptCommand& command);
    std::optional<Failure> Press(const ScriptCommand& command);
    std::optional<Failure> Store(const ScriptCommand& command);
    std::optional<Failure> Clock(const ScriptCommand& command);
    void TapAt(float x, float y);
    void RunFor(double seconds);
    void Dump(Node& node);
    std::string TextOf(Node& node) const;

    App& app_;
    ScriptHost host_;
    std::ostream& out_;
    std::ostream& err_;
    bool quit_ = false;
};

}  // namespace korvallo
