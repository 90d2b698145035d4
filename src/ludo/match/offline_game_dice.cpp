// The roll, its face, the remote opponent's skin and the paid re-roll.
#include <algorithm>

#include "core/counters.h"
#include "core/sound/audio_manager.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "ludo/match/dice_animation_trigger.h"
#include "ludo/match/offline_game_controller.h"
#include "ludo/rules/fair_dice.h"
#include "ludo/rules/timing_rules.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"

namespace korvallo {

namespace {
// Rolls a dice, animates it, shows the resulting face and offers a paid re-roll in remote matches.
// RollDice and RerollDice both go through Tumble, which cancels pending work, advances rollCount_
// and derives heldRoll_ from diceSeed_. A coroutine then waits, shows the face and calls
// HightlightPawn, which reads heldRoll_ to work out the moves. When a re-roll is on offer, a
// countdown runs in between, so pawns are marked after the window has closed. diceSeed_ must be
// set before the first roll.
constexpr float kRerollTickSeconds = 0.007f;
// A full ring of 1.0 losing 0.025 a tick is empty after about 40 ticks, which at 0.007 seconds
// each asks for roughly 0.28 seconds of waiting. Changing either constant changes how long the
// player has to buy.
constexpr float kRerollTickFill = 0.025f;

bool ValidSkin(int skin) {
    return skin >= 1 && skin <= OfflineGameController::kDiceSkins;
}
}  // namespace

// Each re-roll bought raises the price by one: a counter of 0 gives 3 gems, 1 gives 4, 2 gives 5.
// The floor of 2 takes effect when the counter is below -1.
int OfflineGameController::RerollPrice() const {
    return std::max(2, rerollCounter_ + 3);
}

void OfflineGameController::ShowRerollPrice() {
    if (Text* price = views_.reroll.price) {
        price->SetText(std::to_string(RerollPrice()));
    }
}

// The choice depends on whose turn it is, not on which dice is drawn, so it has to be asked while
// the roller still holds the turn. Outside remote matches every seat uses the skin stored on this
// device, with 1 as the default.
int OfflineGameController::SkinForSeatOnTurn() const {
    if (!OnTurn(1) && IsRemoteMatch()) {
        return opponentSkin_;
    }
    return Store().GetInt(keys_.diceSkin, 1);
}

void OfflineGameController::SetDices() {
    const int mine = Store().GetInt(keys::kDiceNum, 1);
    // In a remote match the local player is at index 0 and the opponent at index 2, so only these
    // two faces are dressed. Each skin is checked separately, and an invalid one leaves its face
    // as it was.
    if (IsRemoteMatch()) {
        if (Image* face = views_.seats[2].diceFace; face != nullptr && ValidSkin(opponentSkin_)) {
            face->SetSprite(DiceMainFace(opponentSkin_));
        }
        if (Image* face = views_.seats[0].diceFace; face != nullptr && ValidSkin(mine)) {
            face->SetSprite(DiceMainFace(mine));
        }
        GetLog().Write("Dice for online is :" + std::to_string(opponentSkin_));
        return;
    }
    if (!ValidSkin(mine)) {
        return;
    }
    const std::string& resting = DiceMainFace(mine);
    for (const SeatView& seat : views_.seats) {
        if (seat.diceFace != nullptr) {
            seat.diceFace->SetSprite(resting);
        }
    }
}

void OfflineGameController::StartRollAnimation(int val) {
    // A roll ends every other dice's tumble (its result step may have been cancelled).
    for (int other = 0; other < 4; ++other) {
        // The face that the interrupted tumble had hidden is shown again, or that seat would be
        // left with no dice visible at all.
        const SeatView& seat = views_.seats[other];
        if (other != val && seat.diceRolling != nullptr && seat.diceRolling->ActiveSelf()) {
            seat.diceRolling->SetActive(false);
            if (seat.diceFace != nullptr) {
                seat.diceFace->GetNode().SetActive(true);
            }
        }
    }
    const SeatView& seat = views_.seats[val];
    if (seat.diceFace != nullptr) {
        seat.diceFace->GetNode().SetActive(false);
    }
    if (seat.turnIndicator != nullptr) {
        seat.turnIndicator->SetActive(false);
    }
    if (seat.diceRolling != nullptr) {
        seat.diceRolling->SetActive(true);
        if (seat.diceAnimation != nullptr) {
            seat.diceAnimation->PlaySkin(SkinForSeatOnTurn());
        }
    }
}

// The tumble stops and the face becomes visible even if the skin or value is out of range. In that
// case the previous sprite stays, since DiceFace is asked only for valid skins and values 1 to 6.
void OfflineGameController::ShowFace(int val, int value) {
    const SeatView& seat = views_.seats[val];
    if (seat.diceRolling != nullptr) {
        seat.diceRolling->SetActive(false);
    }
    if (seat.diceFace == nullptr) {
        return;
    }
    seat.diceFace->GetNode().SetActive(true);
    const int skin = SkinForSeatOnTurn();
    if (ValidSkin(skin) && value >= 1 && value <= 6) {
        seat.diceFace->SetSprite(DiceFace(skin, value));
    }
}

void OfflineGameController::DrawDiceSeed() {
    Random& random = Rand();
    // The first half is drawn in its own statement because C++ does not fix the order in which
    // arguments are evaluated. Two draws inside one call could swap the halves, and the same
    // generator state could then give different seeds.
    const std::uint64_t high = random.Bits64();
    diceSeed_ = ludo::SeedText(high, random.Bits64());
    RecordHeadChanged();
    diceCommitment_ = ludo::Commitment(diceSeed_);
    // Tumble increments before it draws, so the first roll of a seed is number 1. The drawn rolls
    // and the step log belong to the old seed and are emptied along with the count.
    rollCount_ = 0;
    drawnRolls_.clear();
    steps_.clear();
    if (hooks_.fairDice != nullptr) {
        hooks_.fairDice->ShowCommitment(diceCommitment_);
    }
}

void OfflineGameController::RevealDiceSeed() {
    if (hooks_.fairDice != nullptr) {
        hooks_.fairDice->RevealSeed(diceSeed_, static_cast<unsigned>(rollCount_));
    }
}

void OfflineGameController::CountFace(int seat, int face) {
    // The index below is face - 1, so a 6 is counted in slot 5. Anything that is no roll must be
    // turned away here, before it can index outside the list.
    if (!ludo::IsRoll(face)) {
        return;
    }
    const auto& faces = seat == 1 ? keys_.facesMine : keys_.facesOthers;
    AddToCount(Store(), faces[face - 1], 1);
}

// The offer is made to dice 0 alone, in a remote match, with the undo setting at 1 and enough gems
// for the current price. Because the price climbs, having paid for one re-roll does not ensure a
// second offer.
bool OfflineGameController::RerollWindowApplies(int val) const {
    return val == 0 && IsRemoteMatch() && Store().GetInt(keys::kUndoButton, 1) == 1 &&
           Gems(Store()) >= RerollPrice();
}

void OfflineGameController::OpenRerollWindow(int val) {
    SetRerollWindow(true);
    StartTask(StopDiceandShowResultReroll(val, heldRoll_), "StopDiceandShowResultReroll");
}

void OfflineGameController::SetRerollWindow(bool open) {
    if (Button* button = views_.reroll.button) {
        button->SetInteractable(open);
    }
    if (Node* window = views_.reroll.window) {
        window->SetActive(open);
    }
}

void OfflineGameController::Tumble(int val) {
    // Every pending step of the controller belongs to the roll being replaced.
    DisableAllTimers();
    StopAllTasks();
    // The number is raised before the draw and the record, so both use the same one. Reusing a
    // number with the same seed would give the same face again.
    ++rollCount_;
    Store().SetInt(keys_.heldDice, val);
    StartRollAnimation(val);
    // The face follows from the match's seed and the roll's number alone, so anyone holding
    // the revealed seed can work out every roll of the match.
    heldRoll_ = ludo::FairRoll(diceSeed_, static_cast<std::uint32_t>(rollCount_));
    drawnRolls_.push_back(heldRoll_);
    // Dice are numbered 0 to 3 and seats 1 to 4, hence the added one. A replaced roll has already
    // been counted, so a roll and its re-roll both enter the statistics.
    CountFace(val + 1, heldRoll_);
    Record({ludo::StepKind::kDraw, static_cast<std::uint32_t>(rollCount_)});
    if (views_.sound != nullptr) {
        views_.sound->DiceRoll();
    }
}

void OfflineGameController::RollDice(int val) {
    // After the end nothing rolls: a late countdown or computer step must not act.
    if (val < 0 || val > 3 || Context().GameFinished || state_.winner != 0) {
        return;
    }
    SetDiceTappable(val + 1, false);
    Tumble(val);
    if (RerollWindowApplies(val)) {
        OpenRerollWindow(val);
    } else {
        StartTask(StopDiceandShowResult(val, heldRoll_), "StopDiceandShowResult");
    }
}

Task OfflineGameController::StopDiceandShowResult(int val, int value) {
    co_await Wait(PacedSeconds(GetApp().Display().motion, ludo::kDiceFaceDelay));
    ShowFace(val, value);
    HightlightPawn();
}

Task OfflineGameController::StopDiceandShowResultReroll(int val, int value) {
    // The face is shown before the countdown begins, so the player sees what a re-roll would
    // replace.
    co_await Wait(PacedSeconds(GetApp().Display().motion, ludo::kDiceFaceDelay));
    ShowFace(val, value);
    StartTask(RerollTimer(val, value), "RerollTimer");
}

Task OfflineGameController::RerollTimer(int val, int value) {
    float fill = 1.0f;
    Image* ring = views_.reroll.ring;
    if (ring != nullptr) {
        ring->SetFillAmount(fill);
    }
    for (;;) {
        co_await Wait(kRerollTickSeconds);
        fill -= kRerollTickFill;
        if (ring != nullptr) {
            ring->SetFillAmount(fill);
        }
        if (fill <= 0.0f) {
            break;
        }
    }
    // The window has run out, so the held roll goes through the ordinary result step, which waits
    // once more, shows the same face and then marks the pawns.
    StartTask(StopDiceandShowResult(val, value), "StopDiceandShowResult");
    SetRerollWindow(false);
}

void OfflineGameController::RerollDice(int val) {
    SettingsStore& store = Store();
    if (val < 0 || val > 3 || Context().GameFinished || state_.winner != 0) {
        return;
    }
    if (Gems(store) < RerollPrice()) {
        GetToasts().ShowPlatform("Not Enough Gems", false);
        StopTasksTagged("RerollTimer");
        SetRerollWindow(false);
        StartTask(StopDiceandShowResult(val, heldRoll_), "StopDiceandShowResult");
        return;
    }
    // The price is taken before the counter moves, so the player pays the amount that was on
    // display. With the counter at 0 this spends 3 gems, and the label then changes to 4.
    SpendGems(store, RerollPrice());
    ++rerollCounter_;
    RecordHeadChanged();
    ShowRerollPrice();
    Tumble(val);
    if (RerollWindowApplies(val)) {
        OpenRerollWindow(val);
    } else {
        SetRerollWindow(false);
        StartTask(StopDiceandShowResult(val, heldRoll_), "StopDiceandShowResult");
    }
}

}  // namespace korvallo
