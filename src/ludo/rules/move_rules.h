#pragma once
// What a roll allows (marks, passes, a lone move), what a move does, and passing the turn.

#include <array>
#include <cstdint>

#include "ludo/rules/roll_rules.h"
#include "ludo/rules/rules_state.h"

namespace korvallo::ludo {

inline constexpr int kNoPawn = -1;

// A short list held by value, so move generation allocates nothing.
template <int Capacity>
struct FixedList {
    std::array<std::int8_t, Capacity> items{};
    std::int32_t size = 0;

    void Push(int value) { items[size++] = static_cast<std::int8_t>(value); }
    int operator[](int i) const { return items[i]; }
    bool empty() const { return size == 0; }
    const std::int8_t* begin() const { return items.data(); }
    const std::int8_t* end() const { return items.data() + size; }
    friend bool operator==(const FixedList&, const FixedList&) = default;
};

// ReturnPathIndex: the route index a pawn would reach with the roll, computed from its
// TotalStepsCount whether it is in its yard or not. A move is allowed only up to 56.
inline int ReturnPathIndex(const RulesState& state, int pawn, int roll) {
    return state.pawns[pawn].TotalStepsCount + roll;
}

// The outcome of a shown roll for the seat on turn, with its four pawns by position.
struct RollOptions {
    std::int32_t seat = 0;
    std::int32_t roll = 0;
    std::uint32_t stamp = 0;          // the state's stamp right after the roll; 0 never moves
    bool thirdSix = false;            // all marks hidden, the counter restarts and the turn passes
    bool passesTurn = false;          // a turn pass is started (at most one per roll)
    bool handsOver = false;           // the computer, remote opponent or autoplay gets to choose
    std::int32_t lonePawn = kNoPawn;  // position moved by itself 2 s later
    std::array<bool, kPawnsPerSeat> marked{};   // the highlight mark is shown
    std::array<bool, kPawnsPerSeat> canmove{};  // as offpawnifcantmove leaves it
    // A tap on the pawn moves it: marked, and either out of the yard with canmove or
    // leaving the yard with a six.
    std::array<bool, kPawnsPerSeat> movable{};

    bool AnyMovable() const { return movable[0] || movable[1] || movable[2] || movable[3]; }
};

// Marks and flags that `roll` shown now would give `seat` (a third six included), without
// counting it. The options carry stamp 0 and so never move a pawn.
RollOptions MarksFor(const RulesState& state, int seat, int roll);

// Positions (0..3) of the seat's pawns that `roll` can move, in order; empty for bad input.
FixedList<kPawnsPerSeat> LegalMoves(const RulesState& state, int seat, int roll);

// A roll shown for the seat on turn: counts sixes, decides passes and the lone move. Rolls
// outside 1..6 and rolls after the match is over change nothing and mark nothing.
RollOptions EvaluateRoll(RulesState& state, int roll);

// Squares a move steps over, start included: Path[T] .. Path[T + r], or the start square
// alone when leaving the yard.
using SquarePath = FixedList<kMaxRoll + 1>;

struct MoveOutcome {
    bool moved = false;
    bool leftYard = false;
    std::int32_t seat = 0;
    std::int32_t position = kNoPawn;  // 0..3 within the seat
    std::int32_t pawn = kNoPawn;      // PawnIndexNum of the mover
    std::int32_t fromIndex = 0;       // route indexes; fromIndex is 0 when leaving the yard
    std::int32_t toIndex = 0;
    std::int32_t fromSquare = kNoSquare;  // kNoSquare when leaving the yard
    std::int32_t toSquare = kNoSquare;
    SquarePath path;
    // Pawns already on the target when the mover arrived (the stack offset: 1, 2, 3 pawns
    // give 6, 12, 18 units), counted before any capture.
    std::int32_t pawnsBefore = 0;
    std::int32_t victim = kNoPawn;  // PawnIndexNum of the captured pawn
    std::int32_t victimSteps = 0;   // its index when captured: its way back runs from there
    bool reachedHome = false;
    bool extraRoll = false;         // a six, a capture or a home arrival: the same seat rolls again
    bool passesTurn = false;        // any other move
    std::int32_t finishedSeat = 0;  // the seat whose finish ended the match with this move
};

// MakePawnMove for the pawn at `position` of the options' seat. Does nothing unless the
// options belong to the latest roll of the seat on turn, no move has been made since, the
// pawn is movable in them, and the move stays on the route (1 <= roll <= 6, index <= 56).
MoveOutcome MakeMove(RulesState& state, const RollOptions& options, int position);

// Hands the turn to the next seat; false (and no change) when sides or seat are outside the
// turn order, or once the match is over: no seat plays after the finish.
bool PassTurn(RulesState& state);

// A capture, and a countdown that ran out, restart both counters.
void ResetSixes(RulesState& state);

}  // namespace korvallo::ludo
