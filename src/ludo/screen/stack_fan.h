#pragma once
// Pawns sharing a square spread out around its centre, a little smaller, so each one shows,
// and a badge on the square counts them. Only the pawns' pictures move: the pawns stay where
// the moves put them, which is what taps, the rules and scripts go by.

#include <array>
#include <bit>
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
    // Where a resting pawn stands: its square and its place.
    struct Resting {
        int square = 0;
        Vec2 at{};
        friend bool operator==(const Resting&, const Resting&) = default;
    };
    struct Badge {
        Node* node;
        Text* count;
        int shown = 0;  // the count its label spells, 0 before the first
    };
    // Squares, as a set of bits by id.
    class SquareSet {
      public:
        void Set(int square, bool in) {
            const std::uint64_t bit = std::uint64_t{1} << (static_cast<unsigned>(square) % 64);
            std::uint64_t& word = words_[static_cast<size_t>(square) / 64];
            word = in ? word | bit : word & ~bit;
        }
        void Clear() { words_.fill(0); }
        // Calls `visit` with each square in the set, lowest id first.
        template <typename Visit>
        void ForEach(Visit&& visit) const {
            for (size_t word = 0; word < words_.size(); ++word) {
                for (std::uint64_t bits = words_[word]; bits != 0; bits &= bits - 1) {
                    visit(static_cast<int>(word * 64) + std::countr_zero(bits));
                }
            }
        }

      private:
        std::array<std::uint64_t, (ludo::kSquareCount + 63) / 64> words_{};
    };

    void Place();
    // Looks again at pawn `index` and marks the squares its change touches; false when the
    // pawn's node is another one than before, which asks for everything to be placed again.
    bool LookAt(int index, PawnController* pawn, const ludo::RulesState& state, SquareSet& touched);
    // Spreads out the resting pawns of `square` (or sets a lone one down whole again), and
    // tells whether that changes which squares show a count or what they count.
    bool Fan(int square);
    // Hands the badges out to the stacked squares in square order and hides the rest.
    void ShowCounts();
    void ShowCount(Badge& badge, int square);
    // Whether pawn `index` rested on its square as last looked at.
    bool Rests(int index) const { return (rests_ >> index & 1U) != 0; }
    // The picture of pawn `index` back on the pawn, at its full size.
    void Whole(int index);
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
    bool placed_ = false;
    // Each pawn as last looked at (a bit by pawn index), and the controller's versions it
    // was looked at by.
    std::uint32_t rests_ = 0;
    std::uint32_t walking_ = 0;  // near its square, but on its way
    std::array<Resting, ludo::kPawnCount> restingAt_{};
    std::array<std::uint64_t, ludo::kPawnCount> seenPawns_{};
    std::uint64_t seenBoard_ = 0;
    // The resting pawns of each square (a bit by pawn index), as last looked at.
    std::array<std::uint16_t, ludo::kSquareCount> onSquare_{};
    // How many pawns rest on each square as last fanned out.
    std::array<std::uint8_t, ludo::kSquareCount> resting_{};
    SquareSet stacked_{};  // the squares of two pawns or more among them
};

// The badges drawn over the pawns of `board` and the fan that places them.
void BuildStackFan(Node& board, OfflineGameController& controller);

}  // namespace korvallo
