/*
 * Runs a match between two pawns from the first roll to the result panel. OnThrow stores the
 * outcome of a throw in held_ and MovePlayer starts the walk; LateUpdate sees the pawn arrive, and
 * CompleteMove applies a ladder or snake, then calls Win or passes the turn through HandOver.
 * held_ carries the move across those frames, so it must not change while a pawn walks. Computer
 * turns are a delayed task that rolls the same dice. In a remote match, Win also settles the bet.
 */
#include "snakes/game_control.h"

#include "core/bet_ledger.h"
#include "core/counters.h"
#include "core/player_name.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "snakes/follow_the_path.h"
#include "snakes/player_labels.h"
#include "snakes/snakes_dice.h"
#include "snakes/sound_cue.h"

namespace korvallo::snakes {

namespace {

void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

}  // namespace

void GameControl::Awake() {
    // One live instance per match screen: a second one stands aside.
    Node* root = Scenes().ActiveRoot();
    GameControl* first =
        root != nullptr ? root->GetComponentInChildren<GameControl>(true) : nullptr;
    if (first != nullptr && first != this) {
        // Start checks this flag, so a duplicate sets up no match even if its Start still runs.
        duplicate_ = true;
        GetLog().Write("GameControl: a second instance on the screen destroys itself");
        SetEnabled(false);
    }
}

void GameControl::Start() {
    if (duplicate_) {
        return;
    }
    SettingsStore& store = Store();
    computer_ = store.GetInt(keys::kComputer, 0) == 1;
    // 0 stands for no remote match.
    online_ = store.GetInt(keys::kOnlineWin, 0) == 1;
    // The remote match this screen plays for; a screen opened again after it ended finds none.
    betMatch_ = online_ ? BetMatchIn(store, BetGame::kSnakes, BetState::kPlaying) : 0;
    if (ladderAudio.empty()) {
        ladderAudio = kLadderSound;
    }
    if (snakeAudio.empty()) {
        snakeAudio = kSnakeSound;
    }
    if (player1 != nullptr) {
        // Player 1's scale is kept for both pawns, so player 2 also returns to it after a move.
        playerOrignalScale = player1->GetNode().GetLayout().scale;
        playerMovingScale = {playerOrignalScale.x * kMovingScale,
                             playerOrignalScale.y * kMovingScale};
    }
    onlinePlayerWin = false;
    Show(p1Emoji, false);
    Show(p2Emoji, false);
    diceSideThrown = 0;
    player1StartWaypoint = 0;
    player2StartWaypoint = 0;
    gameOver = false;
    state_ = MatchState{};
    Show(gameOverUI, false);
    // Every match has two pawns: the menu always writes 2, and a screen opened any other way
    // still shows a playable board instead of an empty one.
    if (store.GetInt(keys::kActivePlayer, 2) != 2) {
        GetLog().Write("GameControl: \"ActivePlayer\" is not 2; two pawns play anyway");
    }
    Show(player1UI, true);
    Show(player2UI, true);
    for (FollowThePath* pawn : {player1, player2}) {
        if (pawn != nullptr) {
            pawn->moveAllowed = false;
            pawn->GetNode().SetActive(true);
        }
    }
    whosTurn = 1;
    rollAllowed = true;
    turns_ = 1;
    if (dice != nullptr) {
        dice->ShowReady();
    }
    ShowTurn(1);
    // Seat 1 is a computer only under autoplay, which then has to open the match itself.
    if (IsComputer(1)) {
        rollAllowed = false;
        StartTask(ComputerTurn(), "ComputerTurn");
    }
}

// Autoplay takes both seats; otherwise only seat 2 can be the computer.
bool GameControl::IsComputer(int player) const {
    if (Process().Get<SnakesAutoplay>().enabled) {
        return true;
    }
    return player == 2 && computer_;
}

FollowThePath* GameControl::Pawn(int player) const {
    return player == 1 ? player1 : player == 2 ? player2 : nullptr;
}

void GameControl::ShowTurn(int player) {
    Show(player1MoveUI, player == 1);
    Show(player2MoveUI, player == 2);
    // Both countdowns exist on every screen; only the waiting player's runs.
    Show(timer1, player == 1);
    Show(timer2, player == 2);
}

// Closes the turn display while a throw is under way. rollAllowed stays false until HandOver gives
// the turn to a person.
void GameControl::BeginRoll() {
    Show(player1MoveUI, false);
    Show(player2MoveUI, false);
    Show(timer1, false);
    Show(timer2, false);
    rollAllowed = false;
}

void GameControl::OnThrow(int thrown) {
    if (gameOver) {
        return;
    }
    diceSideThrown = thrown;
    held_ = ApplyThrow(state_, thrown);
    whosTurn = state_.whosTurn;
    // A throw that was not applied moves no pawn and does not pass the turn.
    if (!held_.applied) {
        return;
    }
    MovePlayer(held_.player);
}

void GameControl::MovePlayer(int playerToMove) {
    FollowThePath* pawn = Pawn(playerToMove);
    // held_ belongs to one player, so a call for the other one is ignored.
    if (pawn == nullptr || held_.player != playerToMove) {
        return;
    }
    // From square 96 a 5 would need square 101, so the move is unused and the pawn stays.
    if (!held_.move.used) {
        // A throw past the goal is void and the turn passes, even after a 6.
        HandOver(held_.nextTurn);
        return;
    }
    walking_[playerToMove - 1] = true;
    // The limit is set to the landing square, not the resting one: the pawn walks to the foot or
    // head first and slides from there.
    pawn->walkLimit = held_.move.landing;
    pawn->moveAllowed = true;
    pawn->GetNode().GetLayout().scale = playerMovingScale;
}

// After every pawn has walked this frame, so a pawn that has just reached its landing square
// stops there instead of taking a step towards the next one first.
void GameControl::LateUpdate(float /*deltaTime*/) {
    for (int player : {2, 1}) {
        FollowThePath* pawn = Pawn(player);
        // The walk raises waypointIndex past each square it reaches, so an index above the landing
        // square means the pawn has arrived.
        if (walking_[player - 1] && pawn != nullptr && held_.move.landing < pawn->waypointIndex) {
            CompleteMove(player);
        }
    }
}

// Finishes a walk. An opening throw of 3 walks to square 3, leaving waypointIndex at 4; the ladder
// there leads to 24, so the pawn slides and waypointIndex becomes 25.
void GameControl::CompleteMove(int player) {
    // Cleared first, because the arrival test stays true on later frames and would complete the
    // same move again.
    walking_[player - 1] = false;
    FollowThePath& pawn = *Pawn(player);
    const Move& move = held_.move;
    if (move.jump != JumpKind::kNone) {
        const bool snake = move.jump == JumpKind::kSnake;
        PlayCue(GetApp(), snake ? snakeAudio.c_str() : ladderAudio.c_str());
        if (snake) {
            Show(player == 1 ? p1Emoji : p2Emoji, true);
        }
        // The slide goes on by itself while the code below already passes the turn. Its callback
        // hides both emojis, so it need not know whose was shown.
        pawn.SlideTo(move.to, [this] {
            Show(p1Emoji, false);
            Show(p2Emoji, false);
        });
        // Without this the next walk would start from the foot or head instead of the resting
        // square.
        pawn.waypointIndex = move.to + 1;
    }
    pawn.moveAllowed = false;
    pawn.GetNode().GetLayout().scale = playerOrignalScale;
    (player == 1 ? player1StartWaypoint : player2StartWaypoint) = move.to;
    // A win returns before HandOver, so no further turn is opened.
    if (held_.winner == player) {
        Win(player);
        return;
    }
    HandOver(held_.nextTurn);
}

void GameControl::HandOver(int next) {
    if (gameOver) {
        return;
    }
    // turns_ counts changes of player; a throw that keeps the turn adds nothing.
    if (next != held_.player) {
        ++turns_;
    }
    whosTurn = next;
    ShowTurn(next);
    if (dice != nullptr) {
        dice->SetFaded(false);
    }
    if (IsComputer(next)) {
        rollAllowed = false;
        StartTask(ComputerTurn(), "ComputerTurn");
    } else {
        rollAllowed = true;
    }
}

// Waits, then rolls for the computer. The autoplay wait comes before the random remote one, and a
// local computer uses the fixed kComputerWait.
Task GameControl::ComputerTurn() {
    if (gameOver) {
        co_return;
    }
    const SnakesAutoplay& autoplay = Process().Get<SnakesAutoplay>();
    double wait = kComputerWait;
    if (autoplay.enabled) {
        wait = autoplay.wait;
    } else if (online_) {
        wait = Rand().Range(kRemoteShortestWait, kRemoteLongestWait + 1);
    }
    co_await Wait(wait);
    // Checked again because the match may have ended during the wait.
    if (!gameOver && dice != nullptr) {
        dice->RollDice();
    }
}

// Seat 1 uses the shown player name only against the computer. Other cases pass the stored seat
// name, or an empty one when unset, to SeatLabel.
std::string GameControl::ResultName(int player) const {
    const SettingsStore& store = Store();
    // The owner of the device wins under the name the rest of the game shows for them.
    if (player == 1 && computer_) {
        return ShownPlayerName(store);
    }
    return SeatLabel(store.GetString(player == 1 ? keys::kPlayerOneName : keys::kPlayerTwoName, ""),
                     player);
}

// Settles the result and shows it. Only a remote win by player 1 pays the pot; a remote win by
// player 2 forfeits the bet. player must be 1 or 2, as it indexes playerPictures.
void GameControl::Win(int player) {
    SettingsStore& store = Store();
    int won = 0;
    if (player == 1) {
        // onlinePlayerWin lets the payout be tried once per match.
        if (online_ && !onlinePlayerWin) {
            onlinePlayerWin = true;
            const int pot = ReadCount(store, keys::kTotalBetMoneySAndL);
            // The win is counted and won is set only if the payment goes through; otherwise won
            // stays 0 and the coins stay hidden below.
            if (PayBetMatch(store, betMatch_, pot, pot)) {
                AddToCount(store, keys::kGamesWon, 1);
                won = pot;
            } else {
                GetLog().Write("GameControl: no remote match is being played; nothing paid");
            }
            store.SetString(keys::kPlayerOneName, store.GetString(keys::kPlayerName, ""));
        }
        if (computer_) {
            store.SetString(keys::kPlayerOneName, store.GetString(keys::kPlayerName, ""));
        }
    }
    if (player == 2 && online_) {
        ForfeitBetMatch(store, betMatch_);
    }
    OnGameOver();
    gameOver = true;
    if (winText != nullptr) {
        winText->SetText(ResultName(player) + " Win");
    }
    if (winnerPicture != nullptr && playerPictures[player - 1] != nullptr) {
        winnerPicture->SetSprite(playerPictures[player - 1]->Sprite());
    }
    Show(wonCoins, won > 0);
    if (wonCoinsText != nullptr) {
        wonCoinsText->SetText("+" + std::to_string(won));
    }
    Show(gameOverUI, true);
    PlayCue(GetApp(), kWinSound);
}

void GameControl::OnGameOver() {
    // Ends a ComputerTurn that is still waiting, so it cannot roll after the result.
    StopAllTasks();
    rollAllowed = false;
    if (dice != nullptr) {
        dice->SetFaded(true);
    }
    Show(player1MoveUI, false);
    Show(player2MoveUI, false);
    Show(timer1, false);
    Show(timer2, false);
}

// Puts the match into a given position and opens its turn. Old walks, the held throw and waiting
// tasks are cleared first. StopAllTasks must come before HandOver, which may start a ComputerTurn
// that would otherwise be stopped at once.
void GameControl::LoadPosition(const MatchState& state) {
    state_ = state;
    whosTurn = state.whosTurn;
    player1StartWaypoint = state.squares[0];
    player2StartWaypoint = state.squares[1];
    for (int player : {1, 2}) {
        walking_[player - 1] = false;
        if (FollowThePath* pawn = Pawn(player)) {
            pawn->PlaceOn(state.SquareOf(player));
        }
    }
    held_ = ThrowOutcome{};
    StopAllTasks();
    HandOver(state.whosTurn);
}

}  // namespace korvallo::snakes
