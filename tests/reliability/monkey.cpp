// The monkey: random taps, random handler presses, the back key, the network going away,
// the app going to the background, clock jumps and the game closed and started again, on the
// whole game from its first screen. Presses favour buttons pressed least so far, and now and
// then a run of presses only lets a flow (a search, a remote match) play to its end. After
// every action it checks what must always hold and stops at the first breach; at the end it
// names the screens reached out of all and what the bet ledger saw.
//   korvallo_monkey [--actions N] [--seed S] [--trace]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "app/asset_dir.h"
#include "app/backends.h"
#include "app/options.h"
#include "app/run.h"
#include "app/scenes.h"
#include "core/bet_ledger.h"
#include "core/open_bet.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/automation/script_runner.h"
#include "platform/component.h"
#include "platform/frame_pacer.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/random.h"
#include "platform/toast_overlay.h"
#include "platform/widgets/button.h"
#include "services/ads_manager.h"

namespace korvallo {
namespace {

// Screens where nothing may be paused: the match screens stop time themselves.
const std::set<std::string> kMenuScreens = {"Splash", "Launcher", "S&L MainMenu",
                                            "CoinSelectionLobby", "Online joiningLobby"};
// Developer screens, opened only by name from the command line.
const std::set<std::string> kDeveloperScreens = {"Gallery", "ServiceBench"};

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

constexpr int kWellOffCoins = 1'000'000;

const char* StateWord(BetState state) {
    switch (state) {
        case BetState::kSearching:
            return "searching";
        case BetState::kPlaying:
            return "playing";
        case BetState::kPaid:
            return "paid";
        case BetState::kRefunded:
            return "refunded";
        case BetState::kLost:
            return "lost";
    }
    return "?";
}

bool MayFollow(BetState from, BetState to) {
    if (from == to) {
        return true;
    }
    switch (from) {
        case BetState::kSearching:
            return to == BetState::kPlaying || to == BetState::kRefunded || to == BetState::kLost;
        case BetState::kPlaying:
            return to == BetState::kPaid || to == BetState::kLost;
        default:
            return false;
    }
}

// Every remote bet match the game keeps, as seen after each action: a number is paid or
// refunded at most once, never comes back once settled, and the coins the ledger moved in an
// action are the coins the balance moved.
class LedgerWatch {
  public:
    // What the ledger moved in the action just done; a breach in `breach`.
    long long Observe(const SettingsStore& store, std::string& breach) {
        const std::string text = store.GetString(keys::kBetLedger);
        const std::optional<BetLedger> ledger = ParseBetLedger(text);
        if (!ledger) {
            breach = "the bet ledger cannot be read back: " + text.substr(0, 120);
            return 0;
        }
        long long moved = 0;
        std::set<int> present;
        for (const BetEntry& e : ledger->entries) {
            present.insert(e.id);
            const auto old = seen_.find(e.id);
            const long long net = static_cast<long long>(e.returned) - e.stake;
            if (old == seen_.end()) {
                if (e.id <= highest_) {
                    breach = "bet match " + std::to_string(e.id) + " appears again";
                    return 0;
                }
                if (e.stake <= 0) {
                    breach = "bet match " + std::to_string(e.id) + " plays with no stake taken";
                    return 0;
                }
                highest_ = e.id;
                ++staked_;
                Count(e.state);
                moved += net;
            } else {
                const BetEntry& was = old->second;
                if (was.game != e.game || was.stake != e.stake || !MayFollow(was.state, e.state) ||
                    (was.state == e.state && was.returned != e.returned)) {
                    breach = "bet match " + std::to_string(e.id) + " went from " +
                             StateWord(was.state) + " (" + std::to_string(was.returned) + ") to " +
                             StateWord(e.state) + " (" + std::to_string(e.returned) +
                             "): paid or refunded twice";
                    return 0;
                }
                if (was.state != e.state) {
                    Count(e.state);
                }
                moved += net - (static_cast<long long>(was.returned) - was.stake);
            }
            seen_[e.id] = e;
        }
        for (const auto& [id, e] : seen_) {
            // Only settled matches leave, and only to keep the ledger at its size.
            if (present.count(id) == 0 && !gone_.count(id) &&
                (IsOpen(e.state) || ledger->entries.size() < kKeptBetMatches)) {
                breach =
                    "bet match " + std::to_string(id) + " vanished while " + StateWord(e.state);
                return 0;
            }
            if (present.count(id) == 0) {
                gone_.insert(id);
            }
        }
        net_ += moved;
        return moved;
    }

