// The monkey: random taps, random handler presses, the back key, the network going away,
// the app going to the background and clock jumps, on the whole game from its first screen.
// After every action it checks what must always hold and stops at the first breach.
//   korvallo_monkey [--actions N] [--seed S]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "app/asset_dir.h"
#include "app/backends.h"
#include "app/options.h"
#include "app/scenes.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/automation/script_runner.h"
#include "platform/component.h"
#include "platform/frame_pacer.h"
#include "platform/node.h"
#include "platform/random.h"
#include "platform/toast_overlay.h"
#include "platform/widgets/button.h"

namespace korvallo {
namespace {

// Screens where nothing may be paused: the match screens stop time themselves.
const std::set<std::string> kMenuScreens = {"Splash", "Launcher", "S&L MainMenu",
                                            "CoinSelectionLobby", "Online joiningLobby"};

struct Counts {
    int coins = 0;
    int gems = 0;
    int totalCoins = 0;
    int played = 0;
    int won = 0;
};

Counts Read(const SettingsStore& store) {
    return {store.GetInt(keys::kCoins), store.GetInt(keys::kGems), store.GetInt(keys::kTotalCoins),
            store.GetInt(keys::kGamesPlayed), store.GetInt(keys::kGamesWon)};
}

class Monkey {
  public:
    explicit Monkey(std::uint64_t seed) { random_.Seed(seed); }

    // Each start of the game (the first, and every one after the player quit) plays on.
    void Attach(App& app, ScriptRunner& runner, bool first) {
        app_ = &app;
        runner_ = &runner;
        if (first) {
            start_ = last_ = Read(app.Store());
        }
    }

    // One random action; its words go to the recent history for a report.
    void Act() {
        const int roll = random_.Range(0, 100);
        std::string line;
        if (roll < 42) {
            line = PressSomething();
        } else if (roll < 66) {
            line = "tap-at " + std::to_string(random_.Range(0, 1080)) + " " +
                   std::to_string(random_.Range(0, 1920));
        } else if (roll < 78) {
            line = "wait " + std::to_string(random_.Range(1, 50) / 10.0);
        } else if (roll < 84) {
            line = "frames " + std::to_string(random_.Range(1, 30));
        } else if (roll < 89) {
            line = "back";
        } else if (roll < 91) {
            line = "net off";
        } else if (roll < 94) {
            line = "net on";
        } else if (roll < 96) {
            line = "background " + std::to_string(random_.Range(1, 120));
        } else if (roll < 98) {
            line = "clock +" + std::to_string(random_.Range(60, 3 * 86400));
        } else {
            line = "wait 30";
        }
        Run(line);
    }

    // What must hold after every action; empty when it all does.
    std::string Breach() {
        const SettingsStore& store = app_->Store();
        const Counts now = Read(store);
        if (now.coins < 0 || now.gems < 0 || now.totalCoins < 0) {
            return "a balance below 0: coins " + std::to_string(now.coins) + ", gems " +
                   std::to_string(now.gems) + ", lifetime " + std::to_string(now.totalCoins);
        }
        if (now.totalCoins < last_.totalCoins) {
            return "the lifetime coin count fell from " + std::to_string(last_.totalCoins) +
                   " to " + std::to_string(now.totalCoins);
        }
        if (now.won - start_.won > now.played - start_.played) {
            return "more wins (" + std::to_string(now.won - start_.won) + ") than matches (" +
                   std::to_string(now.played - start_.played) + "): a match paid twice";
        }
        last_ = now;
        const std::string& scene = app_->Scenes().ActiveName();
        scenes_.insert(scene);
        // A platform screen (an advert, a sign-in dialog) stops the game while it covers it.
        const Node* platformScreen = app_->PersistentRoot().Find("PlatformServices/ServiceOverlay");
        const bool covered = platformScreen != nullptr && platformScreen->ActiveSelf();
        if (kMenuScreens.count(scene) > 0 && !covered && app_->Time().TimeScale() != 1.0f) {
            return "time scale " + std::to_string(app_->Time().TimeScale()) + " on " + scene;
        }
        return HiddenOwner();
    }

    const std::set<std::string>& Scenes() const { return scenes_; }
    const std::deque<std::string>& Recent() const { return recent_; }

    // Called when the game quit: the next start shows up in the history.
    void NoteRestart() { Remember("(the game quit; it starts again on the same data)"); }

  private:
    void Remember(const std::string& line) {
        recent_.push_back(line);
        if (recent_.size() > 25) {
            recent_.pop_front();
        }
    }

    void Run(const std::string& line) {
        Remember(line);
        ParsedScript script = ParseScript("? " + line);
        if (!script.error && !script.commands.empty()) {
            runner_->Run(script.commands);
        }
    }

