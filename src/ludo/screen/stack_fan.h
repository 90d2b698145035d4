#pragma once
// Pawns sharing a square spread out around its centre, a little smaller, so each one shows,
// and a badge on the square counts them. Only the pawns' pictures move: the pawns stay where
// the moves put them, which is what taps, the rules and scripts go by.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "ludo/rules/board.h"
#include "platform/component.h"
#include "platform/geometry.h"

namespace korvallo {

class Node;
class OfflineGameController;
namespace ludo {
struct RulesState;
}
class PawnController;
class Text;
class TweenRunner;

class StackFan : public Component {
  public:
    // Where pawn `i` of `count` sharing a square stands, from the square's centre.
    static Vec2 FanOffset(int i, int count);
    static constexpr float kSharedScale = 0.78f;

    // Each badge has a Text child "Count".
    StackFan(OfflineGameController& controller, const std::vector<Node*>& badges);
    const char* TypeName() const override { return "StackFan"; }

  protected:
    void Update(float deltaTime) override;

  private:
    struct Resting {
        int square = 0;
        int pawn = 0;  // its index, which keeps the seat-then-position order in a square
        Vec2 at{};
        friend bool operator==(const Resting&, const Resting&) = default;
    };
    struct Badge {
        Node* node;
        Text* count;
    };
    void Place();
    // Whether pawn `index` rests on its square (and where), as the board shows it now.
    bool Rests(int index, PawnController& pawn, const ludo::RulesState& state, Resting& out);
    // The picture of pawn `index`, found again only when the pawn is another node.
    Node* Body(int index, PawnController& pawn);
    // Whether pawn `index` (its node known through Body) is on its way somewhere.
    bool Walking(int index);

    OfflineGameController& controller_;
    std::vector<Badge> badges_;
    std::array<Node*, ludo::kPawnCount> pawnNodes_{};
    std::array<Node*, ludo::kPawnCount> bodies_{};
    std::array<const TweenRunner*, ludo::kPawnCount> runners_{};
    // The resting pawns as last placed (unused entries stay zero).
    std::array<Resting, ludo::kPawnCount> last_{};
    size_t lastCount_ = 0;
    bool placed_ = false;
    // Each pawn as last looked at, and the controller's versions it was looked at by.
    std::array<bool, ludo::kPawnCount> rests_{};
    std::array<bool, ludo::kPawnCount> walking_{};  // near its square, but on its way
    std::array<Resting, ludo::kPawnCount> restingAt_{};
    std::array<std::uint64_t, ludo::kPawnCount> seenPawns_{};
    std::uint64_t seenBoard_ = 0;
};

// The badges drawn over the pawns of `board` and the fan that places them.
void BuildStackFan(Node& board, OfflineGameController& controller);

}  // namespace korvallo