    // Whether a remote bet match is being played.
    static bool Playing(const SettingsStore& store) {
        const std::optional<BetLedger> ledger = ParseBetLedger(store.GetString(keys::kBetLedger));
        return ledger &&
               std::any_of(ledger->entries.begin(), ledger->entries.end(),
                           [](const BetEntry& e) { return e.state == BetState::kPlaying; });
    }

    std::string Summary() const {
        return std::to_string(staked_) + " bet matches staked, " + std::to_string(began_) +
               " played, " + std::to_string(paid_) + " paid, " + std::to_string(refunded_) +
               " refunded, " + std::to_string(lost_) + " lost; the ledger moved " +
               std::to_string(net_) + " coins";
    }

  private:
    void Count(BetState state) {
        began_ += state == BetState::kPlaying ? 1 : 0;
        paid_ += state == BetState::kPaid ? 1 : 0;
        refunded_ += state == BetState::kRefunded ? 1 : 0;
        lost_ += state == BetState::kLost ? 1 : 0;
    }

    std::map<int, BetEntry> seen_;
    std::set<int> gone_;
    int highest_ = 0;
    long long net_ = 0;
    int staked_ = 0, began_ = 0, paid_ = 0, refunded_ = 0, lost_ = 0;
};

class Monkey {
  public:
    // Every other seed plays a well-off player, who can afford the remote bets again and
    // again; the others stay a new player and meet the refusals of an empty wallet.
    Monkey(std::uint64_t seed, bool trace) : wellOff_(seed % 2 == 0), trace_(trace) {
        random_.Seed(seed * 7919 + 1);
    }

    // Each start of the game (the first, and every one after the player quit) plays on.
    void Attach(App& app, ScriptRunner& runner, bool first) {
        app_ = &app;
        runner_ = &runner;
        if (first) {
            start_ = last_ = Read(app.Store());
        }
        // The start settles the bets a restart cut off: refunds and losses come in here.
        std::string breach;
        const long long moved = ledger_.Observe(app.Store(), breach);
        const Counts now = Read(app.Store());
        // A Lucky Seven stake cut off comes back too, outside the ledger.
        const long long luckyRefund = app.Store().HasKey(keys::kOpenBet) ? 0 : luckyOpen_;
        if (breach.empty() && now.coins - last_.coins != moved + luckyRefund) {
            breach = "the start moved " + std::to_string(now.coins - last_.coins) +
                     " coins, the bet ledger " + std::to_string(moved) +
                     " and the Lucky Seven refund " + std::to_string(luckyRefund);
        }
        startBreach_ = breach;
        last_ = now;
        remoteBefore_ = OnRemoteScreen();
    }

    // Whether the game is to be closed and started again after this action.
    bool TakeRestart() {
        const bool restart = restart_;
        restart_ = false;
        return restart;
    }

