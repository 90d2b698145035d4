// The end of a match: finish panels, payouts and statistics.
#include "core/bet_ledger.h"
#include "core/counters.h"
#include "core/number_format.h"
#include "core/opponent_roster.h"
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

// Ends a match: shows the winner and loser, pays what is due and closes the saved match.
// FinishOffline serves computer and pass-and-play matches, while EndGame serves remote matches
// with a stake. Both reveal the dice seed and use FacesAtFinish and ShowFaces to fill their panel.
// They share context.RewardGiven, which is set after a win is handled and keeps a second finish
// from paying again. The small helpers here accept null widgets, so a layout may leave some out.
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

// The result is ordered by winner and loser, not by local player and opponent. In a remote match
// won by seat 3, the opponent therefore comes first and the local player second.
OfflineGameController::FinishFaces OfflineGameController::FacesAtFinish(int winner) const {
    const SettingsStore& store = Store();
    const std::string playerName = ShownPlayerName(store);
    const std::string playerPicture = PlayerPicture();
    // The other side: the remote opponent of the roster, the computer's persona, or (with
    // several people on the device) the seat by its number.
    std::string otherName;
    std::string otherPicture;
    if (IsRemoteMatch()) {
        const int n = store.GetInt(keys::kOnlinePlayerNum, 0);
        const auto& names = OpponentRosterNames();
        // The stored number may lie outside the roster, so it is checked before indexing. Out of
        // range it yields an empty name, which ShowFaces treats as leaving the label alone.
        otherName = n >= 0 && n < static_cast<int>(names.size()) ? names[n] : "";
        otherPicture = OpponentPicture(n);
    } else if (IsComputerMatch()) {
        if (const Persona* persona = PersonaOf(Context().botSelectedNum)) {
            otherName = persona->name;
            otherPicture = persona->picture;
        }
    } else if (winner == 1) {
        // With several people on one device there is no single loser, so a win by seat 1 names the
        // rest as a group. A win by seat 2 gives "Player 2" as the winner and the local profile as
        // the loser.
        return {playerName, playerPicture, "Remaining Players", ""};
    } else {
        otherName = "Player " + std::to_string(winner);
    }
    if (winner == 1) {
        return {playerName, playerPicture, otherName, otherPicture};
    }
    return {otherName, otherPicture, playerName, playerPicture};
}

void OfflineGameController::ShowFaces(const FinishView& panel, const FinishFaces& faces) {
    // An empty name means unknown and keeps the text already on the panel.
    if (!faces.winnerName.empty()) {
        SetText(panel.winnerName, faces.winnerName);
    }
    SetPicture(panel.winnerImage, faces.winnerPicture);
    if (!faces.loserName.empty()) {
        SetText(panel.loserName, faces.loserName);
    }
    SetPicture(panel.loserImage, faces.loserPicture);
}

void OfflineGameController::FinishOffline(int seat, const PawnController& pawn) {
    SettingsStore& store = Store();
    GameContext& context = Context();
    const FinishView& panel = views_.finishOffline;
    if (panel.panel != nullptr) {
        panel.panel->SetActive(true);
    }
    RevealDiceSeed();
    // The payout below and the end of the saved match reach the file in one commit.
    EndSavedMatch();
    GetLog().Write("earthquake");
    StartTask(WaitOnly(3.0), "earthquake");

    // Writes the result to both finish panels, so the text is the same whichever of them is
    // visible.
    auto status = [this](const std::string& coins, const std::string& text) {
        SetText(views_.finishCoins, coins);
        SetText(views_.finishOffline.status, text);
        SetText(views_.finishOnline.status, text);
    };
    if (seat == 1 && IsComputerMatch()) {
        // This test comes after the panel was opened and the saved match ended, so a repeated
        // finish still does those steps but leaves before the payment.
        if (pawn.Pawncolor != "yellow" || context.RewardGiven) {
            return;
        }
        ShowFaces(panel, FacesAtFinish(seat));
        status("1,000", "You Won");
        if (views_.sound != nullptr) {
            views_.sound->CoinSoundPlay();
        }
        // The number of games won is read before this win is added below, so the payout is worked
        // out from the earlier wins.
        const ludo::FinishPayout payout =
            ludo::PayoutFor(ludo::MatchKind::kComputer, 1, 0, ReadCount(store, keys::kGamesWon));
        EarnCoins(store, SaturatingCount(payout.coins), SaturatingCount(payout.totalCoins));
        AddToCount(store, keys::kGamesWon, payout.gamesWon);
        AddToCount(store, keys::kSpinnerTurns, payout.spinnerTurns);
        // Set once the coins, win and spinner turns are booked, so that another call in the same
        // match stops at the check above.
        context.RewardGiven = true;
        return;
    }
    if (seat == 3 && IsComputerMatch()) {
        ShowFaces(panel, FacesAtFinish(seat));
        status("0", "You Lose");
        return;
    }
    // What gets past this point is pass-and-play, where whichever seat finished is shown as the
    // winner and no coins are paid.
    if (!IsPassAndPlay()) {
        return;
    }
    ShowFaces(panel, FacesAtFinish(seat));
    status("0", "You Won");
}

