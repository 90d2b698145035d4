#pragma once
// A small menu for the opponent finder: a controller that stays shown, a loading cover, a
// button under the panel that counts stray presses, and a stand-in match screen.

#include <gtest/gtest.h>

#include <string>

#include "ludo/screen/opponent_finder.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/support/back_key.h"
#include "platform/widgets/button.h"
#include "platform/widgets/rounded_rect.h"
#include "services/ads_manager.h"

namespace korvallo::testing {

// Stands in for the main menu's controller, which owns the steps after the panel hides.
class MenuStandIn : public Component {
  public:
    const char* TypeName() const override { return "Launcher"; }
};

class FinderScene : public ::testing::Test {
  protected:
    static constexpr Vec2 kUnderPanelButton{540.0f, 1700.0f};

    void SetUp() override {
        app.GetLog().SetEcho(false);
        app.Scenes().Register("GameOffline", [this](Node& root) {
            ++matchLoads;
            root.CreateChild("MatchStandIn");
        });
        app.Scenes().Register("Launcher", [this](Node& root) { BuildMenu(root); });
    }

    // Opens the menu with this seed and stake, as the menu leaves them after a bet.
    void OpenMenu(std::uint64_t seed, int stake = 500) {
        app.Rand().Seed(seed);
        PlaceRemoteBet(EnsureAdsManager(app).Context(), stake);
        app.Scenes().Load("Launcher");
        app.RunFrame();
    }

    void BuildMenu(Node& root) {
        Node& launcher = root.CreateChild("Launcher");
        launcher.Stretch();
        menu = &launcher.AddComponent<MenuStandIn>();
        Node& tile = root.CreateChild("BetTile");
        tile.Place(kUnderPanelButton, {400.0f, 160.0f});
        tile.AddComponent<RoundedRect>(Color{0x30, 0x90, 0x30, 0xFF});
        tile.AddComponent<Button>().SetHandler("BetPlacedNFindPlayerPanel(1K)",
                                               [this] { ++strayPresses; });
        panel = &BuildOpponentFinderPanel(root, *menu);
        finder = panel->GetComponent<PlayerFinder>();
        cover = &root.CreateChild("splashscreen");
        cover->Stretch();
        cover->SetActive(false);
    }

    void ShowFinder() {
        panel->SetActive(true);
        app.RunFrame();
    }

    // Runs frames until `done` holds or `seconds` of game time have passed.
    template <typename Done>
    bool RunUntil(Done done, double seconds) {
        const double end = app.Time().GameTime() + seconds;
        while (app.Time().GameTime() < end) {
            if (done()) {
                return true;
            }
            app.RunFrame();
        }
        return done();
    }
    bool RunUntilFound(double seconds = PlayerFinder::kLongestSearch + 0.2) {
        return RunUntil([this] { return finder->DrawnEntry() >= 0; }, seconds);
    }
    bool RunUntilMatch(double seconds = 30.0) {
        return RunUntil([this] { return app.Scenes().ActiveName() == "GameOffline"; }, seconds);
    }

    void Tap(Vec2 at) {
        for (InputKind kind : {InputKind::kPointerDown, InputKind::kPointerUp}) {
            InputEvent e;
            e.kind = kind;
            e.position = at;
            app.QueueInput(e);
        }
        app.RunFrame();
    }
    void Back() { testsupport::PressBackKey(app); }

    GameContext& Context() { return EnsureAdsManager(app).Context(); }
    Node& Find(const std::string& name) { return *panel->FindDeep(name); }

    App app;
    MenuStandIn* menu = nullptr;
    Node* panel = nullptr;
    Node* cover = nullptr;
    PlayerFinder* finder = nullptr;
    int matchLoads = 0;
    int strayPresses = 0;
};

}  // namespace korvallo::testing
