// The end of a match: finish panels, payouts and statistics.
#include "core/bet_ledger.h"
#include "core/counters.h"
#include "core/number_format.h"
#include "core/player_name.h"
#include "core/sound/audio_manager.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "ludo/match/offline_game_controller.h"
#include "ludo/match/pawn_controller.h"
#include "ludo/rules/match_rules.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"

namespace korvallo {

namespace {

void SetText(Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

// A picture that cannot be loaded leaves the slot as it was.
void SetPicture(Image* image, const std::string& sprite) {
    if (image != nullptr) {
        image->SetSpriteIfPresent(sprite);
    }
}

Task WaitOnly(double seconds) {
    co_await Wait(seconds);
}

}  // namespace

void OfflineGameController::FinishOffline(int seat, const PawnController& pawn) {
    App& app = GetApp();
    SettingsStore& store = app.Store();
    GameContext& context = Context();
    if (FinishPanelOffline != nullptr) {
        FinishPanelOffline->SetActive(true);
    }
    RevealDiceSeed();
    // The payout below and the end of the saved match reach the file in one commit.
    EndSavedMatch();
    app.GetLog().Write("earthquake");
    StartTask(WaitOnly(3.0), "earthquake");

    const std::string playerName = ShownPlayerName(store);
    const std::string playerPicture = PlayerPicture();
    const int persona = context.botSelectedNum - 1;
    const bool hasPersona = persona >= 0 && persona < static_cast<int>(botnames.size()) &&
                            persona < static_cast<int>(botpics.size());
    auto status = [this](const std::string& coins, const std::string& text) {
        SetText(WinnerBetCoinsonline, coins);
        SetText(WinstatusOffline, text);
        SetText(WinstatusOnline, text);
    };
    if (seat == 1 && IsComputerMatch()) {
        if (pawn.Pawncolor != "yellow" || context.RewardGiven) {
            return;
        }
        SetText(WinnerNameOffline, playerName);
        SetPicture(WinnerImageOffline, playerPicture);
        if (hasPersona) {
            SetText(LooserNameOffline, botnames[persona]);
            SetPicture(LooserImageOffline, botpics[persona]);
        }
        status("1,000", "You Won");
        if (audiomanager != nullptr) {
            audiomanager->CoinSoundPlay();
        }
        const ludo::FinishPayout payout =
            ludo::PayoutFor(ludo::MatchKind::kComputer, 1, 0, ReadCount(store, keys::kGamesWon));
        EarnCoins(store, SaturatingCount(payout.coins), SaturatingCount(payout.totalCoins));
        AddToCount(store, keys::kGamesWon, payout.gamesWon);
        AddToCount(store, keys::kSpinnerTurns, payout.spinnerTurns);
        context.RewardGiven = true;
        return;
    }
    if (seat == 3 && IsComputerMatch()) {
        if (hasPersona) {
            SetText(WinnerNameOffline, botnames[persona]);
            SetPicture(WinnerImageOffline, botpics[persona]);
        }
        SetText(LooserNameOffline, playerName);
        SetPicture(LooserImageOffline, playerPicture);
        status("0", "You Lose");
        return;
    }
    if (!IsPassAndPlay()) {
        return;
    }
    if (seat == 1) {
        SetText(WinnerNameOffline, playerName);
        SetPicture(WinnerImageOffline, playerPicture);
        SetText(LooserNameOffline, "Remaining Players");
    } else {
        SetText(WinnerNameOffline, "Player " + std::to_string(seat));
        SetText(LooserNameOffline, playerName);
        SetPicture(LooserImageOffline, playerPicture);
    }
    status("0", "You Won");
}

void OfflineGameController::EndGame() {
    App& app = GetApp();
    SettingsStore& store = app.Store();
    GameContext& context = Context();
    if (context.GameFinished) {
        return;  // a second end in the same match changes nothing
    }
    app.Time().SetTimeScale(0.0f);
    context.GameFinished = true;
    if (FinishPanelOnline != nullptr) {
        FinishPanelOnline->SetActive(true);
    }
    RevealDiceSeed();
    EndSavedMatch();
    const std::string playerName = ShownPlayerName(store);
    const std::string playerPicture = PlayerPicture();
    const int n = store.GetInt(keys::kOnlinePlayerNum, 0);
    const std::string opponentName =
        n >= 0 && n < static_cast<int>(OtherPlayerName.size()) ? OtherPlayerName[n] : "";
    const std::string opponentPicture = "Profile_images/" + std::to_string(n);
    const int bet = context.betamount;
    const std::string pot = FormatFullNumber(SaturatingCount(2LL * bet));
    // The seat that finished was recorded at the arrival; the turn may have moved since.
    const int finisher = state_.winner != 0 ? state_.winner : PlayerTurnNum;
    if (finisher == 1 && isbot && isOnlinneMode && !context.RewardGiven) {
        SetText(WinnerNameonline, playerName);
        SetPicture(WinnerImageonline, playerPicture);
        SetText(WinnerBetCoinsonline, pot);
        SetText(WinstatusOffline, "You Won");
        SetText(WinstatusOnline, "You Won");
        if (audiomanager != nullptr) {
            audiomanager->GameWinSoundPlay();
        }
        if (rewardHooks != nullptr) {
            rewardHooks->SetPiggyAmount(SaturatingCount(2LL * ReadCount(store, keys::kBetAmount)));
            rewardHooks->SetCoinCounter();
        }
        if (screenHooks != nullptr) {
            screenHooks->LoadBadgesForGameFinishPanel(1);
        }
        SetText(LooserNameonline, opponentName);
        SetPicture(LooserImageonline, opponentPicture);
        const ludo::FinishPayout payout =
            ludo::PayoutFor(ludo::MatchKind::kRemote, 1, bet, ReadCount(store, keys::kGamesWon));
        // The ledger pays a match once, however often its finish is reached.
        if (PayBetMatch(store, context.betMatch, SaturatingCount(payout.coins),
                        SaturatingCount(payout.totalCoins))) {
            AddToCount(store, keys::kSpinnerTurns, payout.spinnerTurns);
            AddGems(store, payout.gems);
            AddToCount(store, keys::kGamesWon, payout.gamesWon);
        } else {
            app.GetLog().Write("EndGame: bet match " + std::to_string(context.betMatch) +
                               " is not being played; nothing paid");
        }
        if (audiomanager != nullptr) {
            audiomanager->CoinSoundPlay();
        }
        context.RewardGiven = true;
        store.Flush();
        return;
    }
    if (finisher == 3 && isbot && isOnlinneMode) {
        ForfeitBetMatch(store, context.betMatch);
        SetPicture(WinnerImageonline, opponentPicture);
        SetText(WinnerNameonline, opponentName);
        SetText(WinnerBetCoinsonline, pot);
        SetText(WinstatusOffline, "You Lose");
        SetText(WinstatusOnline, "You Lose");
        if (screenHooks != nullptr) {
            screenHooks->LoadBadgesForGameFinishPanel(0);
        }
        if (audiomanager != nullptr) {
            audiomanager->GameLoseSoundPlay();
        }
        SetText(LooserNameonline, playerName);
        SetPicture(LooserImageonline, playerPicture);
    }
}

}  // namespace korvallo
