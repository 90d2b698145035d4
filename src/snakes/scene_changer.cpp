/*
 * Moves the player between the Snakes-and-Ladders screens and prepares the store for the screen
 * that comes next. The match modes are written just before their scene loads, and the online path
 * also checks the connection and takes the stake. Waiting is done in tagged tasks: one hides the
 * banner when the connection returns, the other loads the Ludo menu behind a cover.
 */
#include "snakes/scene_changer.h"

#include "core/bet_ledger.h"
#include "core/counters.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/text.h"
#include "shell/menu_rules.h"
#include "snakes/match_screens.h"

namespace korvallo::snakes {

namespace {
constexpr const char* kWatchTag = "ConnectivityWatch";
}  // namespace

// The two switches tell the modes apart: computer 1 and 0, two players 0 and 0, remote 1 and 1.
void WriteMatchMode(SettingsStore& store, bool computer, bool online) {
    store.SetInt(keys::kComputer, computer ? 1 : 0);
    store.SetInt(keys::kActivePlayer, 2);
    store.SetInt(keys::kOnlineWin, online ? 1 : 0);
}

void SceneChanger::OnEnable() {
    // A new opening of the screen allows a new bet.
    betPlaced_ = false;
    if (!Net().IsReachable()) {
        StartConnectivityWatch();
    } else if (noConnectionImage != nullptr) {
        noConnectionImage->SetActive(false);
    }
}

void SceneChanger::StartConnectivityWatch() {
    if (noConnectionImage != nullptr) {
        noConnectionImage->SetActive(true);
    }
    // Repeated presses of the online button while offline share one watch instead of starting
    // more.
    if (!HasTaskTagged(kWatchTag)) {
        StartTask(ConnectivityWatch(), kWatchTag);
    }
}

Task SceneChanger::ConnectivityWatch() {
    while (!Net().IsReachable()) {
        co_await NextFrame();
    }
    if (noConnectionImage != nullptr) {
        noConnectionImage->SetActive(false);
    }
}

void SceneChanger::ComputerScene() {
    WriteMatchMode(Store(), true, false);
    Scenes().Load(kComputerScene);
}

void SceneChanger::PlaywithFriendScene() {
    SettingsStore& store = Store();
    store.SetInt(keys::kComputer, 0);
    store.SetInt(keys::kOnlineWin, 0);
}

void SceneChanger::OfflinePlay() {
    WriteMatchMode(Store(), false, false);
    Scenes().Load(kTwoPlayerScene);
}

void SceneChanger::OnlineScene() {
    if (!Net().IsReachable()) {
        StartConnectivityWatch();
        return;
    }
    if (noConnectionImage != nullptr) {
        noConnectionImage->SetActive(false);
    }
    Scenes().Load(kBetScene);
}

void SceneChanger::OnlineLobby() {
    // Checked before the store is touched, so no coins are taken while offline.
    if (!Net().IsReachable()) {
        GetToasts().ShowPlatform("Internet Not Connected", false);
        return;
    }
    // The screen change happens at the end of the frame: a second press before it must not
    // take the stake again.
    if (betPlaced_) {
        GetLog().Write("SceneChanger: the bet is already placed");
        return;
    }
    SettingsStore& store = Store();
    const int bet = store.GetInt(keys::kSnakeCoinValue, 0);
    // The stake, the open bet a kill refunds and the match's line in the bet ledger go
    // together.
    if (bet <= 0 || StakeBetMatch(store, BetGame::kSnakes, bet) == 0) {
        GetLog().Write("Not Enough Money");
        GetToasts().ShowPlatform("Not Enough Coins", false);
        return;
    }
    betPlaced_ = true;
    // 2LL doubles in 64 bits: a bet of 1,500,000,000 becomes 3,000,000,000, which a 32-bit int
    // cannot hold.
    store.SetInt(keys::kTotalBetMoneySAndL, SaturatingCount(2LL * bet));
    Scenes().Load(kSearchScene);
}

void SceneChanger::LuckySeven() {
    if (Scenes().Has(kLuckyScene)) {
        Scenes().Load(kLuckyScene);
    }
}

void SceneChanger::BackToMenu() {
    Scenes().Load(kMenuScene);
}

void SceneChanger::Ludo() {
    // A second press during the load is ignored, so one load runs at a time.
    if (HasTaskTagged("LoadLudo")) {
        return;
    }
    if (loadingPanel != nullptr) {
        loadingPanel->SetActive(true);
    }
    StartTask(LoadLudo(), "LoadLudo");
}

Task SceneChanger::LoadLudo() {
    std::shared_ptr<AsyncLoad> load = Scenes().LoadAsync("Launcher");
    if (load->isDone) {
        co_return;
    }
    // Holds the loaded menu back until the cover has stayed up for kLudoCoverSeconds more. Without
    // the release at the end, the menu would stay held.
    load->allowSceneActivation = false;
    while (!(load->progress > kActivationProgress)) {
        co_await NextFrame();
    }
    co_await Wait(kLudoCoverSeconds);
    load->allowSceneActivation = true;
}

void SceneChanger::QuitBtn() {
    GetApp().RequestQuit();
}

}  // namespace korvallo::snakes
