// The turn and move countdowns of remote matches, and autoplay for an idle player.
#include "ludo/match/offline_game_controller.h"
#include "ludo/rules/timing_rules.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/image.h"

namespace korvallo {

namespace {
constexpr float kRingStep = 0.0035f;
constexpr float kTurnTickSeconds = 0.007f;
constexpr float kMoveTickSeconds = 0.014f;

// Takes one step off a ring; true when it is empty.
bool Drain(Image* ring) {
    if (ring == nullptr) {
        return false;
    }
    ring->SetFillAmount(ring->FillAmount() - kRingStep);
    // The picture clamps at 0, so the emptiness test uses the same arithmetic.
    return ring->FillAmount() <= 0.0f;
}
}  // namespace

void OfflineGameController::DisableAllTimers() {
    for (const SeatView& seat : views_.seats) {
        if (seat.ring != nullptr) {
            seat.ring->GetNode().SetActive(false);
        }
    }
}

void OfflineGameController::CountdownExpired(bool moveCountdown) {
    if (OnTurn(3) && IsRemoteMatch()) {
        // The remote opponent's roll still comes when its own wait ends.
    } else if (OnTurn(1) && IsRemoteMatch()) {
        if (moveCountdown) {
            SetAutoplay(true);
            Invoke("myautoplay", ludo::kAutoplayDelay, [this] { myautoplay(); });
        } else {
            Invoke("MyAutoPlayOnline", ludo::kAutoplayDelay, [this] { MyAutoPlayOnline(); });
        }
    } else {
        StartTurnPass(*this);
    }
    ludo::ResetSixes(state_);
    Record({ludo::StepKind::kResetSixes, 0});
}

Task OfflineGameController::StartTimer() {
    // The ring of the seat on turn, which the rules alone change.
    int ring = 0;
    for (;;) {
        if (ludo::IsSeat(PlayerTurnNum)) {
            ring = PlayerTurnNum - 1;
        }
        co_await Wait(kTurnTickSeconds);
        if (Drain(views_.seats[ring].ring)) {
            CountdownExpired(false);
            co_return;
        }
    }
}

Task OfflineGameController::StartTimerWhenPinsOn() {
    // Only the player's own move is timed.
    Image* ring = views_.seats[0].ring;
    if (ring != nullptr) {
        ring->GetNode().SetActive(true);
        ring->SetFillAmount(1.0f);
    }
    for (;;) {
        co_await Wait(kMoveTickSeconds);
        if (Drain(ring)) {
            CountdownExpired(true);
            co_return;
        }
    }
}

void OfflineGameController::SetAutoplay(bool on) {
    autoplay_ = on;
    RecordHeadChanged();
    if (Node* panel = views_.autoPlayPanel) {
        panel->SetActive(on);
    }
}

void OfflineGameController::MyAutoPlayOnline() {
    SetAutoplay(true);
    RollDice(0);
}

void OfflineGameController::DisableMyAutoPlay() {
    SetAutoplay(false);
}

void OfflineGameController::myautoplay() {
    if (!IsRemoteMatch() || !OnTurn(1) || !autoplay_) {
        return;
    }
    RunPolicy(1, true);
}

}  // namespace korvallo
