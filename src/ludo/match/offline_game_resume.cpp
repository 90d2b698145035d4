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
    progressRecord_.Write(Store(), RecordHead(), startState_, steps_);
}

SavedMatch OfflineGameController::MatchRecord() const {
    SavedMatch saved = RecordHead();
    saved.start = ludo::Print(startState_);
    saved.steps = steps_.Text();
    return saved;
}

SavedMatch OfflineGameController::RecordHead() const {
    const GameContext& context = Context();
    SavedMatch saved;
    saved.sides = state_.TotalPlayers;
    saved.isbot = isbot;
    saved.online = isOnlinneMode;
    saved.quick = state_.mode == ludo::RuleMode::kQuick;
    saved.persona = context.botSelectedNum;
    saved.bet = context.betamount;
    saved.betMatch = context.betMatch;
    saved.opponent = Store().GetInt(keys::kOnlinePlayerNum, 0);
    saved.opponentSkin = rand;
    saved.opponentPawns = screenHooks != nullptr ? screenHooks->OpponentPawnSet() : 0;
    saved.rerollCounter = gemToDeduct;
    saved.autoplay = MyAutoPlaybool;
    saved.pinColour = static_cast<int>(Process().Get<OfflinePinSelecterValues>().PinColorVariable);
    const ColorSelectPanelValues& corners = Process().Get<ColorSelectPanelValues>();
    saved.corners = {corners.topLeft, corners.topRight, corners.bottomLeft, corners.bottomRight};
    saved.seed = diceSeed_;
    return saved;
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
    if (ludo::IsRemoteDiceSkin(saved.opponentSkin)) {
        rand = saved.opponentSkin;
    }
    gemToDeduct = saved.rerollCounter;
    continuedPawnSet_ = saved.opponentPawns;
    if (gemsToDeductText != nullptr) {
        gemsToDeductText->SetText(std::to_string(RerollPrice()));
    }
    MyAutoPlaybool = saved.autoplay && IsRemoteMatch();
    if (AutoPlayPanel != nullptr) {
        AutoPlayPanel->SetActive(MyAutoPlaybool);
    }
    SetDices();
    if (fairDiceHooks != nullptr) {
        fairDiceHooks->ShowCommitment(diceCommitment_);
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
    if (screenHooks != nullptr && IsRemoteMatch()) {
        screenHooks->SetOpponentPawnSet(continuedPawnSet_);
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
