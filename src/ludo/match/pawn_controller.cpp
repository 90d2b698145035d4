#include "ludo/match/pawn_controller.h"

#include "core/sound/audio_manager.h"
#include "ludo/match/offline_game_controller.h"
#include "ludo/rules/timing_rules.h"
#include "platform/app.h"
#include "platform/motion/tween.h"
#include "platform/motion/tween_runner.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "services/ads_manager.h"

namespace korvallo {

namespace {
constexpr float kCaptureStartWait = 0.5f;
constexpr float kCaptureRunTime = 1.0f;
constexpr float kCaptureEffectTime = 2.0f;
// Closer moments than this are one: a wait ends a hair before its due time's own sum.
constexpr double kSameMoment = 1e-6;
}  // namespace

void PawnController::Start() {
    startRan_ = true;
    for (Node* n = GetNode().Parent(); n != nullptr && controller_ == nullptr; n = n->Parent()) {
        controller_ = n->GetComponentInChildren<OfflineGameController>(true);
    }
    canmove = false;
    // Every pawn of a match walks: its runner comes with it now, together with the other
    // pawns' (one change of the screen's tree), not with each pawn's first move.
    Runner();
    ads_.Get(GetApp()).Context().RewardGiven = false;
    initialposition = GetNode().Position();
    // TurnOffpawnBtnforOnline: the remote opponent's pawns are not the player's to tap.
    if (auto* button = OwnButton()) {
        button->SetInteractable(false);  // until a roll marks it
    }
    if (controller_ != nullptr) {
        // The quick layout may already have put this pawn on its start square.
        canmove = !ishome();
    }
}

bool PawnController::ishome() const {
    return controller_ == nullptr || controller_->State().Pawn(seat, position).ishome;
}

int PawnController::TotalStepsCount() const {
    return controller_ != nullptr ? controller_->State().Pawn(seat, position).TotalStepsCount : 0;
}

bool PawnController::Winner() const {
    return controller_ != nullptr && controller_->State().Pawn(seat, position).Winner;
}

int PawnController::ReturnPathIndex() const {
    return TotalStepsCount() + (controller_ != nullptr ? controller_->HeldRoll() : 0);
}

Button* PawnController::FindButton() {
    const auto& components = GetNode().Components();
    for (; button_ == nullptr && componentsSearched_ < components.size(); ++componentsSearched_) {
        button_ = dynamic_cast<Button*>(components[componentsSearched_].get());
    }
    return button_;
}

void PawnController::PlayIn(OfflineGameController& controller, Node& highlight, Node& killEffect) {
    controller_ = &controller;
    highlight_ = &highlight;
    killEffect_ = &killEffect;
}

Node* PawnController::Highlight() const {
    return highlight_ != nullptr ? highlight_ : GetNode().Find("Highlight");
}
Node* PawnController::KillEffect() const {
    return killEffect_ != nullptr ? killEffect_ : GetNode().Find("KillEffect");
}

void PawnController::SetHighlight(bool shown) {
    const int pawnIndex = ludo::PawnIndexNum(seat, position);
    if (!shown && controller_ != nullptr && !controller_->MarkMayShow(pawnIndex)) {
        return;  // taken off already, and only this puts it on again
    }
    Node* mark = Highlight();
    if (mark != nullptr) {
        mark->SetActive(shown);
    }
    // A pawn takes taps only while it may be chosen; the remote opponent's never.
    Button* button = OwnButton();
    if (button != nullptr) {
        button->SetInteractable(shown && !OpponentsPawn());
    }
    if (controller_ != nullptr) {
        // A pawn still without its mark or button is never known to be off.
        controller_->PawnMarked(pawnIndex, shown || mark == nullptr || button == nullptr);
    }
}

bool PawnController::OpponentsPawn() const {
    const GameContext& context = ads_.Get(GetApp()).Context();
    return context.isbot && context.isOnlinneMode && Pawncolor == "red";
}

bool PawnController::HighlightShown() const {
    Node* mark = Highlight();
    return mark != nullptr && mark->ActiveSelf();
}

void PawnController::MakePawnMove() {
    if (controller_ != nullptr) {
        controller_->MovePawn(*this);
    }
}

void PawnController::MakePawnMovee() {
    // The move belongs to the roll it was chosen for; a newer roll makes it void.
    const int roll = controller_ != nullptr ? controller_->RollCount() : 0;
    Invoke("MakePawnMove", ludo::kLoneMoveDelay, [this, roll] {
        if (controller_ != nullptr && controller_->RollCount() == roll) {
            MakePawnMove();
        }
    });
}

void PawnController::PlaceAt(Vec2 spot) {
    Tween::Kill(GetNode());
    GetNode().SetPosition(spot);
    Moved();
}

void PawnController::Moved() {
    if (controller_ != nullptr) {
        controller_->PawnChanged(ludo::PawnIndexNum(seat, position));
    }
}

void PawnController::Moving(TweenHandle motion) {
    // A wake rather than a call: where nothing is drawn the clock need not stop at the end.
    if (controller_ != nullptr) {
        motion.WakeOnComplete(controller_->BoardChange());
    }
    Moved();
}

MotionPace PawnController::Pace() {
    return GetApp().Display().motion;
}

TweenRunner& PawnController::Runner() {
    if (runner_ == nullptr) {
        runner_ = &TweenRunner::For(GetNode());
    }
    return *runner_;
}

void PawnController::AnimateWalk(const std::vector<Vec2>& points, int pawnsBefore, Vec2 target) {
    Runner().KillAll();
    const MotionPace pace = Pace();
    const float walk = PacedSeconds(pace, ludo::kPawnWalkTime);
    const bool shifts = pawnsBefore >= 1 && pawnsBefore <= 3;
    // One tween however the walk goes: the squares, then the step aside on a shared square.
    Route route(Runner());
    if (ReducedMotion(pace) && !points.empty()) {
        // One calm glide to where the pawn ends instead of a run around the corners.
        route.To(shifts ? target : points.back(), walk, Ease::kInOutQuad);
    } else {
        route.Along(points, walk, Ease::kLinear);
        if (shifts) {
            route.To(target, PacedSeconds(pace, ludo::kPawnStackShiftTime), Ease::kLinear);
        }
    }
    Moving(route);
    StartTask(StepSounds(static_cast<int>(points.size()) - 1, walk), "MakePawnStepsSound");
}

void PawnController::AnimateLeaveYard(Vec2 target) {
    Runner().KillAll();
    const MotionPace pace = Pace();
    Moving(Route(Runner()).To(target, PacedSeconds(pace, ludo::kPawnWalkTime),
                              ReducedMotion(pace) ? Ease::kInOutQuad : Ease::kLinear));
}

void PawnController::AnimateCapturedBack(std::vector<Vec2> wayBack) {
    if (Node* effect = KillEffect()) {
        effect->SetActive(true);
    }
    StartTask(CapturedBack(std::move(wayBack)), "Killpawnandmoveit");
}

Task PawnController::StepSounds(int count, float walkSeconds) {
    AudioManager* audio = controller_ != nullptr ? controller_->Sound() : nullptr;
    // Each step sounds at its own moment of the walk, counted from the walk's start: a frame
    // longer than a step sounds the steps it passed together instead of pushing every later
    // one back, so the steps end with the walk at any frame rate.
    const double start = Clock().GameTime();
    const double spacing = ludo::StepSoundWait(count, walkSeconds);
    for (int step = 0; step < count;) {
        const double now = Clock().GameTime();
        while (step < count && start + step * spacing <= now + kSameMoment) {
            if (audio != nullptr) {
                audio->TokenMove();
            }
            ++step;
        }
        if (step < count) {
            co_await Wait(start + step * spacing - now);
        }
    }
}

Task PawnController::CapturedBack(std::vector<Vec2> wayBack) {
    co_await Wait(kCaptureStartWait);
    Runner().KillAll();
    const MotionPace pace = Pace();
    const float run = PacedSeconds(pace, kCaptureRunTime);
    if (ReducedMotion(pace) && !wayBack.empty()) {
        // Straight back to the yard rather than the long way round the board.
        Moving(Route(Runner()).To(wayBack.back(), run, Ease::kInOutQuad));
    } else {
        Moving(Route(Runner()).Along(wayBack, run, Ease::kLinear));
    }
    co_await Wait(run + kCaptureEffectTime);
    if (Node* effect = KillEffect()) {
        effect->SetActive(false);
    }
}

}  // namespace korvallo
