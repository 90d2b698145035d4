/*
 * Opens the match screen in one step for a test: the constructor fills the shared game context,
 * lets the test change the app, then loads the scene, binds the controllers and runs one frame.
 * The helpers look nodes up from the active scene, and the pawn helper goes through the bound game
 * controller.
 */
#pragma once
// The match screen in a fresh App, with stored choices and set-up values given before it opens.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ludo/match/offline_game_controller.h"
#include "ludo/match/path_object.h"
#include "ludo/match/pawn_controller.h"
#include "ludo/match/setup_values.h"
#include "ludo/screen/game_gui_controller_offline.h"
#include "ludo/screen/game_offline_scene.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"

namespace korvallo::testing {

enum class Kind { kPassAndPlay, kComputer, kRemote };

struct MatchScreen {
    App app;
    // Both point into the loaded scene, so they go stale when it is loaded again.
    OfflineGameController* game = nullptr;
    GameGuiControllerOffline* gui = nullptr;

    // `before` runs on the fresh App before the screen is built (store keys, set-up values).
    explicit MatchScreen(Kind kind, int sides = 2, std::function<void(App&)> before = {},
                         int bet = 500) {
        app.GetLog().SetEcho(false);
        // A fixed seed gives the random draws of a match the same start in every run.
        app.Rand().Seed(7);
        GameContext& context = EnsureAdsManager(app).Context();
        context.playercount = sides;
        // A remote opponent is played by a bot too: isbot is true for kComputer and kRemote, and
        // only kRemote is online.
        context.isbot = kind != Kind::kPassAndPlay;
        context.isOnlinneMode = kind == Kind::kRemote;
        context.betamount = bet;
        // The bet goes into the store as well as the context. Both are written before the
        // callback, so a test can still override them.
        app.Store().SetInt("BetAmount", bet);
        if (before) {
            before(app);
        }
        app.Scenes().Register("GameOffline", BuildGameOfflineScene);
        // Leaving goes through the splash screen; an empty one is enough here.
        app.Scenes().Register("Splash", [](Node&) {});
        app.Scenes().Load("GameOffline");
        Bind();
        app.RunFrame();
    }

    // Has to be called again after a test reloads the scene, before game or gui is used.
    void Bind() {
        Node* root = app.Scenes().ActiveRoot();
        game = root->GetComponentInChildren<OfflineGameController>(true);
        gui = root->GetComponentInChildren<GameGuiControllerOffline>(true);
    }

    Node& Find(const std::string& name) {
        Node* node = app.Scenes().ActiveRoot()->FindDeep(name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    std::string Sprite(const std::string& name) {
        return Find(name).GetComponent<Image>()->Sprite();
    }
    std::string TextOf(const std::string& name) {
        return Find(name).GetComponent<Text>()->GetText();
    }
    GameContext& Context() { return EnsureAdsManager(app).Context(); }
    std::string Scene() { return app.Scenes().ActiveName(); }
    // Seats count from 1 and positions from 0. The picture is on the pawn's "Body" child, not on
    // the pawn node itself.
    std::string PawnSprite(int seat, int position) {
        return game->PawnAt(seat, position)
            ->GetNode()
            .Find("Body")
            ->GetComponent<Image>()
            ->Sprite();
    }
};

}  // namespace korvallo::testing
