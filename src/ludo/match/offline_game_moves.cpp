// Move options, moves with their captures and home arrivals, and the engine-played seats.
#include <bit>

#include "core/sound/audio_manager.h"
#include "ludo/match/offline_game_controller.h"
#include "ludo/match/path_object.h"
#include "ludo/match/pawn_controller.h"
#include "ludo/match/setup_values.h"
#include "ludo/rules/computer_policy.h"
#include "ludo/rules/timing_rules.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/image.h"
#include "services/ads_manager.h"

namespace korvallo {

// Turns a roll into pawn options, carries out the chosen move and plays the seats that the engine
// controls. HightlightPawn evaluates heldRoll_ into options_, which the later steps rely on:
// RunPolicy picks from it and MovePawn checks against it. MovePawn changes state_ first and then
// hands the outcome to ApplyMoveEffects, which brings animation, sound and turn flow into line
// with it. A move that ends the match leads on to FinishOffline or EndGame.
Vec2 OfflineGameController::SquarePosition(int squareId) const {
    PathObject* square = SquareObject(squareId);
    return square != nullptr ? square->GetNode().Position() : Vec2{};
}

// The result has one point for each square of the path, in walking order. A square without an
// object still contributes a point, at the zero position, so the count stays equal to the path's.
std::vector<Vec2> OfflineGameController::SquarePositions(const ludo::SquarePath& path) const {
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(path.size));
    for (int square : path) {
        points.push_back(SquarePosition(square));
    }
    return points;
}

void OfflineGameController::UnHightlight() {
    // A move takes the marks off after every roll, and a roll marks a pawn or two: the
    // others have nothing to take off. In pawn order, as a pass over all of them would.
    for (std::uint16_t left = markedPawns_; left != 0; left &= left - 1) {
        // Each round handles the lowest set bit and the loop step clears it: 0b1010000 gives pawn
        // 4, then 6, then ends. The loop works on a copy, so changes to markedPawns_ during the
        // pass do not disturb it.
        const int pawnIndex = std::countr_zero(left);
        PawnController* pawn = PawnAt(ludo::SeatOfPawn(pawnIndex), ludo::PositionOfPawn(pawnIndex));
        if (pawn != nullptr) {
            pawn->SetHighlight(false);
        }
    }
}

void OfflineGameController::offpawnifcantmove(int seat) {
    if (!ludo::IsSeat(seat)) {
        return;
    }
    for (PawnController* pawn : PawnsOf(seat)) {
        if (pawn == nullptr) {
            continue;
        }
        // The test looks at the position alone and not at the roll, so a pawn at or before the
        // home index gets canmove back even if the current roll could not move it.
        if (pawn->ReturnPathIndex() > ludo::kHomeIndex) {
            pawn->SetHighlight(false);
            pawn->canmove = false;
        } else {
            pawn->canmove = true;
        }
    }
}