    // One random action; its words go to the recent history for a report.
    void Act() {
        // A network that went away comes back after a while, as a dropped signal does.
        if (netBack_ > 0 && --netBack_ == 0) {
            Run("net on");
            return;
        }
        const std::string screen = ScreenKey();
        if (screen != lastScreen_) {
            for (const auto& [from, handler] : recentPresses_) {
                if (from == lastScreen_ && !handler.empty()) {
                    NoteMove(from, handler, screen);
                }
            }
            recentPresses_.clear();
            lastScreen_ = screen;
        }
        const int onScreen = ++actionsOn_[screen];
        // A remote bet match, once begun, is played to its end, so its payout happens; what
        // cuts into it is the back key, the network, the background, the clock or a restart.
        const bool stakePlaying = OnRemoteScreen() && ledger_.Playing(app_->Store());
        if (burst_ > 0 && !stakePlaying) {
            --burst_;
            const int roll = random_.Range(0, 100);
            if (roll < 55) {
                Run(PressSomething(false));
            } else if (roll < 90) {
                Run(Wait(1, 30));
            } else {
                Run("frames " + std::to_string(random_.Range(1, 30)));
            }
            return;
        }
        if (random_.Range(0, 1000) < 12) {
            burst_ = random_.Range(30, 400);
            Remember("(presses and waits only for " + std::to_string(burst_) + " actions)");
        }
        if (random_.Range(0, 1000) < 3) {
            restart_ = true;
            Remember("(the game is closed and started again)");
            return;
        }
        // A screen seen little so far gets time to show what it does: waits and presses of
        // its buttons, but none of those that took the monkey away from it before (a search
        // then finds its opponent, a match plays on to its end).
        if (stakePlaying && random_.Range(0, 1000) < 15) {
            const int roll = random_.Range(0, 100);
            Run(roll < 35   ? "back"
                : roll < 55 ? (random_.Range(0, 2) == 0 ? "net off" : "net on")
                : roll < 75 ? "background " + std::to_string(random_.Range(1, 120))
                : roll < 90 ? "clock +" + std::to_string(random_.Range(60, 86400))
                            : "frames 1");
            if (roll >= 90) {
                restart_ = true;
                Remember("(the game is closed and started again in the match)");
            }
            return;
        }
        if (onScreen < kPatientActions || stakePlaying) {
            // In a match played for a stake, nothing known to leave the screen is pressed.
            std::set<std::string> leaving = retreats_[screen];
            if (stakePlaying) {
                for (const auto& [handler, to] : leadsTo_[screen]) {
                    leaving.insert(handler);
                }
            }
            const std::string press =
                random_.Range(0, 100) < 50 ? PressSomething(false, &leaving) : "";
            Run(press.empty() ? Wait(5, 30) : press);
            return;
        }
        const int roll = random_.Range(0, 100);
        std::string line;
        if (roll < 42) {
            line = PressSomething(true);
        } else if (roll < 66) {
            line = "tap-at " + std::to_string(random_.Range(0, 1080)) + " " +
                   std::to_string(random_.Range(0, 1920));
        } else if (roll < 78) {
            line = Wait(1, 50);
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
        if (!startBreach_.empty()) {
            return startBreach_;
        }
        // Once the first run has given its coins, a well-off player has more.
        if (wellOff_ && store.GetInt(keys::kFirstTime) == 1) {
            wellOff_ = false;
            app_->Store().SetInt(keys::kCoins, kWellOffCoins);
            last_.coins = kWellOffCoins;
            return {};
        }
        std::string breach;
        const long long moved = ledger_.Observe(store, breach);
        if (!breach.empty()) {
            return breach;
        }
        // Where a remote bet is searched for or played nothing but its ledger moves coins, and
        // an action in which the ledger moved coins moved no others.
        const long long delta = static_cast<long long>(now.coins) - last_.coins;
        const bool remote = OnRemoteScreen();
        if ((moved != 0 || (remote && remoteBefore_)) && delta != moved) {
            return "the balance moved " + std::to_string(delta) + " coins, the bet ledger " +
                   std::to_string(moved) + (remote ? " (on a remote bet screen)" : "");
        }
        remoteBefore_ = remote;
        last_ = now;
        luckyOpen_ =
            store.HasKey(keys::kOpenBet) && OpenBetGameOf(store) == OpenBetGame::kLuckySevenRoll
                ? store.GetInt(keys::kOpenBet)
                : 0;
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
    const std::set<std::string>& Screens() const { return screens_; }
    const std::set<std::string>& Panels() const { return panels_; }
    const std::set<std::string>& Pressed() const { return pressedNames_; }
    std::string LedgerSummary() const { return ledger_.Summary(); }
    const std::deque<std::string>& Recent() const { return recent_; }

    // The balance the quit left in the file: closing pays what was under way (a fortune wheel
    // turn) but never takes anything.
    std::string NoteQuit(int coinsInFile) {
        const int before = last_.coins;
        last_.coins = coinsInFile;
        return coinsInFile < before
                   ? "closing the game took " + std::to_string(before - coinsInFile) + " coins"
                   : "";
    }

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
        if (line == "net off") {
            netBack_ = random_.Range(5, 80);
        }
        if (trace_) {
            std::fprintf(stderr, "[%s] %s\n", ScreenKey().c_str(), line.c_str());
        }
        const std::string screen = ScreenKey();
        ParsedScript script = ParseScript("? " + line);
        if (!script.error && !script.commands.empty()) {
            runner_->Run(script.commands);
        }
        NoteRetreat(screen, line);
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

    bool OnRemoteScreen() {
        const std::string& scene = app_->Scenes().ActiveName();
        if (scene == "Online joiningLobby" || scene == "OnlineBot") {
            return true;
        }
        const AdsManager* ads = FindAdsManager(*app_);
        return scene == "GameOffline" && ads != nullptr && ads->Context().isOnlinneMode &&
               ads->Context().isbot;
    }

    // The screen as the monkey tells screens apart: a remote Ludo match is not the same
    // screen as a match against the computer.
    std::string ScreenKey() {
        const std::string& scene = app_->Scenes().ActiveName();
        return scene == "GameOffline" && OnRemoteScreen() ? scene + " (remote bet)" : scene;
    }

    // A press that led from `screen` to one the monkey knows better is a way back out of it.
    // A screen loads at the end of a frame or in the background: a change is put down to
    // every press of the last few actions on the screen it left.
    void NoteRetreat(const std::string& screen, const std::string& line) {
        screens_.insert(ScreenKey());
        if (line.rfind("press ", 0) == 0) {
            recentPresses_.push_back({screen, line.substr(6)});
        } else {
            recentPresses_.push_back({});
        }
        if (recentPresses_.size() > 4) {
            recentPresses_.pop_front();
        }
    }

    void NoteMove(const std::string& from, const std::string& handler, const std::string& to) {
        leadsTo_[from][handler] = to;
        if (actionsOn_[to] > actionsOn_[from]) {
            retreats_[from].insert(handler);
        }
    }

    // How many known presses each screen is from one still new to the monkey.
    std::map<std::string, int> StepsToNewScreens() {
        std::map<std::string, int> steps;
        std::deque<std::string> queue;
        for (const std::string& screen : screens_) {
            if (actionsOn_[screen] < kPatientActions) {
                steps[screen] = 0;
                queue.push_back(screen);
            }
        }
        while (!queue.empty()) {
            const std::string to = queue.front();
            queue.pop_front();
            for (const auto& [from, presses] : leadsTo_) {
                for (const auto& [handler, dest] : presses) {
                    if (dest == to && steps.count(from) == 0) {
                        steps[from] = steps[to] + 1;
                        queue.push_back(from);
                    }
                }
            }
        }
        return steps;
    }

    // A button on the screen; exploring, the ones pressed least so far are likelier. None of
    // `avoid` is pressed; empty when nothing else is there.
    std::string PressSomething(bool explore, const std::set<std::string>* avoid = nullptr) {
        std::vector<Button*> buttons = ActiveButtons();
        if (avoid != nullptr) {
            std::erase_if(buttons,
                          [avoid](const Button* b) { return avoid->count(b->HandlerName()) > 0; });
            if (buttons.empty()) {
                return "";
            }
        }
        if (buttons.empty()) {
            return "frames 1";
        }
        size_t index = static_cast<size_t>(random_.Range(0, static_cast<int>(buttons.size())));
        if (explore) {
            // Presses known to lead towards a screen still new weigh most.
            const std::map<std::string, int> steps = StepsToNewScreens();
            const auto& known = leadsTo_[ScreenKey()];
            std::vector<int> weights;
            int total = 0;
            for (const Button* button : buttons) {
                int weight = 1000 / (1 + presses_[PressKey(*button)]);
                const auto dest = known.find(button->HandlerName());
                if (dest != known.end() && steps.count(dest->second) > 0) {
                    weight += 8000 / (1 + steps.at(dest->second));
                }
                weights.push_back(weight);
                total += weight;
            }
            int pick = random_.Range(0, total);
            for (index = 0; index + 1 < buttons.size() && pick >= weights[index]; ++index) {
                pick -= weights[index];
            }
        }
        const Button* pick = buttons[index];
        ++presses_[PressKey(*pick)];
        pressedNames_.insert(app_->Scenes().ActiveName() + ": " + pick->HandlerName());
        std::string handler = pick->HandlerName();
        // Handlers with spaces would need quoting; automation names them without.
        return "press " + handler;
    }

    // A wait of `from` to `to` tenths of a second.
    std::string Wait(int from, int to) {
        const int tenths = random_.Range(from, to);
        return "wait " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    }

    std::string PressKey(const Button& button) const {
        return app_->Scenes().ActiveName() + "/" + button.HandlerName();
    }

    // Panels shown: every node named "...Panel" that is on the screen.
    void NotePanels(const Node& node) {
        if (!node.ActiveSelf()) {
            return;
        }
        const std::string& name = node.Name();
        if (name.size() > 5 && name.compare(name.size() - 5, 5, "Panel") == 0) {
            panels_.insert(name);
        }
        for (const auto& child : node.Children()) {
            NotePanels(*child);
        }
    }

    std::string HiddenOwner() {
        app_->ForEachRoot([&](Node& root) { NotePanels(root); });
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
    std::set<std::string> panels_;
    std::set<std::string> pressedNames_;
    std::map<std::string, int> presses_;
    std::map<std::string, int> actionsOn_;
    std::map<std::string, std::set<std::string>> retreats_;
    std::map<std::string, std::map<std::string, std::string>> leadsTo_;
    std::set<std::string> screens_;
    std::string lastScreen_;
    std::deque<std::pair<std::string, std::string>> recentPresses_;
    static constexpr int kPatientActions = 400;
    std::deque<std::string> recent_;
    LedgerWatch ledger_;
    std::string startBreach_;
    bool remoteBefore_ = false;
    int luckyOpen_ = 0;
    bool wellOff_ = false;
    int burst_ = 0;
    int netBack_ = 0;  // actions until a lost network comes back
    bool trace_ = false;
    bool restart_ = false;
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
    const ParsedCommandLine parsed = ParseCommandLine({"korvallo", "--headless"});
    std::string error;
    RegisterScenes(app);
    const std::filesystem::path assetDir = ResolveAssetDir();
    if (!InstallBackends(app, parsed.options, assetDir, error)) {
        std::fprintf(stderr, "monkey: %s\n", error.c_str());
        return {done, true};
    }
    // As the game starts on its data folder, settling what the last start left open.
    OpenDataDir(app, dir, assetDir, seed + static_cast<std::uint64_t>(done));
    InstallToastOverlay(app);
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
        if (monkey.TakeRestart()) {
            // Closed as a player closes the window: a match in progress stays saved.
            app.RequestQuit();
            return {done + 1, false};
        }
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

int RunMonkey(long actions, std::uint64_t seed, bool trace) {
    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("korvallo-monkey-" + std::to_string(seed) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir, ec);
    Monkey monkey(seed, trace);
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
        if (!breached) {
            Log log;
            log.SetEcho(false);
            SettingsStore file(log);
            file.Open(dir);
            const std::string breach = monkey.NoteQuit(Coins(file));
            if (!breach.empty()) {
                std::fprintf(stderr, "monkey seed %llu, action %ld: %s\n",
                             static_cast<unsigned long long>(seed), done, breach.c_str());
                breached = true;
            }
        }
    }
    App names;
    names.GetLog().SetEcho(false);
    RegisterScenes(names);
    std::string visited;
    std::string missed;
    int players = 0;
    for (const std::string& scene : names.Scenes().Names()) {
        if (monkey.Scenes().count(scene) > 0) {
            visited += (visited.empty() ? "" : ", ") + scene;
        } else if (kDeveloperScreens.count(scene) == 0) {
            missed += (missed.empty() ? "" : ", ") + scene;
        }
        players += kDeveloperScreens.count(scene) == 0 ? 1 : 0;
    }
    std::printf(
        "monkey seed %llu: %ld actions over %d starts; %zu of %d screens reached: %s%s; "
        "%s; %zu panels shown, %zu buttons pressed; %s\n",
        static_cast<unsigned long long>(seed), done, starts, monkey.Scenes().size(), players,
        visited.c_str(), missed.empty() ? "" : ("; not reached: " + missed).c_str(),
        monkey.Screens().count("GameOffline (remote bet)") > 0 ? "the remote Ludo match too"
                                                               : "not the remote Ludo match",
        monkey.Panels().size(), monkey.Pressed().size(), monkey.LedgerSummary().c_str());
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
    // --trace prints every action with the screen it was taken on.
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        trace = trace || std::strcmp(argv[i], "--trace") == 0;
    }
    return korvallo::RunMonkey(actions, seed, trace);
}
