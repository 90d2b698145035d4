#include "app/layout_check_setups.h"

#include <limits>
#include <string_view>

#include "app/match_start.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "snakes/match_screens.h"

namespace korvallo {

namespace {
// The name a player may type at its widest, so the names beside and under the portraits are
// checked at their longest.
constexpr const char* kWidestName = "WWWWWWWWWWWWWWWW";

ScreenSetup Match(const char* label, MatchStart start) {
    return {"GameOffline", label, [start](App& app) {
                app.Store().SetString(keys::kPlayerName, kWidestName);
                WriteMatchStart(app, start);
            }};
}
// A Snakes-and-Ladders match as its menu starts it.
ScreenSetup Snakes(const char* scene, const char* label, bool computer, bool online) {
    return {scene, label, [computer, online](App& app) {
                SettingsStore& store = app.Store();
                store.SetInt(keys::kComputer, computer ? 1 : 0);
                store.SetInt(keys::kOnlineWin, online ? 1 : 0);
                store.SetInt(keys::kActivePlayer, 2);
                store.SetInt(keys::kSnakeCoinValue, online ? 2'500'000 : 0);
                store.SetInt(keys::kTotalBetMoneySAndL, online ? 5'000'000 : 0);
            }};
}
// The menu of a player with the longest name and the largest figures the store can hold, so
// the profile's, the shop's and the menu's labels are checked at their widest.
ScreenSetup LargestFigures() {
    return {"Launcher", "Launcher (largest figures)", [](App& app) {
                SettingsStore& store = app.Store();
                constexpr int kMost = std::numeric_limits<int>::max();
                store.SetInt(keys::kFirstTime, 1);
                store.SetString(keys::kPlayerName, kWidestName);
                for (std::string_view key : {keys::kCoins, keys::kGems, keys::kTotalCoins,
                                             keys::kGamesPlayed, keys::kGamesWon}) {
                    store.SetInt(key, kMost);
                }
                store.SetInt(keys::kBadgeNum, 13);
                store.SetInt(keys::kDiceNum, 21);
                store.SetInt(keys::kWelcomeScreenShowed, 0);
            }};
}
}  // namespace

std::vector<ScreenSetup> ScreensWithSetups() {
    return {
        {"Launcher", "Launcher", nullptr},
        LargestFigures(),
        Match("GameOffline (computer)", {2, true, false, false, 0}),
        Match("GameOffline (4 on one device)", {4, false, false, false, 0}),
        Match("GameOffline (remote)", {2, false, true, false, 5000}),
        Match("GameOffline (remote quick)", {2, false, true, true, 500000}),
        Snakes(snakes::kComputerScene, "ComputerSingle (computer)", true, false),
        Snakes(snakes::kTwoPlayerScene, "MainOffline (two players)", false, false),
        Snakes(snakes::kRemoteScene, "OnlineBot (remote, largest bet)", true, true),
    };
}

}  // namespace korvallo