void OfflineGameController::HightlightPawn() {
    const int seat = PlayerTurnNum;
    const int roll = heldRoll_;
    // Whether any pawn was out before the rules look at the roll (the move countdown needs it).
    bool anyOut = false;
    for (int position = 0; position < ludo::kPawnsPerSeat && ludo::IsSeat(seat); ++position) {
        anyOut = anyOut || !state_.Pawn(seat, position).ishome;
    }
    options_ = ludo::EvaluateRoll(state_, roll);
    // Recorded even if there turns out to be nothing to choose, because a replay has to evaluate
    // at the same points to arrive at the same state.
    Record({ludo::StepKind::kEvaluate, 0});
    if (!ludo::IsSeat(seat) || options_.stamp == 0) {
        return;  // the match is over or the roll is no roll: nothing to choose
    }
    auto& pawns = PawnsOf(seat);
    for (int position = 0; position < ludo::kPawnsPerSeat; ++position) {
        if (PawnController* pawn = pawns[position]) {
            pawn->SetHighlight(options_.marked[position]);
            pawn->canmove = options_.canmove[position];
        }
    }
    // The marks were just set from the options, so a third six has to take them off afterwards,
    // not before.
    if (options_.thirdSix) {
        UnHightlight();
    }
    // The local player gets a countdown only when there may be something to move: on a 6, or with
    // a pawn already out of the yard.
    if (seat == 1 && IsRemoteMatch() && (roll == 6 || anyOut)) {
        StartTask(StartTimerWhenPinsOn(), "StartTimerWhenPinsOn");
    }
    if (options_.passesTurn) {
        StartTurnPass(*this);
    }
    // With a single candidate there is no choice to make, so the pawn is moved without waiting for
    // a tap.
    if (options_.lonePawn != ludo::kNoPawn) {
        if (PawnController* pawn = pawns[options_.lonePawn]) {
            pawn->MakePawnMovee();
        }
    }
    if (DemoPlays(seat) && options_.AnyMovable()) {
        Invoke("DemoMove", Process().Get<DemoAutoplay>().moveWait,
               [this, seat] { RunPolicy(seat, false); });
    }
    if (!options_.handsOver) {
        return;
    }
    // Seat 3 belongs to the engine in both kinds of match. Against the computer it moves at once,
    // while in a remote match computerDesicions first waits a random time.
    if (IsComputerMatch() && seat == 3) {
        RunPolicy(3, false);
    } else if (IsRemoteMatch() && seat == 3) {
        StartTask(computerDesicions(), "computerDesicions");
    }
    // Autoplay belongs to remote matches; elsewhere the call would only find it off.
    if (IsRemoteMatch()) {
        Invoke("myautoplay", ludo::kAutoplayDelay, [this] { myautoplay(); });
    }
}

void OfflineGameController::RunPolicy(int seat, bool delayedTries) {
    // Some calls arrive after a delay. If the options have since been evaluated for another seat,
    // the late call must not move a pawn for it.
    if (seat != options_.seat) {
        return;
    }
    const int choice = ludo::ChoosePawn(state_, options_);
    PawnController* pawn = PawnAt(seat, choice);
    if (pawn == nullptr) {
        return;
    }
    if (delayedTries) {
        pawn->MakePawnMovee();
    } else {
        pawn->MakePawnMove();
    }
}

Task OfflineGameController::BotDiceRoll(int val) {
    co_await Wait(Rand().Range(ludo::kComputerRollWaitMin, ludo::kComputerRollWaitMax));
    // The match may have ended during the wait. RollDice checks for that itself, so no second test
    // is needed here.
    RollDice(val);
}

Task OfflineGameController::OnlinePlayerDiceRoll(int val) {
    if (Context().GameFinished) {
        co_return;
    }
    co_await Wait(Rand().Range(ludo::kRemoteRollWaitMin, ludo::kRemoteRollWaitMax));
    RollDice(val);
}

Task OfflineGameController::computerDesicions() {
    co_await Wait(Rand().Range(ludo::kRemoteDecisionWaitMin, ludo::kRemoteDecisionWaitMax));
    RunPolicy(3, false);
}

bool OfflineGameController::MovePawn(PawnController& pawn) {
    if (Context().GameFinished) {
        return false;
    }
    // A tap counts only for the seat that the options were made for and for a pawn still marked.
    // Since a completed move takes the marks off, a second tap on the same roll is refused here.
    if (pawn.seat != options_.seat || !pawn.HighlightShown()) {
        return false;
    }
    const ludo::MoveOutcome outcome = ludo::MakeMove(state_, options_, pawn.position);
    // A refused move leaves without a record or any effects, so the step log contains only moves
    // that took place.
    if (!outcome.moved) {
        return false;
    }
    // The mover's square and a victim's: no other pawn's place changes.
    PawnChanged(ludo::PawnIndexNum(pawn.seat, pawn.position));
    PawnChanged(outcome.victim);
    if (outcome.finishedSeat != 0) {
        TurnChanged();  // the match has its winner
    }
    Record({ludo::StepKind::kMove, static_cast<std::uint32_t>(pawn.position)});
    ApplyMoveEffects(pawn, outcome);
    return true;
}

