#include "ludo/match/offline_game_controller.h"

#include <array>
#include <string_view>

#include "core/player_name.h"

#include "core/opponent_roster.h"
#include "core/player_picture.h"
#include "core/sound/audio_manager.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "ludo/match/path_object.h"
#include "ludo/match/pawn_controller.h"
#include "ludo/match/setup_values.h"
#include "ludo/rules/timing_rules.h"
#include "ludo/rules/turn_order.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"

namespace korvallo {

namespace {

void SetShown(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

}  // namespace

GameContext& OfflineGameController::Context() const {
    return ads_.Get(GetApp()).Context();
}

bool OfflineGameController::Vibrates() const {
    return Store().GetInt(keys_.vibration, 1) == 1;
}

const std::array<PawnController*, 4>& OfflineGameController::PawnsOf(int seat) const {
    static constexpr std::array<PawnController*, 4> kNone{};
    return ludo::IsSeat(seat) ? views_.pawns[seat - 1] : kNone;
}

PawnController* OfflineGameController::PawnAt(int seat, int position) const {
    if (!ludo::IsSeat(seat) || !ludo::IsPosition(position)) {
        return nullptr;
    }
    return PawnsOf(seat)[position];
}

PathObject* OfflineGameController::SquareObject(int squareId) const {
    if (squareId < 0 || squareId >= static_cast<int>(squares_.size())) {
        return nullptr;
    }
    return squares_[squareId];
}

void OfflineGameController::SetSquareObjects(std::vector<PathObject*> squares) {
    squares_ = std::move(squares);
    for (PathObject* square : squares_) {
        if (square != nullptr) {
            square->rules = &state_;
        }
    }
    BoardChanged();
}

void OfflineGameController::ShowOn(MatchViews views) {
    views_ = views;
    markedPawns_ = 0xFFFF;  // other pawns, whose marks it has not seen
    BoardChanged();
}

const OfflineGameController::Persona* OfflineGameController::PersonaOf(int botSelectedNum) {
    static constexpr std::array<Persona, 3> kPersonas{{
        {"Rocky", "Avatars/1"},
        {"Luna", "Avatars/5"},
        {"Maximus", "Avatars/9"},
    }};
    if (botSelectedNum < 1 || botSelectedNum > static_cast<int>(kPersonas.size())) {
        return nullptr;
    }
    return &kPersonas[botSelectedNum - 1];
}

std::string OfflineGameController::PlayerPicture() const {
    return PlayerPictureSprite(GetApp());
}

void OfflineGameController::Start() {
    SettingsStore& store = Store();
    GameContext& context = Context();
    // A match opened without the menu's delayed reset (a restart, a direct start) must not
    // inherit the last match's end, and game time runs again.
    context.GameFinished = false;
    TurnChanged();
    Clock().SetTimeScale(1.0f);
    // Every dice starts covered and not tappable; arming uncovers the seat on turn.
    for (int seat = 1; seat <= 4; ++seat) {
        SetDiceTappable(seat, false);
        SetOverlay(seat, true);
    }
    // 1. The menu banner learns that a match was opened.
    Process().Get<MenuBannerValues>().gameplayOpen = true;
    // 2. The paid re-roll is offered only in remote matches with the switch on.
    const bool remote = context.isbot && context.isOnlinneMode;
    const bool reroll = remote && store.GetInt(keys::kUndoButton, 1) == 1;
    const RerollView& rerollView = views_.reroll;
    SetShown(rerollView.gemCounter, reroll);
    if (rerollView.button != nullptr) {
        rerollView.button->GetNode().SetActive(reroll);
        rerollView.button->SetInteractable(false);
    }
    SetShown(rerollView.window, false);
    rerollCounter_ = -3;
    ShowRerollPrice();
    // 3.
    store.SetInt(keys::kCurrentFeaturePanel, 1);
    if (views_.sound == nullptr) {
        views_.sound = FindAudioManager(GetApp());
    }
    // 4.
    if (Text* name = views_.seats[0].name) {
        name->SetText(ShownPlayerName(store));
    }
    // 5. The remote opponent's dice skin.
    opponentSkin_ = Rand().Range(1, kRemoteDiceSkins + 1);
    RecordHeadChanged();
    // The record names the remote opponent, whom the store keeps.
    opponentWatch_ = store.Watch(keys::kOnlinePlayerNum, [this] { RecordHeadChanged(); });
    // A fresh seed before the seats are drawn, so its commitment shows before the first roll;
    // a match cut off by a kill keeps its own.
    toResume_ = std::move(Process().Get<LudoResumeRequest>().match);
    Process().Get<LudoResumeRequest>().match.reset();
    toReplay_ = std::move(Process().Get<LudoReplayRequest>().match);
    Process().Get<LudoReplayRequest>().match.reset();
    if (!toResume_ && !toReplay_) {
        DrawDiceSeed();
    }
    // 6.
    playerSelector();
    SetDices();
    // 7-9. Names and pictures by kind of match; the opponent of a two-sided match sits at 3.
    const SeatView& opponent = views_.seats[2];
    const bool remoteMatch = IsRemoteMatch();
    if (IsPassAndPlay()) {
        for (const SeatView* seat : {&views_.seats[1], &views_.seats[2]}) {
            for (Component* part :
                 {static_cast<Component*>(seat->avatar), static_cast<Component*>(seat->name)}) {
                if (part != nullptr) {
                    // Seats across the table read their labels the right way up.
                    part->GetNode().SetRotation(180.0f);
                }
            }
        }
    } else if (IsComputerMatch()) {
        if (const Persona* persona = PersonaOf(context.botSelectedNum)) {
            if (opponent.avatar != nullptr) {
                opponent.avatar->SetSprite(persona->picture);
            }
            if (opponent.name != nullptr) {
                opponent.name->SetText(persona->name);
            }
        }
    } else if (remoteMatch) {
        const int n = store.GetInt(keys::kOnlinePlayerNum, 0);
        if (opponent.avatar != nullptr) {
            opponent.avatar->SetSpriteIfPresent(OpponentPicture(n));
        }
        const auto& names = OpponentRosterNames();
        if (opponent.name != nullptr && n >= 0 && n < static_cast<int>(names.size())) {
            opponent.name->SetText(names[n]);
        }
    }
    for (Node* button : {views_.chat.chat, views_.chat.emoji, views_.chat.sticker}) {
        SetShown(button, remoteMatch);
    }
}

void OfflineGameController::playerSelector() {
    const GameContext& context = Context();
    const int sides = context.playercount;
    kind_ = ludo::MatchKindFrom(sides, context.isbot, context.isOnlinneMode);
    if (toReplay_) {
        const SavedMatch replay = std::move(*toReplay_);
        toReplay_.reset();
        if (StartReplay(replay)) {
            return;
        }
        GetLog().Write("The replay could not be played");
        DrawDiceSeed();
    }
    if (toResume_) {
        const SavedMatch saved = std::move(*toResume_);
        toResume_.reset();
        if (ContinueSaved(saved)) {
            return;
        }
        // A record the rules cannot follow: a new match instead, and the record is gone.
        GetLog().Write("The saved match could not be continued");
        DrawDiceSeed();
    }
    int first = 1;
    if (IsRemoteMatch()) {
        first = Rand().Range(0, 2) == 0 ? 1 : 3;
    }
    // The quick rule ends a remote match at the first pawn home; its opening layout (two
    // pawns out) is skipped when the pass-and-play colour choice dresses the match.
    const bool quick = IsRemoteMatch() && Process().Get<OnlineModeSelection>().mode == Mode::Quick;
    const bool quickLayout = quick && Store().GetInt(keys::kOfflinePinSelection, 0) != 1;
    auto made = ludo::MakeStartState(
        sides, quick ? ludo::RuleMode::kQuick : ludo::RuleMode::kClassic, first,
        quickLayout ? ludo::StartLayout::kTwoPawnsOut : ludo::StartLayout::kAllInYard);
    if (!made) {
        // An unknown number of sides: the screen shows, no seat is ever armed.
        made = ludo::MakeStartState(2, ludo::RuleMode::kClassic, 1);
        state_ = *made;
        state_.TotalPlayers = sides;
        BoardChanged();
        GetLog().Write("No seat armed: " + std::to_string(sides) + " sides");
        return;
    }
    state_ = *made;
    startState_ = state_;
    BoardChanged();
    // Kept from the opening position: a kill before the first roll leaves a match to continue
    // (and a remote bet on it), not a stake lost with nothing to show for it.
    SaveProgress();
    // The quick layout puts two pawns of each side on their start squares.
    for (int seat = 1; seat <= ludo::kSeatCount; ++seat) {
        for (int position = 0; position < ludo::kPawnsPerSeat; ++position) {
            PawnController* pawn = PawnAt(seat, position);
            if (pawn != nullptr && !pawn->ishome()) {
                pawn->canmove = true;
                pawn->PlaceAt(SquarePosition(ludo::SquareAt(seat, 0)) +
                              Vec2{ludo::StackOffset(position), 0.0f});
            }
        }
    }
    startGame();
}

void OfflineGameController::SetDiceTappable(int seat, bool tappable) {
    if (Button* button = views_.seats[seat - 1].diceButton) {
        button->SetInteractable(tappable);
    }
}

void OfflineGameController::SetOverlay(int seat, bool shown) {
    SetShown(views_.seats[seat - 1].overlay, shown);
}

void OfflineGameController::SetTurnIndicator(int seat, bool shown) {
    SetShown(views_.seats[seat - 1].turnIndicator, shown);
}

void OfflineGameController::ShowSeats() {
    // Every arming shows the seats, and only this shows or hides them: once shown for the
    // position's sides they stay as they are until another position comes.
    if (seatsShownFor_ == TotalPlayers) {
        return;
    }
    seatsShownFor_ = TotalPlayers;
    auto showSeat = [this](int seat, bool shown) {
        SetShown(views_.seats[seat - 1].panel, shown);
        SetShown(views_.seats[seat - 1].profileButton, shown);
        for (PawnController* pawn : PawnsOf(seat)) {
            if (pawn != nullptr) {
                pawn->GetNode().SetActive(shown);
            }
        }
    };
    showSeat(1, true);
    showSeat(3, true);
    showSeat(2, TotalPlayers == 3 || TotalPlayers == 4);
    showSeat(4, TotalPlayers == 4);
}

void OfflineGameController::ResetTimers() {
    for (const SeatView& seat : views_.seats) {
        if (seat.ring != nullptr) {
            seat.ring->GetNode().SetActive(false);
            seat.ring->SetFillAmount(1.0f);
        }
    }
}

bool OfflineGameController::DemoPlays(int seat) const {
    return Process().Get<DemoAutoplay>().enabled && (IsPassAndPlay() || seat == 1);
}

void OfflineGameController::ScheduleDemoRoll(int seat) {
    if (!DemoPlays(seat)) {
        return;
    }
    Invoke("DemoRoll", Process().Get<DemoAutoplay>().rollWait, [this, seat] {
        const Button* button = views_.seats[seat - 1].diceButton;
        if (OnTurn(seat) && button != nullptr && button->Interactable() &&
            !Context().GameFinished) {
            RollDice(seat - 1);
        }
    });
}

void OfflineGameController::startGame() {
    if (Context().GameFinished) {
        return;
    }
    if (!kind_ || !ludo::IsSides(TotalPlayers)) {
        return;
    }
    ShowSeats();
    const int s = PlayerTurnNum;
    auto previous = ludo::PreviousSeat(TotalPlayers, s);
    if (!previous) {
        return;
    }
    const int p = *previous;
    if (IsPassAndPlay()) {
        if (views_.sound != nullptr) {
            views_.sound->TurnChange();
        }
        SetDiceTappable(s, true);
        SetDiceTappable(p, false);
        SetOverlay(s, false);
        SetOverlay(p, true);
        SetTurnIndicator(s, true);
        SetTurnIndicator(p, false);
        if ((s == 1 || s == 2) && Vibrates()) {
            GetVibration().Vibrate(VibrationPattern::kPop);
        }
        if (TotalPlayers >= 3) {
            static constexpr std::array<std::string_view, 5> kStarted = {
                "", "Player 1 started", "Player 2 started", "Player 3 started", "Player 4 started"};
            GetLog().Write(kStarted[static_cast<std::size_t>(s)]);
        }
        ScheduleDemoRoll(s);
        return;
    }
    if (s == 1) {
        if (views_.sound != nullptr) {
            views_.sound->TurnChange();
        }
        SetDiceTappable(1, true);
        SetDiceTappable(3, false);
        if (Vibrates()) {
            GetVibration().Vibrate(VibrationPattern::kPop);
        }
        SetOverlay(1, false);
        SetOverlay(3, true);
        SetTurnIndicator(1, true);
        SetTurnIndicator(3, false);
        ScheduleDemoRoll(1);
        if (IsRemoteMatch()) {
            if (autoplay_) {
                Invoke("MyAutoPlayOnline", ludo::kAutoplayDelay, [this] { MyAutoPlayOnline(); });
                return;
            }
            ResetTimers();
            if (Image* ring = views_.seats[0].ring) {
                ring->GetNode().SetActive(true);
            }
            StartTask(StartTimer(), "StartTimer");
        }
        return;
    }
    if (s == 3) {
        if (views_.sound != nullptr) {
            views_.sound->TurnChange();
        }
        SetDiceTappable(1, false);
        SetDiceTappable(3, false);
        SetOverlay(1, true);
        SetOverlay(3, false);
        SetTurnIndicator(1, false);
        if (IsComputerMatch()) {
            StartTask(BotDiceRoll(2), "BotDiceRoll");
        } else if (IsRemoteMatch()) {
            ResetTimers();
            if (Image* ring = views_.seats[2].ring) {
                ring->GetNode().SetActive(true);
            }
            StartTask(StartTimer(), "StartTimer");
            StartTask(OnlinePlayerDiceRoll(2), "OnlinePlayerDiceRoll");
        }
    }
}

void OfflineGameController::StartTurnPass(Component& owner) {
    owner.StartTask(changeTurnDelay(), "changeTurnDelay");
}

Task OfflineGameController::changeTurnDelay() {
    co_await Wait(ludo::kTurnPassDelay);
    // The rules hand the turn on; after the finish they refuse, and the seat that finished
    // keeps it, so nothing plays after the end.
    if (!ludo::PassTurn(state_)) {
        co_return;
    }
    TurnChanged();
    Record({ludo::StepKind::kPass, 0});
    ChangePawnSortOrder();
    startGame();
}

void OfflineGameController::ChangePawnSortOrder() {
    // The seat on turn draws above the others: its pawns go last among their siblings.
    for (PawnController* pawn : PawnsOf(PlayerTurnNum)) {
        if (pawn != nullptr) {
            GetApp().MoveToLastSibling(*pawn->GetNode().Parent());
            break;
        }
    }
}

void OfflineGameController::ScheduleActivateDice(Component& owner) {
    const int seat = PlayerTurnNum;
    const int roll = rollCount_;
    owner.Invoke("ActivateDice", ludo::kActivateDiceDelay, [this, seat, roll] {
        // Only for the seat that moved, and only if it has not rolled again meanwhile.
        if (OnTurn(seat) && rollCount_ == roll) {
            ActivateDice();
        }
    });
}

void OfflineGameController::ActivateDice() {
    const int val = Store().GetInt(keys_.heldDice, 0);
    if (val >= 0 && val < 4) {
        SetDiceTappable(val + 1, true);
        ScheduleDemoRoll(val + 1);
    }
}

void OfflineGameController::LoadPosition(const ludo::RulesState& state) {
    state_ = state;
    startState_ = state;
    BoardChanged();
    steps_.clear();
    PlacePawns();
}

void OfflineGameController::PlacePawns() {
    for (int seat = 1; seat <= ludo::kSeatCount; ++seat) {
        for (int position = 0; position < ludo::kPawnsPerSeat; ++position) {
            PawnController* pawn = PawnAt(seat, position);
            if (pawn == nullptr) {
                continue;
            }
            const int square = ludo::SquareOfPawn(state_, ludo::PawnIndexNum(seat, position));
            if (square == ludo::kNoSquare) {
                pawn->PlaceAt(pawn->initialposition);
                continue;
            }
            const ludo::SquareState& ss = state_.squares[square];
            int order = 0;
            for (int i = 0; i < ss.pawnsOnIt; ++i) {
                if (ss.PawnIndexes[i] == ludo::PawnIndexNum(seat, position)) {
                    order = i;
                }
            }
            pawn->PlaceAt(SquarePosition(square) + Vec2{ludo::StackOffset(order), 0.0f});
        }
    }
    BoardChanged();  // also for pawns that have not started, which do not yet tell it
}

}  // namespace korvallo