    std::vector<Button*> ActiveButtons() {
        std::vector<Component*> all;
        app_->ForEachRoot([&](Node& root) { root.GetComponentsInChildren<Component>(all); });
        std::vector<Button*> buttons;
        for (Component* c : all) {
            auto* button = dynamic_cast<Button*>(c);
            if (button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable() &&
                !button->HandlerName().empty()) {
                buttons.push_back(button);
            }
        }
        return buttons;
    }

    std::string PressSomething() {
        const std::vector<Button*> buttons = ActiveButtons();
        if (buttons.empty()) {
            return "frames 1";
        }
        const Button* pick =
            buttons[static_cast<size_t>(random_.Range(0, static_cast<int>(buttons.size())))];
        std::string handler = pick->HandlerName();
        // Handlers with spaces would need quoting; automation names them without.
        return "press " + handler;
    }

    std::string HiddenOwner() {
        std::vector<Component*> all;
        app_->ForEachRoot([&](Node& root) { root.GetComponentsInChildren<Component>(all); });
        std::unordered_set<const void*> hidden;
        for (Component* c : all) {
            if (!c->GetNode().ActiveInHierarchy()) {
                hidden.insert(c);
            }
        }
        std::string found;
        app_->Tasks().ForEachOwner([&](const void* owner) {
            if (found.empty() && hidden.count(owner) > 0) {
                const auto* component = static_cast<const Component*>(owner);
                found = std::string("a timed step runs on the hidden ") + component->TypeName() +
                        " of " + component->GetNode().Name();
            }
        });
        return found;
    }

    App* app_ = nullptr;
    ScriptRunner* runner_ = nullptr;
    Random random_;
    Counts start_;
    Counts last_;
    std::set<std::string> scenes_;
    std::deque<std::string> recent_;
};

struct SessionEnd {
    long done = 0;
    bool breached = false;
};

// One start of the game on `dir`, acting until the actions are done, a breach, or the player
// quits (then the caller starts the game again, as a player would).
SessionEnd PlaySession(Monkey& monkey, const std::filesystem::path& dir, std::uint64_t seed,
                       long done, long actions, bool first) {
    App app;
    app.GetLog().SetEcho(false);
    app.Rand().Seed(seed + static_cast<std::uint64_t>(done));
    app.Store().Open(dir);
    app.SetDataDir(dir);
    const ParsedCommandLine parsed = ParseCommandLine({"korvallo", "--headless"});
    std::string error;
    if (!InstallBackends(app, parsed.options, ResolveAssetDir(), error)) {
        std::fprintf(stderr, "monkey: %s\n", error.c_str());
        return {done, true};
    }
    InstallToastOverlay(app);
    RegisterScenes(app);
    app.Scenes().Load("Splash");
    FramePacer pacer(app, true);
    ScriptHost host;
    host.runFrame = [&pacer] { pacer.RunScriptedFrame(); };
    host.runFrames = [&pacer](int maxFrames) { return pacer.RunScriptedFrames(maxFrames); };
    host.screenshot = [](const std::string&, std::string& why) {
        why = "no screenshots";
        return false;
    };
    std::ostringstream sink;
    ScriptRunner runner(app, host, sink, sink);
    host.runFrame();
    monkey.Attach(app, runner, first);
    for (; done < actions && !app.QuitRequested(); ++done) {
        monkey.Act();
        sink.str({});
        const std::string breach = monkey.Breach();
        if (!breach.empty()) {
            std::fprintf(stderr, "monkey seed %llu, action %ld: %s\nlast actions:\n",
                         static_cast<unsigned long long>(seed), done + 1, breach.c_str());
            for (const std::string& line : monkey.Recent()) {
                std::fprintf(stderr, "  %s\n", line.c_str());
            }
            return {done + 1, true};
        }
    }
    return {done, false};
}

int RunMonkey(long actions, std::uint64_t seed) {
    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("korvallo-monkey-" + std::to_string(seed) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir, ec);
    Monkey monkey(seed * 7919 + 1);
    long done = 0;
    int starts = 0;
    bool breached = false;
    while (done < actions && !breached) {
        if (starts > 0) {
            monkey.NoteRestart();
        }
        const SessionEnd end = PlaySession(monkey, dir, seed, done, actions, starts == 0);
        ++starts;
        done = end.done;
        breached = end.breached;
    }
    std::string visited;
    for (const std::string& scene : monkey.Scenes()) {
        visited += (visited.empty() ? "" : ", ") + scene;
    }
    std::printf("monkey seed %llu: %ld actions over %d starts, screens: %s\n",
                static_cast<unsigned long long>(seed), done, starts, visited.c_str());
    std::filesystem::remove_all(dir, ec);
    return breached ? 1 : 0;
}

}  // namespace
}  // namespace korvallo

int main(int argc, char** argv) {
    long actions = 2000;
    unsigned long long seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--actions") == 0) {
            actions = std::atol(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        }
    }
    return korvallo::RunMonkey(actions, seed);
}