// The rules have already moved the pawns in state_ by now, so the earlier position must be taken
// from the outcome and not read back from the state.
void OfflineGameController::ApplyMoveEffects(PawnController& pawn,
                                             const ludo::MoveOutcome& outcome) {
    Log& log = GetLog();
    const bool armsAgainOnBonus = IsComputerMatch() || IsRemoteMatch();
    // Leaving the yard is a single hop with no path to walk and keeps the turn, so it is finished
    // here and skips the capture, home and turn-pass handling below.
    if (outcome.leftYard) {
        pawn.Destination =
            SquarePosition(outcome.toSquare) + Vec2{ludo::StackOffset(outcome.pawnsBefore), 0.0f};
        pawn.AnimateLeaveYard(pawn.Destination);
        if (views_.sound != nullptr) {
            views_.sound->TokenMove();
        }
        if (IsPassAndPlay()) {
            ScheduleActivateDice(pawn);
        }
        UnHightlight();
        pawn.canmove = true;
        startGame();
        heldRoll_ = 0;
        return;
    }
    // Yard exits have returned above, so the difference is the number of steps walked: from index
    // 10 to 16 gives 6, which earns another roll.
    const int r = outcome.toIndex - outcome.fromIndex;
    if (r == 6) {
        log.Write("6 Out of the ");
        startGame();
    }
    pawn.waypoints = SquarePositions(outcome.path);
    pawn.Destination = SquarePosition(outcome.toSquare);
    pawn.AnimateWalk(pawn.waypoints, outcome.pawnsBefore,
                     pawn.Destination + Vec2{ludo::StackOffset(outcome.pawnsBefore), 0.0f});
    if (outcome.reachedHome) {
        log.Write("reached  home");
        if (views_.sound != nullptr) {
            views_.sound->WinSoundPlay();
        }
        // Reaching home or capturing earns another turn even without a 6. This flag carries that
        // fact to the turn decision further down.
        pawn.justkilledOrReachedHome = true;
        if (armsAgainOnBonus) {
            startGame();
        }
        if (hooks_.screen != nullptr) {
            hooks_.screen->WinParticleOn();
        }
    }
    if (outcome.victim != ludo::kNoPawn) {
        log.Write("Kill");
        GetVibration().Vibrate(VibrationPattern::kPop);
        if (views_.sound != nullptr) {
            views_.sound->KillSoundPlay();
        }
        if (armsAgainOnBonus) {
            startGame();
        }
        log.Write(std::to_string(outcome.victim));
        PawnController* victim =
            PawnAt(ludo::SeatOfPawn(outcome.victim), ludo::PositionOfPawn(outcome.victim));
        if (victim != nullptr) {
            log.Write(std::to_string(outcome.victimSteps));
            std::vector<Vec2> wayBack;
            // The captured pawn retraces its own path to its start and then goes to its yard
            // place. With victimSteps at 3 the points are indexes 3, 2, 1 and 0 plus the initial
            // position, five in all.
            for (int index = outcome.victimSteps; index >= 0; --index) {
                wayBack.push_back(SquarePosition(ludo::SquareAt(victim->seat, index)));
            }
            wayBack.push_back(victim->initialposition);
            victim->AnimateCapturedBack(std::move(wayBack));
            victim->canmove = false;
        }
        pawn.justkilledOrReachedHome = true;
    }
    if (r != 6 && !pawn.justkilledOrReachedHome) {
        StartTurnPass(pawn);
    } else if (IsPassAndPlay()) {
        // The seat keeps the turn and its dice comes back. After a pass it never would: the
        // next seat holds the turn, and the turn only comes back after that seat's roll.
        ScheduleActivateDice(pawn);
    }
    UnHightlight();
    heldRoll_ = 0;
    // Cleared after the turn decision has used it. If it stayed set, this pawn's next ordinary
    // move would wrongly keep the turn.
    pawn.justkilledOrReachedHome = false;
    if (outcome.finishedSeat != 0) {
        if (IsRemoteMatch()) {
            // EndGame freezes game time, so it is put off by a second, in which the walk started
            // above can run.
            pawn.Invoke("EndGame", 1.0, [this] { EndGame(); });
        } else {
            FinishOffline(outcome.finishedSeat, pawn);
        }
    }
}

}  // namespace korvallo
