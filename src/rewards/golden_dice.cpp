/*
 * Runs a golden-dice roll from tap to payment. RollDice spends a die, draws the throw and starts
 * Roll, which reveals the face, moves the pawn, pays through ShowResult and ends in ClosePanel.
 * ClosePanel either raises the ready event, on which GoldenDiceUI resets pawn and label, or starts
 * the delayed return to the menu. The die count lives in the settings store, where the controller,
 * the board label and the menu badge each read it. The flags rolling_ and resultShown_ decide
 * whether ShowResult or OnDisable pays, so a throw is paid once.
 */
#include "rewards/golden_dice.h"

#include "core/counters.h"
#include "core/sound/audio_manager.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "rewards/golden_dice_rules.h"

namespace korvallo {

namespace {

constexpr const char* kNoMoves = "You dont have enough move.";
constexpr const char* kBetterLuck = "Batter Luck next Time ";

void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

int GoldenDice(const App& app) {
    return ReadCount(app.Store(), keys::kGoldenDice);
}

}  // namespace

// --- pawn ---

void GoldenPawnMover::MakePawnMove() {
    if (pawn == nullptr || steps < 0 || static_cast<size_t>(steps) >= Path.size()) {
        return;
    }
    // Ends a move still under way, so two tweens do not pull at the same pawn.
    Tween::Kill(*pawn);
    Tween::MoveTo(*pawn, Path[static_cast<size_t>(steps)], kMoveSeconds, Ease::kLinear);
    MakePawnStepsSound(steps);
}

void GoldenPawnMover::MakePawnStepsSound(int count) {
    // Also keeps StepSounds from dividing by zero.
    if (count > 0) {
        StartTask(StepSounds(count), "StepSounds");
    }
}

Task GoldenPawnMover::StepSounds(int count) {
    // Spreads the sounds over the move, the first at once: three steps sound at 0, 0.1 and 0.2
    // seconds.
    const double gap = kMoveSeconds / count;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            co_await Wait(gap);
        }
        if (audiomanager != nullptr) {
            audiomanager->TokenMove();
        }
    }
}

// --- controller ---

Node* GoldenDiceController::DiceChild(size_t index) const {
    // A missing child becomes null, which Show ignores, so callers need no check of their own.
    return Dice != nullptr && index < Dice->ChildCount() ? Dice->Child(index) : nullptr;
}

// Restores the idle look, because OnDisable leaves the rolling picture, a result card or the
// disabled button as they were.
void GoldenDiceController::OnEnable() {
    rolling_ = false;
    Show(WinPanel, false);
    Show(losePanel, false);
    if (diceButton != nullptr) {
        diceButton->SetInteractable(true);
    }
    Show(DiceChild(1), false);
    Show(DiceChild(2), true);
    Show(DiceChild(3), true);
    if (DiceMainFace1 != nullptr) {
        DiceMainFace1->SetSprite(idleFace);
    }
}

void GoldenDiceController::RollDice() {
    App& app = GetApp();
    if (rolling_) {
        return;
    }
    if (GoldenDice(app) <= 0) {
        app.GetToasts().ShowPlatform(kNoMoves, false);
        ClosePanel();
        return;
    }
    // Cancels a CloseLater still waiting from the previous roll. Without this, a die granted
    // during that second could be rolled and the panel hidden in the middle of it.
    StopAllTasks();
    rolling_ = true;
    resultShown_ = false;
    if (diceButton != nullptr) {
        diceButton->SetInteractable(false);
    }
    AddToCount(app.Store(), keys::kGoldenDice, -1);
    Show(DiceChild(2), false);
    Show(DiceChild(1), true);
    if (Node* rolling = DiceChild(1)) {
        if (auto* animator = rolling->GetComponent<Animator>()) {
            animator->Play(kRollState);
        }
    }
    Show(DiceChild(3), false);
    // The outcome is fixed here, in the same call that spends the die; Roll only reveals it. That
    // is why OnDisable can pay a roll cut off at any of its waits.
    thrown_ = app.Rand().Range(1, kGoldenSquares + 1);
    if (goldenPawnMover != nullptr) {
        goldenPawnMover->steps = thrown_;
    }
    StartTask(Roll(), "GoldenRoll");
}

// The result comes 0.45 + 0.5 + 0.5 = 1.45 seconds after the tap and stays for four more. The
// pawn's 0.3-second move fits inside the last half second before it.
Task GoldenDiceController::Roll() {
    co_await Wait(kRollSeconds);
    const int thrown = thrown_;
    Show(DiceChild(1), false);
    Show(DiceChild(2), true);
    if (DiceMainFace1 != nullptr && thrown >= 1 && thrown <= kGoldenSquares) {
        DiceMainFace1->SetSprite(DiceFaces1[static_cast<size_t>(thrown - 1)]);
    }
    co_await Wait(kFaceSeconds);
    if (goldenPawnMover != nullptr) {
        goldenPawnMover->MakePawnMove();
    }
    co_await Wait(kResultDelay);
    ShowResult(thrown);
    co_await Wait(kResultShown);
    Show(WinPanel, false);
    Show(losePanel, false);
    // Cleared before ClosePanel, since CloseLater keeps the board open for a newly granted die
    // only when no roll is running.
    rolling_ = false;
    ClosePanel();
}

