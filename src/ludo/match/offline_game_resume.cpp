// Keeping the match in the store at every rules step, and going on with one a kill cut off.
#include "core/bet_ledger.h"
#include "core/store_keys.h"
#include "ludo/match/offline_game_controller.h"
#include "ludo/match/pawn_controller.h"
#include "ludo/match/setup_values.h"
#include "ludo/rules/fair_dice.h"
#include "ludo/rules/state_text_rules.h"
#include "platform/app.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"

namespace korvallo {

void OfflineGameController::Record(ludo::LogStep step) {
    steps_.push_back(step);
    SaveProgress();
}

void OfflineGameController::SaveProgress() {
    progressPending_ = true;
    if (!progressWrite_.Watching()) {
        progressWrite_ = Store().BeforeCommit([this] { WriteProgress(); });
    }
}

void OfflineGameController::WriteProgress() {
    // Nothing to keep once the match is over: the finish pays in the frame that forgets it.
    if (!progressPending_ || savedMatchEnded_) {
        return;
    }
    progressPending_ = false;
    // Nearly every write only adds the frame's steps: the head is read again only after
    // something it is made of changed, which the match, its screen and the store tell. The
    // kind, stake and colours come from the menus, which set them before the screen opens,
    // and are read with the rest. Writer and match start from the same empty head.
    if (headStale_) {
        headStale_ = false;
        if (FillRecordHead(progressHead_)) {
            progressRecord_.SetHead(progressHead_);
        }
    }
    progressRecord_.Write(Store(), startState_, steps_);
}

SavedMatch OfflineGameController::MatchRecord() const {
    SavedMatch saved = RecordHead();
    saved.start = ludo::Print(startState_);
    saved.steps = steps_.Text();
    return saved;
}

SavedMatch OfflineGameController::RecordHead() const {
    SavedMatch saved;
    FillRecordHead(saved);
    return saved;
}

bool OfflineGameController::FillRecordHead(SavedMatch& saved) const {
    bool changed = false;
    const auto set = [&changed](auto& field, const auto& value) {
        if (!(field == value)) {
            field = value;
            changed = true;
        }
    };
    const GameContext& context = Context();
    set(saved.sides, state_.TotalPlayers);
    set(saved.isbot, IsComputerMatch() || IsRemoteMatch());
    set(saved.online, IsRemoteMatch());
    set(saved.quick, state_.mode == ludo::RuleMode::kQuick);
    set(saved.persona, context.botSelectedNum);
    set(saved.bet, context.betamount);
    set(saved.betMatch, context.betMatch);
    set(saved.opponent, Store().GetInt(keys_.opponent, 0));
    set(saved.opponentSkin, opponentSkin_);
    set(saved.opponentPawns, hooks_.screen != nullptr ? hooks_.screen->OpponentPawnSet() : 0);
    set(saved.rerollCounter, rerollCounter_);
    set(saved.autoplay, autoplay_);
    set(saved.pinColour,
        static_cast<int>(Process().Get<OfflinePinSelecterValues>().PinColorVariable));
    const ColorSelectPanelValues& corners = Process().Get<ColorSelectPanelValues>();
    set(saved.corners, std::array<int, 4>{corners.topLeft, corners.topRight, corners.bottomLeft,
                                          corners.bottomRight});
    set(saved.seed, diceSeed_);
    if (!saved.start.empty() || !saved.steps.empty()) {
        saved.start.clear();
        saved.steps.clear();
        changed = true;
    }
    return changed;
}

bool OfflineGameController::ContinueSaved(const SavedMatch& saved) {
    const auto seed = ludo::NormalizeSeed(saved.seed);
    const auto start = ludo::Parse(saved.start);
    const auto steps = ludo::ParseSteps(saved.steps);
    if (!seed || !start || !steps || start->TotalPlayers != Context().playercount) {
        return false;
    }
    const auto resume = ludo::ResumeFrom(*start, *seed, *steps);
    if (!resume) {
        return false;
    }
    resumed_ = true;
    Context().betMatch = saved.betMatch;
    diceSeed_ = *seed;
    diceCommitment_ = ludo::Commitment(diceSeed_);
    rollCount_ = static_cast<int>(resume->rollCount);
    drawnRolls_ = ludo::FairRolls(diceSeed_, resume->rollCount);
    startState_ = *start;
    steps_ = resume->steps;
    state_ = resume->state;
    BoardChanged();
    if (ludo::IsRemoteDiceSkin(saved.opponentSkin)) {
        opponentSkin_ = saved.opponentSkin;
    }
    rerollCounter_ = saved.rerollCounter;
    RecordHeadChanged();
    continuedPawnSet_ = saved.opponentPawns;
    ShowRerollPrice();
    SetAutoplay(saved.autoplay && IsRemoteMatch());
    SetDices();
    if (hooks_.fairDice != nullptr) {
        hooks_.fairDice->ShowCommitment(diceCommitment_);
    }
    SaveProgress();
    GetLog().Write("Match continued at step " + std::to_string(steps_.size()) + ": " +
                   ludo::Print(state_));
    StartTask(PlaceContinuedMatch(), "PlaceContinuedMatch");
    return true;
}

Task OfflineGameController::PlaceContinuedMatch() {
    // The pawns learn their yard spots as they start, in this same first frame.
    co_await NextFrame();
    PlacePawns();
    if (hooks_.screen != nullptr && IsRemoteMatch()) {
        hooks_.screen->SetOpponentPawnSet(continuedPawnSet_);
        RecordHeadChanged();
    }
    if (state_.winner == 0) {
        ChangePawnSortOrder();
        startGame();
        co_return;
    }
    // Killed between the last arrival and the payout: the finish comes now, once.
    if (IsRemoteMatch()) {
        EndGame();
    } else if (PawnController* pawn = PawnAt(state_.winner, 0)) {
        FinishOffline(state_.winner, *pawn);
    }
}

void OfflineGameController::EndSavedMatch() {
    if (savedMatchEnded_) {
        return;
    }
    savedMatchEnded_ = true;
    ForgetSavedMatch(Store());
    KeepReplay(Store(), MatchRecord());
}

void OfflineGameController::OnDestroy() {
    // Leaving the screen ends the match for good (a remote bet left behind stays lost); only
    // a quit, a crash or a kill keeps it to be continued.
    if (GetApp().QuitRequested()) {
        WriteProgress();  // the quit's own commit comes after this screen is gone
    } else {
        ForgetSavedMatch(Store());
        if (IsRemoteMatch() && !replaying_) {
            ForfeitBetMatch(Store(), Context().betMatch);
        }
    }
    progressWrite_.Cancel();
}

}  // namespace korvallo
