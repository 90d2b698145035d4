#pragma once
// The rules' view of one match: who stands on which square, pawn progress, turn and sixes counters.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ludo/rules/board.h"

namespace korvallo::ludo {

// Classic ends when a side has all four pawns home, quick at the first pawn home (a quick
// match usually opens with two pawns per side out, see StartLayout).
enum class RuleMode : std::uint8_t { kClassic, kQuick };

// One board square without its place on screen.
struct SquareState {
    std::int32_t pawnsOnIt = 0;
    // Arrival order. Entry i of both lists is the same pawn; entries at pawnsOnIt and beyond
    // are kept zero so that equal squares compare equal.
    std::array<std::int8_t, kPawnCount> PawnIndexes{};
    std::array<ColorTag, kPawnCount> PawnColor{};

    friend bool operator==(const SquareState&, const SquareState&) = default;
};

struct PawnState {
    bool ishome = true;  // in its yard, registered on no square
    // Route index of the pawn's square. A captured pawn keeps the index it was captured on
    // while in the yard; leaving the yard sets it to 0.
    std::int32_t TotalStepsCount = 0;
    bool Winner = false;  // stands on its home square (index 56) for good

    friend bool operator==(const PawnState&, const PawnState&) = default;
};

struct RulesState {
    std::int32_t TotalPlayers = 2;
    std::int32_t PlayerTurnNum = 1;
    // Consecutive sixes: one counter for seat 1, one shared by seats 2, 3 and 4.
    std::int32_t MytempSixes = 0;
    std::int32_t OthertempSixes = 0;
    RuleMode mode = RuleMode::kClassic;
    std::int32_t winner = 0;  // the seat that finished first; 0 while the match runs
    // Bumped by every roll, move and pass, so options computed for an earlier roll can be
    // recognised as stale (a delayed move must not act on a newer roll).
    std::uint32_t stamp = 1;
    std::array<PawnState, kPawnCount> pawns{};
    std::array<SquareState, kSquareCount> squares{};

    const PawnState& Pawn(int seat, int position) const {
        return pawns[PawnIndexNum(seat, position)];
    }
    PawnState& Pawn(int seat, int position) { return pawns[PawnIndexNum(seat, position)]; }

    // Two states are the same position whatever their stamps: the stamp only orders events.
    friend bool operator==(const RulesState& a, const RulesState& b) {
        return a.TotalPlayers == b.TotalPlayers && a.PlayerTurnNum == b.PlayerTurnNum &&
               a.MytempSixes == b.MytempSixes && a.OthertempSixes == b.OthertempSixes &&
               a.mode == b.mode && a.winner == b.winner && a.pawns == b.pawns &&
               a.squares == b.squares;
    }
};

// Where the pawns stand when a match opens: all in their yards, or pawns 0 and 1 of every
// side in use registered on their start square and out of the yard.
enum class StartLayout : std::uint8_t { kAllInYard, kTwoPawnsOut };

// The opening state; nullopt when sides is not 2..4 or firstSeat is not in use. A quick
// match normally opens with two pawns out, but the layout is separate from the end rule: a
// match dressed by the pass-and-play colour choice keeps every pawn in the yard.
std::optional<RulesState> MakeStartState(int sides, RuleMode mode, int firstSeat,
                                         StartLayout layout);
inline std::optional<RulesState> MakeStartState(int sides, RuleMode mode, int firstSeat = 1) {
    return MakeStartState(
        sides, mode, firstSeat,
        mode == RuleMode::kQuick ? StartLayout::kTwoPawnsOut : StartLayout::kAllInYard);
}

// Appends the pawn to both lists of the square and counts it.
void RegisterOnSquare(RulesState& state, int square, int pawn);
// Removes the pawn's entry from both lists at the same position; false if it was not there.
bool UnregisterFromSquare(RulesState& state, int square, int pawn);

// The square a pawn stands on, kNoSquare while it is in its yard.
int SquareOfPawn(const RulesState& state, int pawn);

// Seat 1 counts its own sixes; seats 2, 3 and 4 share one counter.
inline std::int32_t& SixesCounter(RulesState& state, int seat) {
    return seat == 1 ? state.MytempSixes : state.OthertempSixes;
}
inline std::int32_t SixesCounter(const RulesState& state, int seat) {
    return seat == 1 ? state.MytempSixes : state.OthertempSixes;
}

bool SeatHasAllHome(const RulesState& state, int seat);
inline bool IsMatchOver(const RulesState& state) {
    return state.winner != 0;
}

// Empty when every invariant holds, else a description of the first one broken.
std::string CheckInvariants(const RulesState& state);

}  // namespace korvallo::ludo