void GoldenDiceController::OnDisable() {
    // Past ShowResult the coins are already in the wallet. Before it, a panel closed one second
    // into a roll of 5 still adds 8,000.
    if (rolling_ && !resultShown_) {
        // Only the wallet: the panel may be going away with its whole screen.
        AddCoins(Store(), GoldenPrizeFor(thrown_).coins);
    }
    rolling_ = false;
}

void GoldenDiceController::ShowResult(int thrown) {
    // Set before paying, so a disable caused by a callback below does not pay the same throw
    // again.
    resultShown_ = true;
    const GoldenPrize prize = GoldenPrizeFor(thrown);
    if (prize.coins > 0) {
        Show(WinPanel, true);
        if (audioManager != nullptr) {
            audioManager->WinSoundPlay();
        }
        // A bonus prize, not an earning: the lifetime counter stays as it is.
        AddCoins(Store(), prize.coins);
        if (WinText != nullptr) {
            WinText->SetText(prize.label);
        }
        if (onBalanceChanged) {
            onBalanceChanged();
        }
        return;
    }
    Show(losePanel, true);
    GetToasts().ShowPlatform(kBetterLuck, false);
}

void GoldenDiceController::ClosePanel() {
    // After a roll the button stays disabled on this path, until a die arrives during the wait or
    // the panel is enabled again.
    if (GoldenDice(GetApp()) <= 0) {
        StartTask(CloseLater(), "ClosePanel");
        return;
    }
    if (diceButton != nullptr) {
        diceButton->SetInteractable(true);
    }
    sp_->Raise();
}

Task GoldenDiceController::CloseLater() {
    co_await Wait(kCloseDelay);
    // A die granted in the meantime keeps the board open.
    if (GoldenDice(GetApp()) > 0 && !rolling_) {
        if (diceButton != nullptr) {
            diceButton->SetInteractable(true);
        }
        sp_->Raise();
        co_return;
    }
    Show(mainMenu, true);
    Show(thisPanel, false);
}

int GoldenReadyEvent::Subscribe(std::function<void()> handler) {
    // Ids start at 1 and are not reused, which lets GoldenDiceUI take 0 to mean not subscribed.
    const int id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void GoldenReadyEvent::Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

// A handler removed during the walk is still called in this round, because the copy holds it.
void GoldenReadyEvent::Raise() {
    // A handler may unsubscribe; walk a copy.
    const auto handlers = handlers_;
    for (const auto& [id, handler] : handlers) {
        handler();
    }
}

// --- count and pawn reset ---

void GoldenDiceUI::OnEnable() {
    PawnToStart();
    ShowCount();
    // The zero check prevents a second subscription. Keeping a share of the event lets OnDisable
    // unsubscribe without touching the controller.
    if (controller != nullptr && subscription_ == 0) {
        ready_ = controller->ReadyEvent();
        subscription_ = ready_->Subscribe([this] { SetPlayersAgain(); });
    }
}

void GoldenDiceUI::OnDisable() {
    if (ready_ && subscription_ != 0) {
        ready_->Unsubscribe(subscription_);
    }
    subscription_ = 0;
}

void GoldenDiceUI::Start() {
    Invoke("SetPlayers", kFirstSetupDelay, [this] { SetPlayers(); });
}

void GoldenDiceUI::ShowCount() {
    // Remembers the number on display, so Update rewrites the text only when the store differs.
    shown_ = GoldenDice(GetApp());
    if (Noticification != nullptr) {
        Noticification->SetText(std::to_string(shown_));
    }
}

void GoldenDiceUI::Update(float /*deltaTime*/) {
    if (GoldenDice(GetApp()) != shown_) {
        ShowCount();
    }
}

void GoldenDiceUI::PawnToStart() {
    if (pawnsPlayer.empty() || pawnsPlayer[0] == nullptr || mover == nullptr ||
        mover->Path.empty()) {
        return;
    }
    // A running move would otherwise carry the pawn away from the start again.
    Tween::Kill(*pawnsPlayer[0]);
    pawnsPlayer[0]->GetLayout().position = mover->Path[0];
}

void GoldenDiceUI::SetPlayers() {
    // Hides the whole list, then shows the first pawn alone, along with its second child, which is
    // the highlight in the built panel.
    for (Node* pawn : pawnsPlayer) {
        Show(pawn, false);
    }
    if (!pawnsPlayer.empty() && pawnsPlayer[0] != nullptr) {
        Show(pawnsPlayer[0], true);
        if (pawnsPlayer[0]->ChildCount() > 1) {
            Show(pawnsPlayer[0]->Child(1), true);
        }
    }
}

void GoldenDiceUI::SetPlayersAgain() {
    ShowCount();
    PawnToStart();
    SetPlayers();
}

// --- menu badge ---

void RewardGoldenDice::OnEnable() {
    Show();
}

void RewardGoldenDice::Update(float /*deltaTime*/) {
    if (GoldenDice(GetApp()) != shown_) {
        Show();
    }
}

void RewardGoldenDice::Show() {
    // Qualified because the member Show() hides the free function of the same name.
    korvallo::Show(elipse, true);
    shown_ = GoldenDice(GetApp());
    if (goldenTurnText != nullptr) {
        goldenTurnText->SetText(std::to_string(shown_));
    }
}

}  // namespace korvallo
