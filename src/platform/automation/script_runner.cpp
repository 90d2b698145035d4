#include "platform/automation/script_runner.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include "platform/app.h"
#include "platform/node.h"
#include "platform/settings_store.h"
#include "platform/toasts.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/text.h"

namespace korvallo {

namespace {

std::optional<double> ParseNumber(const std::string& text) {
    double value = 0.0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (!text.empty() && *begin == '+') {
        ++begin;
    }
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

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
    static const std::string kNotText = std::string("\x01not-a-string\x01");
    std::string text = store.GetString(key, kNotText);
    if (text == kNotText) {
        return std::to_string(store.GetInt(key, 0));
    }
    return text;
}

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
        host_.runFrame = [this] { app_.RunFrame(); };
    }
}

int ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        std::optional<Failure> failure = Execute(command);
        out_.flush();
        if (failure) {
            if (command.optional && failure->exit == Exit::kScriptError) {
                continue;
            }
            err_ << "line " << command.line << ": " << failure->reason << "\n";
            return static_cast<int>(failure->exit);
        }
        if (quit_ || app_.QuitRequested()) {
            break;
        }
    }
    return 0;
}

Node* ScriptRunner::Resolve(const std::string& path) const {
    Node* scene = app_.Scenes().ActiveRoot();
    if (path.find('/') != std::string::npos) {
        if (scene != nullptr) {
            if (Node* hit = scene->Find(path)) {
                return hit;
            }
        }
        return app_.PersistentRoot().Find(path);
    }
    Node* found = nullptr;
    for (bool activeOnly : {true, false}) {
        app_.ForEachRoot([&](Node& root) {
            if (found == nullptr) {
                found = root.FindDeep(path, activeOnly);
            }
        });
        if (found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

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

void ScriptRunner::RunFor(double seconds) {
    // Game time decides; while the game is paused (scale 0) real time stands in, so a
    // script waiting on a paused screen still moves on.
    const double start = app_.Time().GameTime();
    const double realStart = app_.Time().RealTime();
    int guard = 0;
    do {
        host_.runFrame();
        ++guard;
        if (app_.QuitRequested()) {
            return;
        }
        const bool paused = app_.Time().TimeScale() <= 0.0f;
        const double passed =
            paused ? app_.Time().RealTime() - realStart : app_.Time().GameTime() - start;
        if (passed + 1e-9 >= seconds) {
            return;
        }
    } while (guard < 10'000'000);
}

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

std::optional<ScriptRunner::Failure> ScriptRunner::Press(const ScriptCommand& command) {
    if (command.args.size() != 1) {
        return Failure{Exit::kScriptError, "press needs one handler name"};
    }
    const std::string& wanted = command.args[0];
    // The first shown control bound to the handler that would act on a tap; where several
    // share a handler (the pawns), an interactable one is preferred.
    Selectable* chosen = nullptr;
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
        chosen = button;
        break;
    }
    if (chosen == nullptr && shownButIdle != nullptr) {
        return Failure{Exit::kScriptError, "button bound to " + wanted + " is not interactable"};
    }
    if (chosen == nullptr) {
        return Failure{Exit::kScriptError, sawInactive ? "no active button bound to " + wanted
                                                       : "no button bound to " + wanted};
    }
    const Vec2 centre = chosen->GetNode().WorldCenter();
    if (app_.Input().TargetAt(centre) != static_cast<PointerTarget*>(chosen)) {
        Node* top = app_.Input().TopmostAt(centre);
        return Failure{Exit::kScriptError, "button bound to " + wanted + " is covered by " +
                                               (top != nullptr ? top->Path() : "nothing")};
    }
    TapAt(centre.x, centre.y);
    return std::nullopt;
}

std::optional<ScriptRunner::Failure> ScriptRunner::Store(const ScriptCommand& command) {
    SettingsStore& store = app_.Store();
    const auto& a = command.args;
    if (a.size() == 3 && a[0] == "set") {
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

std::optional<ScriptRunner::Failure> ScriptRunner::Expect(const ScriptCommand& command) {
    const auto& a = command.args;
    auto failed = [](std::string reason) {
        return Failure{Exit::kExpectFailed, std::move(reason)};
    };
    if (a.size() == 2 && a[0] == "scene") {
        const std::string& now = app_.Scenes().ActiveName();
        if (now != a[1]) {
            return failed("expected scene " + a[1] + ", found " + now);
        }
        return std::nullopt;
    }
    if (a.size() == 3 && a[0] == "text") {
        Node* node = Resolve(a[1]);
        if (node == nullptr) {
            return Failure{Exit::kScriptError, "node not found: " + a[1]};
        }
        const std::string text = TextOf(*node);
        if (text != a[2]) {
            return failed("expected text " + Quote(a[2]) + " on " + a[1] + ", found " +
                          Quote(text));
        }
        return std::nullopt;
    }
    if (a.size() == 3 && a[0] == "active") {
        Node* node = Resolve(a[1]);
        const bool wanted = a[2] == "1";
        if (node == nullptr) {
            if (!wanted) {
                return std::nullopt;  // a node that does not exist is not shown either
            }
            return Failure{Exit::kScriptError, "node not found: " + a[1]};
        }
        if (node->ActiveInHierarchy() != wanted) {
            return failed("expected " + a[1] + " active=" + a[2] +
                          ", found active=" + (node->ActiveInHierarchy() ? "1" : "0"));
        }
        return std::nullopt;
    }
    if (a.size() == 3 && a[0] == "store") {
        auto text = StoredText(app_.Store(), a[1]);
        if (!text || *text != a[2]) {
            return failed("expected store " + a[1] + "=" + a[2] + ", found " +
                          (text ? a[1] + "=" + *text : a[1] + " absent"));
        }
        return std::nullopt;
    }
    return Failure{Exit::kScriptError,
                   "expect needs: scene NAME | text PATH TEXT | active PATH 0|1 "
                   "| store KEY VALUE"};
}

std::optional<ScriptRunner::Failure> ScriptRunner::Execute(const ScriptCommand& command) {
    const std::string& name = command.name;
    const auto& a = command.args;
    auto error = [](std::string reason) { return Failure{Exit::kScriptError, std::move(reason)}; };
    auto needNode = [&](const std::string& path) -> Node* { return Resolve(path); };

    if (name == "wait") {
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
        if (app_.Input().Focus() != static_cast<TextReceiver*>(field)) {
            return error("input field did not take the focus (covered or not interactable): " +
                         a[0]);
        }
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
        if (!host_.screenshot || !host_.screenshot(a[0], why)) {
            return error("screenshot failed: " + (why.empty() ? std::string("no picture") : why));
        }
    } else if (name == "quit") {
        quit_ = true;
    } else {
        return error("unknown command: " + name);
    }
    return std::nullopt;
}

}  // namespace korvallo
