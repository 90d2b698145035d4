#pragma once
// Runs one Snakes-and-Ladders match on a match screen: the throw handed to the rules, the pawn
// walking to its landing square, the ladder or snake slide, the hand-over of the turn, the
// computer's throws, the win and its payout. The rules live in a MatchState; this component
// does the timing, the screen and the store around them.

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/geometry.h"
#include "snakes/match_rules.h"

namespace korvallo {
class Image;
class Node;
class Text;
}  // namespace korvallo

namespace korvallo::snakes {

class Dice;
class FollowThePath;

// Headless runs and demos: the person's throws are made by the computer as well.
struct SnakesAutoplay {
    bool enabled = false;
    double wait = 0.2;
};

class GameControl : public Component {
  public:
    static constexpr double kComputerWait = 0.2;
    static constexpr int kRemoteShortestWait = 3;  // whole seconds, 3..6
    static constexpr int kRemoteLongestWait = 6;
    static constexpr float kMovingScale = 1.25f;  // times the resting scale

    // --- per screen ---
    std::string ladderAudio;
    std::string snakeAudio;
    Node* p1Emoji = nullptr;
    Node* p2Emoji = nullptr;
    Node* timer1 = nullptr;
    Node* timer2 = nullptr;
    Node* player1UI = nullptr;
    Node* player2UI = nullptr;
    Node* gameOverUI = nullptr;
    Text* winText = nullptr;
    bool onlinePlayerWin = false;
    // The result panel's winner picture (copied from the winner's panel) and the coins won.
    Image* winnerPicture = nullptr;
    std::array<Image*, kPlayers> playerPictures{};
    Node* wonCoins = nullptr;
    Text* wonCoinsText = nullptr;

    // --- shared match state ---
    FollowThePath* player1 = nullptr;
    FollowThePath* player2 = nullptr;
    Node* player1MoveUI = nullptr;
    Node* player2MoveUI = nullptr;
    Dice* dice = nullptr;
    int nofPlayers = 2;
    int diceSideThrown = 0;
    int player1StartWaypoint = 0;
    int player2StartWaypoint = 0;
    bool gameOver = false;
    Vec2 playerOrignalScale{1.0f, 1.0f};
    Vec2 playerMovingScale{kMovingScale, kMovingScale};
    int whosTurn = 1;
    bool rollAllowed = true;

    // The roll has begun: prompts and both countdowns go, no tap until the hand-over.
    void BeginRoll();
    // The dice shows `thrown`: the rules move the player on turn.
    void OnThrow(int thrown);
    // Starts the walk of the held throw for player 1 or 2 (other values do nothing).
    void MovePlayer(int playerToMove);
    // Freezes the match: no more throws, dice greyed out, prompts and countdowns hidden.
    void OnGameOver();

    const MatchState& State() const { return state_; }
    // Puts the match in a given position at once (test fixtures).
    void LoadPosition(const MatchState& state);
    // Turns played so far: every change of the player on turn, and the first turn.
    int Turns() const { return turns_; }
    bool IsComputer(int player) const;
    bool Computer() const { return computer_; }
    bool Online() const { return online_; }

    const char* TypeName() const override { return "GameControl"; }

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate(float deltaTime) override;

  private:
    Task ComputerTurn();
    FollowThePath* Pawn(int player) const;
    void CompleteMove(int player);
    void HandOver(int next);
    void Win(int player);
    std::string ResultName(int player) const;
    void ShowTurn(int player);

    MatchState state_;
    ThrowOutcome held_;
    std::array<bool, kPlayers> walking_{};
    bool computer_ = false;
    bool online_ = false;
    int betMatch_ = 0;  // the remote match's number in the bet ledger
    bool duplicate_ = false;
    int turns_ = 0;
};

}  // namespace korvallo::snakes
