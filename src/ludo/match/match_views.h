#pragma once
// The parts of the match screen a match shows itself on. The screen's builder makes them and
// hands the whole set to the controller at once, so the controller never sees half a screen; a
// part a screen leaves out stays null and the match plays on without showing it.

#include <array>
#include <string>

namespace korvallo {

class AudioManager;
class Button;
class DiceAnimationTrigger;
class Image;
class Node;
class PawnController;
class Text;

// One seat's panel. Seat k is at index k - 1 of the set.
struct SeatView {
    Node* panel = nullptr;          // shown while the seat plays
    Node* profileButton = nullptr;  // over the seat's picture
    // Tapped to roll; holds "RollAnim", "Face" and "TurnIndicator".
    Node* dice = nullptr;
    Button* diceButton = nullptr;
    Node* diceRolling = nullptr;  // "RollAnim": the tumble, shown while the dice rolls
    DiceAnimationTrigger* diceAnimation = nullptr;
    Image* diceFace = nullptr;  // on "Face": the resting or rolled face
    Node* turnIndicator = nullptr;
    Node* overlay = nullptr;  // covers the dice while it is not the seat's to roll
    Image* ring = nullptr;    // the countdown of remote matches, around the picture
    Image* avatar = nullptr;
    Text* name = nullptr;
};

// The paid re-roll of remote matches: the gem balance beside the first seat, and the window
// that offers the re-roll for a moment after each roll.
struct RerollView {
    Node* gemCounter = nullptr;
    Node* window = nullptr;
    Button* button = nullptr;
    Image* ring = nullptr;
    Text* price = nullptr;
};

// A finish panel: who won and who did not, and the player's own result.
struct FinishView {
    Node* panel = nullptr;
    Image* winnerImage = nullptr;
    Text* winnerName = nullptr;
    Image* loserImage = nullptr;
    Text* loserName = nullptr;
    Text* status = nullptr;
};

// The chat buttons, shown in remote matches only.
struct ChatButtonViews {
    Node* chat = nullptr;
    Node* emoji = nullptr;
    Node* sticker = nullptr;
};

struct MatchViews {
    std::array<SeatView, 4> seats{};
    // Pawn `position` of seat k at [k - 1][position].
    std::array<std::array<PawnController*, 4>, 4> pawns{};
    RerollView reroll;
    FinishView finishOffline;
    FinishView finishOnline;
    // The remote panel's coin label; the offline panel shows what it holds, for every kind.
    Text* finishCoins = nullptr;
    ChatButtonViews chat;
    Node* autoPlayPanel = nullptr;  // shown while the player's turns play themselves
    AudioManager* sound = nullptr;
};

// The dice pictures of skin 1..21: the resting face and the face showing 1..6 (empty names,
// which draw nothing, outside those).
const std::string& DiceMainFace(int skin);
const std::string& DiceFace(int skin, int value);

}  // namespace korvallo
