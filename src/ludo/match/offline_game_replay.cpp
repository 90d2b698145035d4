// Playing a finished match back from its record: the seed's rolls on the dice, the recorded
// moves on the board, the same finish at the end, and nothing paid, counted or saved.
#include "core/sound/audio_manager.h"
#include "ludo/match/offline_game_controller.h"
#include "ludo/match/pawn_controller.h"
#include "ludo/rules/fair_dice.h"
#include "ludo/rules/state_text_rules.h"
#include "ludo/rules/timing_rules.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/text.h"

namespace korvallo {

namespace {
// Plays a recorded match back on the normal board. StartReplay checks the record, loads its seed
// and start state and starts PlayReplay, which takes the steps one by one and ends in
// FinishReplay. The log holds roll numbers, not faces, so each face is derived again from the
// seed. Steps depend on earlier ones: a draw sets the face, an evaluation turns it into options_,
// and a move uses those options.
constexpr double kReplayMoveSeconds = 0.45;
constexpr double kReplayPassSeconds = 0.3;
}  // namespace

bool OfflineGameController::StartReplay(const SavedMatch& replay) {
    const auto seed = ludo::NormalizeSeed(replay.seed);
    const auto start = ludo::Parse(replay.start);
    const auto steps = ludo::ParseSteps(replay.steps);
    // The whole record is run through the rules before any member is changed. A broken seed, start
    // or step list, or a different player count, thus returns false and leaves the controller as
    // it was.
    if (!seed || !start || !steps || start->TotalPlayers != Context().playercount ||
        !ludo::Replay(*start, *seed, *steps)) {
        return false;
    }
    replaying_ = true;
    savedMatchEnded_ = true;  // a replay is never saved as a match in progress
    diceSeed_ = *seed;
    diceCommitment_ = ludo::Commitment(diceSeed_);
    startState_ = *start;
    state_ = *start;
    BoardChanged();
    replaySteps_ = *steps;
    steps_.clear();
    rollCount_ = 0;
    // An unknown skin number is ignored, and the opponent keeps the skin already chosen.
    if (ludo::IsRemoteDiceSkin(replay.opponentSkin)) {
        opponentSkin_ = replay.opponentSkin;
    }
    // Only stored here; PlayReplay hands it to the screen once the pawns have been placed.
    continuedPawnSet_ = replay.opponentPawns;
    SetDices();
    ShowSeats();
    if (hooks_.fairDice != nullptr) {
        hooks_.fairDice->ShowCommitment(diceCommitment_);
    }
    GetLog().Write("Replay of " + std::to_string(replaySteps_.size()) + " steps");
    StartTask(PlayReplay(), "PlayReplay");
    return true;
}

Task OfflineGameController::PlayReplay() {
    co_await NextFrame();
    PlacePawns();
    if (hooks_.screen != nullptr && IsRemoteMatch()) {
        hooks_.screen->SetOpponentPawnSet(continuedPawnSet_);
    }
    int face = 0;
    for (size_t i = 0; i < replaySteps_.size(); ++i) {
        const ludo::LogStep step = replaySteps_[i];
        // Read anew for every step, because a pass step in the log moves the turn.
        const int seat = PlayerTurnNum;
        switch (step.kind) {
            case ludo::StepKind::kDraw:
                // The roll number comes from the step instead of being counted up, so rollCount_
                // ends at the last recorded draw, and that is the count revealed with the seed.
                rollCount_ = static_cast<int>(step.value);
                face = ludo::FairRoll(diceSeed_, step.value);
                drawnRolls_.push_back(face);
                SetTurnIndicatorsFor(seat);
                StartRollAnimation(seat - 1);
                if (views_.sound != nullptr) {
                    views_.sound->DiceRoll();
                }
                co_await Wait(PacedSeconds(GetApp().Display().motion, ludo::kDiceFaceDelay));
                ShowFace(seat - 1, face);
                break;
            case ludo::StepKind::kEvaluate:
                // Called directly and not through HightlightPawn, which would also start
                // countdowns, policy moves and turn passes of its own beside the recorded ones.
                options_ = ludo::EvaluateRoll(state_, face);
                break;
            case ludo::StepKind::kMove: {
                const ludo::MoveOutcome outcome =
                    ludo::MakeMove(state_, options_, static_cast<int>(step.value));
                // The state changes at once, while the pawns are placed on their new squares after
                // the pause, so each move can be followed by eye.
                BoardChanged();
                co_await Wait(kReplayMoveSeconds);
                PlacePawns();
                if (views_.sound != nullptr) {
                    views_.sound->TokenMove();
                }
                (void)outcome;
                break;
            }
            case ludo::StepKind::kPass:
                ludo::PassTurn(state_);
                TurnChanged();
                ChangePawnSortOrder();
                co_await Wait(kReplayPassSeconds);
                break;
            case ludo::StepKind::kResetSixes:
                ludo::ResetSixes(state_);
                break;
        }
        // Added after the step has been carried out, so steps_ holds exactly the part of the match
        // played back so far.
        steps_.push_back(step);
    }
    PlacePawns();
    FinishReplay();
}

void OfflineGameController::SetTurnIndicatorsFor(int seat) {
    // Every seat is visited, so the previous seat's indicator goes off and its overlay comes back
    // in the same pass.
    for (int s = 1; s <= ludo::kSeatCount; ++s) {
        SetOverlay(s, s != seat);
        SetTurnIndicator(s, s == seat);
    }
}

// Uses the offline panel for every kind of match and calls neither FinishOffline nor EndGame,
// since those pay rewards and end the saved match.
void OfflineGameController::FinishReplay() {
    replayFinished_ = true;
    RevealDiceSeed();
    GetLog().Write("Replay finished: " + ludo::Print(state_));
    const FinishView& panel = views_.finishOffline;
    if (panel.panel != nullptr) {
        panel.panel->SetActive(true);
    }
    // The same faces as the match's own finish, whichever panel that was.
    if (ludo::IsSeat(state_.winner)) {
        ShowFaces(panel, FacesAtFinish(state_.winner));
    }
    if (panel.status != nullptr) {
        panel.status->SetText("Replay Over");
    }
}

}  // namespace korvallo
