/*
 * Runs a parsed script against a live App and turns the outcome into an exit status. RunRange
 * walks the flat command list, hands blocks to RunBlock (which calls RunRange again for the body)
 * and plain commands to Execute. Commands act by queueing input and running frames through the
 * host's runFrame, so the app sees them as it would a player's input. A failure travels up as a
 * Failure, is written to err_ once by Report, and its nonzero status unwinds the enclosing blocks.
 * Conditions in `if`, `repeat`, `expect` and `wait-until` share CheckExpression and Evaluate, in
 * that order.
 */
#include "platform/automation/script_runner.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <sstream>

#include "platform/app.h"
#include "platform/device_services.h"
#include "platform/node.h"
#include "platform/settings_store.h"
#include "platform/toasts.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/text.h"

namespace korvallo {

namespace {

// The whole text must be a finite number: "5s" fails because characters are left over, and "inf"
// and "nan", which from_chars accepts, are turned away at the end.
std::optional<double> ParseNumber(const std::string& text) {
    double value = 0.0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars does not take a leading plus, but `clock +60` needs one.
    if (!text.empty() && *begin == '+') {
        ++begin;
    }
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Stricter than ParseNumber: "+5", "5.0" and a value too large for int all give nullopt. `store
// set` relies on this to choose between a number and a string.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// The store keeps either an int or a string under a key; the text form shows either.
std::optional<std::string> StoredText(const SettingsStore& store, const std::string& key) {
    if (!store.HasKey(key)) {
        return std::nullopt;
    }
    // GetString is asked with a fallback that no ordinary stored text equals. Since the key is
    // known to exist, getting the fallback back means it holds an int.
    static const std::string kNotText = std::string("\x01not-a-string\x01");
    std::string text = store.GetString(key, kNotText);
    if (text == kNotText) {
        return std::to_string(store.GetInt(key, 0));
    }
    return text;
}

// A newline is written as backslash and n, so that a text of several lines still takes one line in
// a dump or a failure message.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Every control of the shown screen and the persistent objects, in drawing order.
std::vector<Selectable*> AllControls(App& app) {
    std::vector<Selectable*> controls;
    app.ForEachRoot([&](Node& root) { root.GetComponentsInChildren<Selectable>(controls); });
    return controls;
}

bool HandlerMatches(const Selectable& button, const std::string& wanted) {
    if (button.HandlerName() == wanted) {
        return true;
    }
    // "Component.Handler(args)" names one component's handler where two share a name.
    const size_t dot = wanted.find('.');
    // A dot inside the arguments is not a separator: SetVolume(0.5) has its first dot after the
    // parenthesis and is refused here, while Board.Roll(2) splits into owner Board and handler
    // Roll(2).
    const size_t paren = wanted.find('(');
    if (dot == std::string::npos || (paren != std::string::npos && dot > paren)) {
        return false;
    }
    return button.OwnerName() == wanted.substr(0, dot) &&
           button.HandlerName() == wanted.substr(dot + 1);
}

}  // namespace

ScriptRunner::ScriptRunner(App& app, ScriptHost host, std::ostream& out, std::ostream& err)
    : app_(app), host_(std::move(host)), out_(out), err_(err) {
    if (!host_.runFrame) {
        // The default captures this, so the runner has to stay where it was built: a copy would
        // still call through the first one. The host's runFrames and screenshot may stay empty,
        // and are tested where they are used.
        host_.runFrame = [this] { app_.RunFrame(); };
    }
}

int ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    return RunRange(commands, 0, commands.size());
}

// Stopping is not a failure. Loops test this before each command and each pass, then return 0.
bool ScriptRunner::Stopped() const {
    return quit_ || app_.QuitRequested();
}

// Callers read 0 as "carry on", so the exit value of a failure has to differ from 0 for the script
// to stop.
int ScriptRunner::Report(const ScriptCommand& command, const Failure& failure) {
    err_ << "line " << command.line << ": " << failure.reason << "\n";
    return static_cast<int>(failure.exit);
}

int ScriptRunner::RunRange(const std::vector<ScriptCommand>& commands, size_t begin, size_t end) {
    for (size_t i = begin; i < end && !Stopped(); ++i) {
        const ScriptCommand& command = commands[i];
        // Only `repeat` and `if` lines carry a blockEnd. The index then jumps to the matching
        // `end` and the loop's ++i steps past it, so `else` and `end` never reach Execute in a
        // list that ParseScript accepted.
        if (command.blockEnd >= 0) {
            if (const int status = RunBlock(commands, i); status != 0) {
                return status;
            }
            i = static_cast<size_t>(command.blockEnd);
            continue;
        }
        std::optional<Failure> failure = Execute(command);
        // Flushed before a failure is reported, so that what the command printed goes out ahead of
        // the message on err_.
        out_.flush();
        if (failure) {
            // The optional mark forgives script errors such as a missing node, but not an
            // expectation that turned out false. It is looked at only for plain commands; a
            // malformed `if` or `repeat` stops the script either way.
            if (command.optional && failure->exit == Exit::kScriptError) {
                continue;
            }
            return Report(command, *failure);
        }
    }
    return 0;
}

int ScriptRunner::RunBlock(const std::vector<ScriptCommand>& commands, size_t at) {
    const ScriptCommand& block = commands[at];
    const auto& a = block.args;
    const size_t bodyBegin = at + 1;
    const size_t bodyEnd = static_cast<size_t>(block.blockEnd);
    if (block.name == "if") {
        // Evaluate indexes the words without checking them, so each caller has to pass them
        // through CheckExpression first.
        if (auto malformed = CheckExpression(a, 0, a.size())) {
            return Report(block, *malformed);
        }
        // Without an `else` the true branch runs up to `end` and the false branch is empty. With
        // `if` at 0, `else` at 2 and `end` at 4, a true condition runs command 1 and a false one
        // runs command 3. A condition whose node is missing counts as false, except `active PATH
        // 0`.
        const size_t elseAt = block.blockElse >= 0 ? static_cast<size_t>(block.blockElse) : bodyEnd;
        if (Evaluate(a, 0).holds) {
            return RunRange(commands, bodyBegin, elseAt);
        }
        return elseAt < bodyEnd ? RunRange(commands, elseAt + 1, bodyEnd) : 0;
    }
    const std::optional<int> count = a.empty() ? std::nullopt : ParseInt(a[0]);
    const bool until = a.size() > 1 && a[1] == "until";
    if (!count || *count < 0 || (a.size() > 1 && !until)) {
        return Report(block, {Exit::kScriptError, "repeat needs: COUNT [until EXPRESSION]"});
    }
    if (until) {
        if (auto malformed = CheckExpression(a, 2, a.size())) {
            return Report(block, *malformed);
        }
    }
    // The condition is tested before each pass, so the body may not run at all. Using up COUNT
    // without the condition coming true is no error; a script that cares has to follow with an
    // `expect`.
    for (int pass = 0; pass < *count && !Stopped(); ++pass) {
        if (until && Evaluate(a, 2).holds) {
            break;
        }
        if (const int status = RunRange(commands, bodyBegin, bodyEnd); status != 0) {
            return status;
        }
    }
    return 0;
}

// A path with a slash is tried in the shown scene, then among the persistent objects, then below
// the first node named by its first part. A bare name goes straight to the search by name. Null
// means nothing matched, and callers report that.
Node* ScriptRunner::Resolve(const std::string& path) const {
    Node* scene = app_.Scenes().ActiveRoot();
    const size_t slash = path.find('/');
    if (slash != std::string::npos) {
        if (scene != nullptr) {
            if (Node* hit = scene->Find(path)) {
                return hit;
            }
        }
        if (Node* hit = app_.PersistentRoot().Find(path)) {
            return hit;
        }
        // Not from the root: the rest of the path under the first node of the first name
        // ("Item2/Price").
        Node* head = FindFirst(path.substr(0, slash));
        return head != nullptr ? head->Find(path.substr(slash + 1)) : nullptr;
    }
    return FindFirst(path);
}

Node* ScriptRunner::FindFirst(const std::string& name) const {
    Node* found = nullptr;
    // Two full passes over the roots: a shown node under any root wins over a hidden one of the
    // same name, even if the hidden one comes first. Within a pass the null test keeps the first
    // hit, as ForEachRoot goes on to the remaining roots.
    for (bool activeOnly : {true, false}) {
        app_.ForEachRoot([&](Node& root) {
            if (found == nullptr) {
                found = root.FindDeep(name, activeOnly);
            }
        });
        if (found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

// The input field is asked first, so that a field answers with what was typed and not with a label
// on the same node or below it. A node with no text at all gives an empty string.
std::string ScriptRunner::TextOf(Node& node) const {
    if (auto* field = node.GetComponent<InputField>()) {
        return field->GetText();
    }
    if (auto* text = node.GetComponent<Text>()) {
        return text->GetText();
    }
    // A button's label usually sits on a child.
    if (auto* text = node.GetComponentInChildren<Text>(false)) {
        return text->GetText();
    }
    return {};
}

// Press and release go into separate frames, so the app handles the press before the release
// arrives. A tap therefore costs two frames, which also move the clocks on.
void ScriptRunner::TapAt(float x, float y) {
    InputEvent down;
    down.kind = InputKind::kPointerDown;
    down.position = {x, y};
    app_.QueueInput(down);
    host_.runFrame();
    InputEvent up = down;
    up.kind = InputKind::kPointerUp;
    app_.QueueInput(up);
    host_.runFrame();
}

int ScriptRunner::FramesLeft(double seconds, double start, double realStart) const {
    // Counted as the frame clock adds them, so a jump ends on the frame single ones would.
    const FrameTime& time = app_.Time();
    // A stopped game clock would never reach the goal, so at scale 0 the count runs on real time,
    // with the start and step that belong to it.
    const bool paused = time.TimeScale() <= 0.0f;
    double t = paused ? time.RealTime() : time.GameTime();
    const double from = paused ? realStart : start;
    const double step = App::kHeadlessFrameSeconds * (paused ? 1.0 : time.TimeScale());
    int frames = 0;
    // Adding step by step repeats the clock's own rounding, which a division would not. With a
    // step of 0.02 s and 0.1 s to go, the fifth addition reaches the goal and the result is 5. The
    // cap only shortens one jump: RunFor asks again for the rest.
    while (frames < 100'000) {
        ++frames;
        t += step;
        if (t - from + 1e-9 >= seconds) {
            break;
        }
    }
    return frames;
}

// Returns true only when the condition held; running out of time and a quit request both give
// false, so WaitUntil asks the app which it was. A condition that already holds costs no frame.
// Otherwise at least one frame runs, even for 0 seconds.
bool ScriptRunner::RunFor(double seconds, const std::function<bool()>& until) {
    // Game time decides; while the game is paused (scale 0) real time stands in, so a
    // script waiting on a paused screen still moves on.
    const double start = app_.Time().GameTime();
    const double realStart = app_.Time().RealTime();
    if (until && until()) {
        return true;
    }
    int guard = 0;
    do {
        // With a condition the frames go one at a time, so that it is tested after each and a
        // state that lasts a single frame is not jumped over. Only a plain wait may use the host's
        // faster runFrames.
        const int frames = until ? 1 : FramesLeft(seconds, start, realStart);
        if (frames > 1 && host_.runFrames) {
            guard += host_.runFrames(frames);
        } else {
            host_.runFrame();
            ++guard;
        }
        if (until && until()) {
            return true;
        }
        if (app_.QuitRequested()) {
            return false;
        }
        // Looked up again after each step, since a frame may pause or resume the game. Both start
        // times were taken up front so that either clock can be measured.
        const bool paused = app_.Time().TimeScale() <= 0.0f;
        const double passed =
            paused ? app_.Time().RealTime() - realStart : app_.Time().GameTime() - start;
        // The small margin absorbs rounding, so a sum that lands a hair under the goal does not
        // cost an extra frame.
        if (passed + 1e-9 >= seconds) {
            return false;
        }
    } while (guard < 10'000'000);
    return false;
}

// Writes one line per node, parents before children, and goes into hidden nodes too. Only a text
// on the node itself is shown, unlike TextOf, because a child's label gets its own line.
void ScriptRunner::Dump(Node& node) {
    // The scene root has no path of its own; its children start the paths.
    if (node.Parent() != nullptr) {
        out_ << node.Path() << " active=" << (node.ActiveInHierarchy() ? 1 : 0);
        if (auto* text = node.GetComponent<Text>()) {
            out_ << " text=" << Quote(text->GetText());
        } else if (auto* field = node.GetComponent<InputField>()) {
            out_ << " text=" << Quote(field->GetText());
        }
        if (auto* button = node.GetComponent<Selectable>()) {
            if (!button->HandlerName().empty()) {
                out_ << " on=" << button->HandlerName();
            }
            if (!button->IsInteractable()) {
                out_ << " interactable=0";
            }
        }
        out_ << "\n";
    }
    for (const auto& child : node.Children()) {
        Dump(*child);
    }
}

// Finds the control by its handler, then taps its centre like a finger would, so the handler runs
// through normal input handling. The candidates that were passed over are remembered only to
// explain a failure.
std::optional<ScriptRunner::Failure> ScriptRunner::Press(const ScriptCommand& command) {
    if (command.args.size() != 1) {
        return Failure{Exit::kScriptError, "press needs one handler name"};
    }
    const std::string& wanted = command.args[0];
    // The first shown control bound to the handler that would act on a tap and that a finger
    // can reach; where several share a handler (the pawns, stacked on one square), an
    // interactable one on top is preferred.
    Selectable* chosen = nullptr;
    Selectable* covered = nullptr;
    Selectable* shownButIdle = nullptr;
    bool sawInactive = false;
    for (Selectable* button : AllControls(app_)) {
        if (!HandlerMatches(*button, wanted)) {
            continue;
        }
        if (!button->IsActiveAndEnabled()) {
            sawInactive = true;
            continue;
        }
        if (!button->IsInteractable()) {
            shownButIdle = shownButIdle != nullptr ? shownButIdle : button;
            continue;
        }
        // The tap will land on the centre, so the centre has to answer with this very control. If
        // another one would take the tap, the search goes on to the next control with the same
        // handler.
        if (app_.Input().TargetAt(button->GetNode().WorldCenter()) !=
            static_cast<PointerTarget*>(button)) {
            covered = covered != nullptr ? covered : button;
            continue;
        }
        chosen = button;
        break;
    }
    // The reasons run from the nearest miss to the furthest: covered, then not interactable, then
    // hidden, then not there at all. A covered control also names the node on top of it.
    if (chosen == nullptr && covered != nullptr) {
        Node* top = app_.Input().TopmostAt(covered->GetNode().WorldCenter());
        return Failure{Exit::kScriptError, "button bound to " + wanted + " is covered by " +
                                               (top != nullptr ? top->Path() : "nothing")};
    }
    if (chosen == nullptr && shownButIdle != nullptr) {
        return Failure{Exit::kScriptError, "button bound to " + wanted + " is not interactable"};
    }
    if (chosen == nullptr) {
        return Failure{Exit::kScriptError, sawInactive ? "no active button bound to " + wanted
                                                       : "no button bound to " + wanted};
    }
    const Vec2 centre = chosen->GetNode().WorldCenter();
    TapAt(centre.x, centre.y);
    return std::nullopt;
}

std::optional<ScriptRunner::Failure> ScriptRunner::Store(const ScriptCommand& command) {
    SettingsStore& store = app_.Store();
    const auto& a = command.args;
    if (a.size() == 3 && a[0] == "set") {
        // The value's form picks the stored type: 12 is kept as an int and 12a as a string. The
        // text of an int is not preserved, so 007 is stored as 7 and `get` prints 7.
        if (auto number = ParseInt(a[2])) {
            store.SetInt(a[1], *number);
        } else {
            store.SetString(a[1], a[2]);
        }
        return std::nullopt;
    }
    if (a.size() == 2 && a[0] == "del") {
        store.DeleteKey(a[1]);
        return std::nullopt;
    }
    if (a.size() == 2 && a[0] == "get") {
        auto text = StoredText(store, a[1]);
        out_ << (text ? a[1] + "=" + *text : a[1] + " absent") << "\n";
        return std::nullopt;
    }
    return Failure{Exit::kScriptError, "store needs: set KEY VALUE | del KEY | get KEY"};
}

std::optional<ScriptRunner::Failure> ScriptRunner::Clock(const ScriptCommand& command) {
    ManualClock* clock = app_.Manual();
    if (clock == nullptr) {
        return Failure{Exit::kScriptError, "the device clock is the system clock here"};
    }
    const auto& a = command.args;
    // The sign is required, which keeps a shift apart from the other forms: `clock 60` ends in the
    // usage error below.
    if (a.size() == 1 && !a[0].empty() && (a[0][0] == '+' || a[0][0] == '-')) {
        auto seconds = ParseNumber(a[0]);
        if (!seconds || !clock->Advance(*seconds)) {
            return Failure{Exit::kScriptError, "clock: bad number of seconds " + a[0]};
        }
        return std::nullopt;
    }
    if (a.size() == 2 && a[0] == "set") {
        if (!clock->SetFromIso(a[1])) {
            return Failure{Exit::kScriptError, "clock set: not a time like 2026-12-24T09:00:00Z"};
        }
        return std::nullopt;
    }
    return Failure{Exit::kScriptError, "clock needs +SECONDS or set TIME"};
}

namespace {

constexpr const char* kExpressionForms =
    "scene NAME | text PATH TEXT | active PATH 0|1 | store KEY VALUE | at PATH PLACE | "
    "sprite PATH PICTURE";

// Words after the expression's kind; 0 for an unknown kind.
size_t ExpressionArity(const std::string& kind) {
    if (kind == "scene") {
        return 1;
    }
    if (kind == "text" || kind == "active" || kind == "store" || kind == "at" || kind == "sprite") {
        return 2;
    }
    return 0;
}

}  // namespace

std::optional<ScriptRunner::Failure> ScriptRunner::CheckExpression(
    const std::vector<std::string>& args, size_t from, size_t end) const {
    const size_t arity = from < args.size() ? ExpressionArity(args[from]) : 0;
    // The expression has to fill the range exactly, so leftover words are refused too. In `repeat
    // 5 until scene Menu` it starts at word 2, and 2 + 1 + 1 equals the 4 words there are.
    if (arity == 0 || from + 1 + arity != end || end > args.size()) {
        return Failure{Exit::kScriptError, std::string("an expression is: ") + kExpressionForms};
    }
    if (args[from] == "active" && args[from + 2] != "0" && args[from + 2] != "1") {
        return Failure{Exit::kScriptError, "active needs 0 or 1"};
    }
    return std::nullopt;
}

// Tests the condition once against the present state, without running a frame. The missing-node
// mark in the verdict lets Expect treat a wrong path as a script error and not as a failed
// expectation.
ScriptRunner::Verdict ScriptRunner::Evaluate(const std::vector<std::string>& args,
                                             size_t from) const {
    const std::string& kind = args[from];
    const std::string& first = args[from + 1];
    auto verdict = [](bool holds, std::string reason) {
        return Verdict{holds, false, holds ? std::string() : std::move(reason)};
    };
    if (kind == "scene") {
        const std::string& now = app_.Scenes().ActiveName();
        return verdict(now == first, "expected scene " + first + ", found " + now);
    }
    // Read only after `scene` has returned, as that kind has a single word and this index would
    // lie past the end.
    const std::string& second = args[from + 2];
    if (kind == "store") {
        auto text = StoredText(app_.Store(), first);
        // "absent" holds for a key that is not stored.
        return verdict(text ? *text == second : second == "absent",
                       "expected store " + first + "=" + second + ", found " +
                           (text ? first + "=" + *text : first + " absent"));
    }
    Node* node = Resolve(first);
    if (kind == "at") {
        Node* place = Resolve(second);
        if (node == nullptr || place == nullptr) {
            return Verdict{false, true, "node not found: " + (node == nullptr ? first : second)};
        }
        const Vec2 centre = node->WorldCenter();
        const Vec2 placeCentre = place->WorldCenter();
        std::ostringstream where;
        where << "expected " << first << " on " << second << ", found its centre at (" << centre.x
              << ", " << centre.y << "), the place's at (" << placeCentre.x << ", " << placeCentre.y
              << ")";
        // Only the centre of the node has to lie on the place; its edges may stick out.
        return verdict(place->HitTest(centre), where.str());
    }
    if (kind == "active") {
        const bool wanted = second == "1";
        // Asking for 0 holds for a missing node, while asking for 1 fails and is marked as a
        // missing node. A misspelt path therefore satisfies `active PATH 0`.
        if (node == nullptr) {
            // A node that does not exist is not shown either.
            return Verdict{!wanted, wanted, wanted ? "node not found: " + first : ""};
        }
        const bool shown = node->ActiveInHierarchy();
        return verdict(shown == wanted, "expected " + first + " active=" + second +
                                            ", found active=" + (shown ? "1" : "0"));
    }
    if (node == nullptr) {
        return Verdict{false, true, "node not found: " + first};
    }
    if (kind == "sprite") {
        const Image* image = node->GetComponent<Image>();
        // A node without an Image is compared under the words "no picture", so the failure message
        // can say so.
        const std::string shown = image != nullptr ? image->Sprite() : std::string("no picture");
        return verdict(shown == second,
                       "expected picture " + second + " on " + first + ", found " + shown);
    }
    const std::string text = TextOf(*node);
    return verdict(text == second,
                   "expected text " + Quote(second) + " on " + first + ", found " + Quote(text));
}

std::optional<ScriptRunner::Failure> ScriptRunner::Expect(const ScriptCommand& command) {
    const auto& a = command.args;
    if (auto malformed = CheckExpression(a, 0, a.size())) {
        return Failure{Exit::kScriptError, std::string("expect needs: ") + kExpressionForms};
    }
    Verdict verdict = Evaluate(a, 0);
    if (verdict.holds) {
        return std::nullopt;
    }
    // The split decides what a leading "? " forgives: an optional `expect` on a missing node is
    // skipped, but one that finds the wrong value still ends the script.
    return Failure{verdict.missingNode ? Exit::kScriptError : Exit::kExpectFailed,
                   std::move(verdict.reason)};
}

std::optional<ScriptRunner::Failure> ScriptRunner::WaitUntil(const ScriptCommand& command) {
    constexpr double kDefaultTimeout = 10.0;
    const auto& a = command.args;
    size_t end = a.size();
    double timeout = kDefaultTimeout;
    // A number after a complete expression is the time-out.
    if (!a.empty() && a.size() == 2 + ExpressionArity(a[0])) {
        const std::optional<double> seconds = ParseNumber(a.back());
        if (!seconds || *seconds < 0.0) {
            return Failure{Exit::kScriptError, "wait-until: bad time-out " + a.back()};
        }
        timeout = *seconds;
        end = a.size() - 1;
    }
    if (auto malformed = CheckExpression(a, 0, end)) {
        return Failure{Exit::kScriptError,
                       std::string("wait-until needs: EXPRESSION [SECONDS]; ") + malformed->reason};
    }
    // A node that is missing meanwhile only makes the condition false, so a script can wait for
    // one to appear. A quit during the wait counts as success.
    if (RunFor(timeout, [&] { return Evaluate(a, 0).holds; }) || app_.QuitRequested()) {
        return std::nullopt;
    }
    // A stream prints 2.5 where std::to_string would print 2.500000.
    std::ostringstream limit;
    limit << timeout;
    // Evaluated once more to describe the state at the end of the wait. This is a failed
    // expectation even when the node is missing, so "? " does not forgive it.
    return Failure{Exit::kExpectFailed,
                   "waited " + limit.str() + " s in vain: " + Evaluate(a, 0).reason};
}

// Runs one plain command and returns nullopt on success. Arguments are checked before anything is
// queued or changed, and the count of words is tested before any of them is read.
std::optional<ScriptRunner::Failure> ScriptRunner::Execute(const ScriptCommand& command) {
    const std::string& name = command.name;
    const auto& a = command.args;
    auto error = [](std::string reason) { return Failure{Exit::kScriptError, std::move(reason)}; };
    auto needNode = [&](const std::string& path) -> Node* { return Resolve(path); };

    if (name == "wait-until") {
        return WaitUntil(command);
    } else if (name == "wait") {
        auto seconds = a.size() == 1 ? ParseNumber(a[0]) : std::nullopt;
        if (!seconds || *seconds < 0.0) {
            return error("wait needs a number of seconds");
        }
        RunFor(*seconds);
    } else if (name == "frames") {
        auto count = a.size() == 1 ? ParseInt(a[0]) : std::nullopt;
        if (!count || *count < 0) {
            return error("frames needs a count");
        }
        // Counts frames whatever time they take, and ends early without an error if the app asks
        // to quit.
        for (int i = 0; i < *count && !app_.QuitRequested(); ++i) {
            host_.runFrame();
        }
    } else if (name == "tap") {
        if (a.size() != 1) {
            return error("tap needs a node path");
        }
        Node* node = needNode(a[0]);
        if (node == nullptr) {
            return error("node not found: " + a[0]);
        }
        if (!node->ActiveInHierarchy()) {
            return error("node is not shown: " + a[0]);
        }
        // Unlike `press`, this does not ask what lies on top: whatever is at the node's centre
        // gets the tap.
        const Vec2 c = node->WorldCenter();
        TapAt(c.x, c.y);
    } else if (name == "tap-at") {
        auto x = a.size() == 2 ? ParseNumber(a[0]) : std::nullopt;
        auto y = a.size() == 2 ? ParseNumber(a[1]) : std::nullopt;
        if (!x || !y) {
            return error("tap-at needs X Y");
        }
        TapAt(static_cast<float>(*x), static_cast<float>(*y));
    } else if (name == "press") {
        return Press(command);
    } else if (name == "back") {
        InputEvent back;
        back.kind = InputKind::kBack;
        app_.QueueInput(back);
        host_.runFrame();
    } else if (name == "key") {
        if (a.size() != 1) {
            return error("key needs a key name");
        }
        InputEvent key;
        // Escape goes in as the same kind of event as the `back` command, but keeps its name in
        // the text.
        key.kind = a[0] == "Escape" ? InputKind::kBack : InputKind::kKey;
        key.text = a[0];
        app_.QueueInput(key);
        host_.runFrame();
    } else if (name == "type") {
        if (a.size() != 2) {
            return error("type needs PATH TEXT");
        }
        Node* node = needNode(a[0]);
        InputField* field = node != nullptr ? node->GetComponent<InputField>() : nullptr;
        if (field == nullptr) {
            return error(node == nullptr ? "node not found: " + a[0]
                                         : "not an input field: " + a[0]);
        }
        if (!field->IsActiveAndEnabled()) {
            return error("input field is not shown: " + a[0]);
        }
        const Vec2 c = node->WorldCenter();
        TapAt(c.x, c.y);
        // Typed text is sent to the app and not to a field, so the tap must have given this field
        // the focus before the text is queued. Checking here stops the text from ending up
        // elsewhere.
        if (app_.Input().Focus() != static_cast<TextReceiver*>(field)) {
            return error("input field did not take the focus (covered or not interactable): " +
                         a[0]);
        }
        // The whole text goes in as one event, and Return follows in a frame of its own. With the
        // tap the command takes four frames.
        InputEvent typed;
        typed.kind = InputKind::kTextInput;
        typed.text = a[1];
        app_.QueueInput(typed);
        host_.runFrame();
        InputEvent submit;
        submit.kind = InputKind::kKey;
        submit.text = "Return";
        app_.QueueInput(submit);
        host_.runFrame();
    } else if (name == "gallery") {
        // The next gallery pick answers with this file, as a player choosing it would.
        if (a.size() != 1) {
            return error("gallery needs a file path");
        }
        app_.Device().SetNextGalleryPick(a[0]);
    } else if (name == "net") {
        if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) {
            return error("net needs on or off");
        }
        app_.Net().Set(a[0] == "on");
    } else if (name == "clock") {
        return Clock(command);
    } else if (name == "background") {
        auto seconds = a.size() == 1 ? ParseNumber(a[0]) : std::nullopt;
        if (!seconds || *seconds < 0.0) {
            return error("background needs a number of seconds");
        }
        // The order matters: a frame runs with the app paused before the clock jumps, and another
        // after it resumes. The app thus handles leaving at the old time and returning at the new
        // one. Without a manual clock the pause still happens, but no time is skipped.
        app_.SetPaused(true);
        host_.runFrame();
        if (ManualClock* clock = app_.Manual()) {
            clock->Advance(*seconds);
        }
        app_.SetPaused(false);
        host_.runFrame();
    } else if (name == "store") {
        return Store(command);
    } else if (name == "scene") {
        out_ << app_.Scenes().ActiveName() << "\n";
    } else if (name == "print") {
        if (a.size() != 1) {
            return error("print needs a node path");
        }
        Node* node = needNode(a[0]);
        if (node == nullptr) {
            return error("node not found: " + a[0]);
        }
        out_ << TextOf(*node) << "\n";
    } else if (name == "dump") {
        // Without a path only the active scene is written; persistent objects have to be named.
        Node* node = a.empty() ? app_.Scenes().ActiveRoot() : needNode(a[0]);
        if (node == nullptr) {
            return error(a.empty() ? "no screen is shown" : "node not found: " + a[0]);
        }
        Dump(*node);
    } else if (name == "expect") {
        return Expect(command);
    } else if (name == "toasts") {
        for (const std::string& toast : app_.GetToasts().TakeShown()) {
            out_ << toast << "\n";
        }
    } else if (name == "log") {
        for (const std::string& line : app_.GetLog().TakeNew()) {
            out_ << line << "\n";
        }
    } else if (name == "screenshot") {
        if (a.size() != 1) {
            return error("screenshot needs a file name");
        }
        std::string why;
        // A host without a screenshot function leaves the reason empty, and the message then says
        // "no picture".
        if (!host_.screenshot || !host_.screenshot(a[0], why)) {
            return error("screenshot failed: " + (why.empty() ? std::string("no picture") : why));
        }
    } else if (name == "quit") {
        // Only sets the flag. RunRange and the `repeat` loop see it before their next step, so all
        // enclosing blocks end as well and the status stays 0.
        quit_ = true;
    } else {
        // This is a script error like a missing node, so an unknown command behind "? " is passed
        // over.
        return error("unknown command: " + name);
    }
    return std::nullopt;
}

}  // namespace korvallo
