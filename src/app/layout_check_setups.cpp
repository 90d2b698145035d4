#include "app/layout_check_setups.h"

#include "app/match_start.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "snakes/match_screens.h"

namespace korvallo {

namespace {
ScreenSetup Match(const char* label, MatchStart start) {
    return {"GameOffline", label, [start](App& app) { WriteMatchStart(app, start); }};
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
}  // namespace

std::vector<ScreenSetup> ScreensWithSetups() {
    return {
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
