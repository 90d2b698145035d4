#include "app/layout_check_setups.h"

#include "app/match_start.h"

namespace korvallo {

namespace {
ScreenSetup Match(const char* label, MatchStart start) {
    return {"GameOffline", label, [start](App& app) { WriteMatchStart(app, start); }};
}
}  // namespace

std::vector<ScreenSetup> ScreensWithSetups() {
    return {
        Match("GameOffline (computer)", {2, true, false, false, 0}),
        Match("GameOffline (4 on one device)", {4, false, false, false, 0}),
        Match("GameOffline (remote)", {2, false, true, false, 5000}),
        Match("GameOffline (remote quick)", {2, false, true, true, 500000}),
    };
}

}  // namespace korvallo
