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
    // Optional: up to n frames at once where nothing is due (headless), returning how many.
    std::function<int(int maxFrames)> runFrames;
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
    // node of that name in drawing order (or the first of that name when none is active);
    // "A/B" not found from the root is B under the first node named A.
    Node* Resolve(const std::string& path) const;

  private:
    // Headless frames until `seconds` have passed since `start` (game) or `realStart` (paused).
    int FramesLeft(double seconds, double start, double realStart) const;
    // The first active node of that name in drawing order, else the first of that name.
    Node* FindFirst(const std::string& name) const;
    struct Failure {
        Exit exit;
        std::string reason;
    };
    // What an expression (`scene NAME`, `active PATH 0|1`, `text PATH TEXT`, `store KEY
    // VALUE`) says of the app now: whether it holds, else why not.
    struct Verdict {
        bool holds = false;
        bool missingNode = false;
        std::string reason;
    };
    int RunRange(const std::vector<ScriptCommand>& commands, size_t begin, size_t end);
    // A `repeat` or `if` block at `at`; returns the exit status of its body.
    int RunBlock(const std::vector<ScriptCommand>& commands, size_t at);
    int Report(const ScriptCommand& command, const Failure& failure);
    bool Stopped() const;
    // The expression in args[from...]; a script error when it is malformed or does not end
    // where `end` says (args.size() when omitted).
    std::optional<Failure> CheckExpression(const std::vector<std::string>& args, size_t from,
                                           size_t end) const;
    Verdict Evaluate(const std::vector<std::string>& args, size_t from) const;
    std::optional<Failure> WaitUntil(const ScriptCommand& command);
    // Returns a failure, or nothing when the command worked; sets quit_ on "quit".
    std::optional<Failure> Execute(const ScriptCommand& command);
    std::optional<Failure> Expect(const ScriptCommand& command);
    std::optional<Failure> Press(const ScriptCommand& command);
    std::optional<Failure> Store(const ScriptCommand& command);
    std::optional<Failure> Clock(const ScriptCommand& command);
    void TapAt(float x, float y);
    // Runs frames for that much game time, or until `until` holds; true when it held.
    bool RunFor(double seconds, const std::function<bool()>& until = {});
    void Dump(Node& node);
    std::string TextOf(Node& node) const;

    App& app_;
    ScriptHost host_;
    std::ostream& out_;
    std::ostream& err_;
    bool quit_ = false;
};

}  // namespace korvallo
