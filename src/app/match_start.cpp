/*
 * Fills the game context, the rule mode and, for a remote match, the settings store, so that a
 * match screen can open without the menu.
 */
#include "app/match_start.h"

#include "core/bet_ledger.h"
#include "core/store_keys.h"
#include "ludo/match/setup_values.h"
#include "platform/app.h"
#include "services/ads_manager.h"

namespace korvallo {

void WriteMatchStart(App& app, const MatchStart& start) {
    GameContext& context = EnsureAdsManager(app).Context();
    context.playercount = start.players;
    context.isbot = start.computer || start.remote;
    context.isOnlinneMode = start.remote;
    context.betamount = start.bet;
    context.GameFinished = false;
    if (start.remote) {
        app.Store().SetInt(keys::kOnlinePlayerNum, app.Rand().Range(0, 240));
        app.Store().SetInt(keys::kBetAmount, start.bet);
        // Started without the menu's stake: the ledger holds the match with nothing taken.
        context.betMatch = AdoptBetMatch(app.Store(), BetGame::kLudo, start.bet);
    }
    // Written for every kind of match, so a start without quick puts back Classic instead of
    // keeping an earlier mode.
    app.Process().Get<OnlineModeSelection>().mode = start.quick ? Mode::Quick : Mode::Classic;
}

}  // namespace korvallo
