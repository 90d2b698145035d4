#pragma once
// A match screen in a fresh App, with the roll chosen by the test.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/bet_ledger.h"
#include "ludo/match/offline_game_controller.h"
#include "ludo/match/pawn_controller.h"
#include "ludo/match/setup_values.h"
#include "ludo/rules/state_text_rules.h"
#include "ludo/screen/game_offline_scene.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "services/ads_manager.h"

namespace korvallo::testing {

enum class Kind { kPassAndPlay, kComputer, kRemote };

// Every seat of a person played by the computer's policy, with short waits: a `beforeLoad`
// for matches that play themselves to the end.
inline void FastAutoplay(App& app) {
    DemoAutoplay& demo = app.Process().Get<DemoAutoplay>();
    demo.enabled = true;
    demo.rollWait = 0.05f;
    demo.moveWait = 0.05f;
}

struct Match {
    App app;
    OfflineGameController* game = nullptr;

    // `beforeLoad` sets what the screen reads as it opens (process values, store keys).
    explicit Match(Kind kind, int sides = 2, std::uint64_t seed = 1, int bet = 500,
                   const std::function<void(App&)>& beforeLoad = {}) {
        app.Rand().Seed(seed);
        if (beforeLoad) {
            beforeLoad(app);
        }
        GameContext& context = EnsureAdsManager(app).Context();
        context.playercount = sides;
        context.isbot = kind != Kind::kPassAndPlay;
        context.isOnlinneMode = kind == Kind::kRemote;
        context.betamount = bet;
        // A remote match plays for its line in the bet ledger, as one the menu staked would.
        context.betMatch =
            kind == Kind::kRemote ? AdoptBetMatch(app.Store(), BetGame::kLudo, bet) : 0;
        app.Store().SetInt("BetAmount", bet);
        app.Scenes().Register("GameOffline", BuildGameOfflineScene);
        app.Scenes().Load("GameOffline");
        game = app.Scenes().ActiveRoot()->GetComponentInChildren<OfflineGameController>(true);
        app.RunFrame();  // Start: the match is set up and the first seat armed
    }

    // Puts the board in the position a one-line fixture describes.
    void Position(const std::string& text) {
        auto state = ludo::Parse(text);
        ASSERT_TRUE(state.has_value()) << text;
        game->LoadPosition(*state);
    }

    // Rolls seat `seat`'s dice, shows `value` as the result and waits for the face.
    void Roll(int seat, int value) {
        game->RollDice(seat - 1);
        game->diceval(value);
        app.RunFor(0.5);
    }

    Button& DiceButton(int seat) {
        return *game->Views().seats[seat - 1].dice->GetComponent<Button>();
    }
    PawnController& Pawn(int seat, int position) { return *game->PawnAt(seat, position); }
    bool Marked(int seat, int position) { return Pawn(seat, position).HighlightShown(); }
    int Store(const char* key, int fallback = 0) { return app.Store().GetInt(key, fallback); }
    GameContext& Context() { return EnsureAdsManager(app).Context(); }
    bool Logged(const std::string& line) {
        for (const std::string& l : app.GetLog().All()) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace korvallo::testing