void OfflineGameController::EndGame() {
    SettingsStore& store = Store();
    GameContext& context = Context();
    if (context.GameFinished) {
        return;  // a second end in the same match changes nothing
    }
    // Game time stands still from here on, so anything that waits on scaled time no longer
    // advances behind the panel.
    Clock().SetTimeScale(0.0f);
    // Set before the calls that follow, so that code checking the flag, such as RollDice and
    // MovePawn, already refuses to act.
    context.GameFinished = true;
    TurnChanged();
    const FinishView& panel = views_.finishOnline;
    if (panel.panel != nullptr) {
        panel.panel->SetActive(true);
    }
    RevealDiceSeed();
    EndSavedMatch();
    const int bet = context.betamount;
    // The pot is both stakes: a bet of 500 shows 1,000. The factor is a long long so the doubling
    // happens in 64 bits; a bet of 1,500,000,000 would overflow a 32-bit int.
    const std::string pot = FormatFullNumber(SaturatingCount(2LL * bet));
    // The seat that finished was recorded at the arrival; the turn may have moved since.
    const int finisher = state_.winner != 0 ? state_.winner : PlayerTurnNum;
    if (finisher == 1 && IsRemoteMatch() && !context.RewardGiven) {
        ShowFaces(panel, FacesAtFinish(finisher));
        SetText(views_.finishCoins, pot);
        SetText(views_.finishOffline.status, "You Won");
        SetText(panel.status, "You Won");
        if (views_.sound != nullptr) {
            views_.sound->GameWinSoundPlay();
        }
        if (hooks_.rewards != nullptr) {
            hooks_.rewards->SetPiggyAmount(
                SaturatingCount(2LL * ReadCount(store, keys::kBetAmount)));
            hooks_.rewards->SetCoinCounter();
        }
        if (hooks_.screen != nullptr) {
            hooks_.screen->LoadBadgesForGameFinishPanel(1);
        }
        const ludo::FinishPayout payout =
            ludo::PayoutFor(ludo::MatchKind::kRemote, 1, bet, ReadCount(store, keys::kGamesWon));
        // The ledger pays a match once, however often its finish is reached.
        if (PayBetMatch(store, context.betMatch, SaturatingCount(payout.coins),
                        SaturatingCount(payout.totalCoins))) {
            // Spinner turns, gems and the win count depend on the ledger accepting the payment. If
            // it refuses, none of them is added, although the panel still says the player won.
            AddToCount(store, keys::kSpinnerTurns, payout.spinnerTurns);
            AddGems(store, payout.gems);
            AddToCount(store, keys::kGamesWon, payout.gamesWon);
        } else {
            GetLog().Write("EndGame: bet match " + std::to_string(context.betMatch) +
                           " is not being played; nothing paid");
        }
        if (views_.sound != nullptr) {
            views_.sound->CoinSoundPlay();
        }
        // Set even when the ledger paid nothing, since the win has been presented and must not run
        // again. The flush then writes the booked changes out before the method returns.
        context.RewardGiven = true;
        store.Flush();
        return;
    }
    // A loss gives up the stake in the ledger, and the pot shown is the amount that was at stake,
    // not a payment.
    if (finisher == 3 && IsRemoteMatch()) {
        ForfeitBetMatch(store, context.betMatch);
        ShowFaces(panel, FacesAtFinish(finisher));
        SetText(views_.finishCoins, pot);
        SetText(views_.finishOffline.status, "You Lose");
        SetText(panel.status, "You Lose");
        if (hooks_.screen != nullptr) {
            hooks_.screen->LoadBadgesForGameFinishPanel(0);
        }
        if (views_.sound != nullptr) {
            views_.sound->GameLoseSoundPlay();
        }
    }
}

}  // namespace korvallo
