/*
 * Builds the opening position of a match, keeps the per-square pawn lists, and checks a whole
 * state for contradictions. A pawn's place is recorded twice: as progress in `pawns` and as an
 * entry in the list of the square it stands on. RegisterOnSquare and UnregisterFromSquare change
 * only the square lists, so code that alters ishome or TotalStepsCount has to update the lists
 * too. CheckInvariants compares the two records and reports the first mismatch it meets.
 */
#include "ludo/rules/rules_state.h"

#include "ludo/rules/turn_order.h"

namespace korvallo::ludo {

std::optional<RulesState> MakeStartState(int sides, RuleMode mode, int firstSeat,
                                         StartLayout layout) {
    if (!IsSides(sides) || !SeatInUse(sides, firstSeat)) {
        return std::nullopt;
    }
    RulesState state;
    state.TotalPlayers = sides;
    state.PlayerTurnNum = firstSeat;
    state.mode = mode;
    if (layout == StartLayout::kTwoPawnsOut) {
        for (int seat = 1; seat <= kSeatCount; ++seat) {
            if (!SeatInUse(sides, seat)) {
                continue;
            }
            // TotalStepsCount is already 0, the route index of the start square, so only the yard
            // flag and the square list need changing. Position 0 registers first and therefore
            // comes first in arrival order.
            for (int position = 0; position < 2; ++position) {
                state.Pawn(seat, position).ishome = false;
                RegisterOnSquare(state, SquareAt(seat, 0), PawnIndexNum(seat, position));
            }
        }
    }
    return state;
}

void RegisterOnSquare(RulesState& state, int square, int pawn) {
    SquareState& place = state.squares[square];
    // Sixteen pawns is every pawn of the board, so a full square cannot receive another.
    if (place.pawnsOnIt >= kPawnCount) {
        return;
    }
    // The count doubles as the next free entry: with two pawns present the newcomer goes to entry
    // 2 and the count becomes 3.
    place.PawnIndexes[place.pawnsOnIt] = static_cast<std::int8_t>(pawn);
    place.PawnColor[place.pawnsOnIt] = TagOfSeat(SeatOfPawn(pawn));
    ++place.pawnsOnIt;
}

bool UnregisterFromSquare(RulesState& state, int square, int pawn) {
    SquareState& place = state.squares[square];
    for (int entry = 0; entry < place.pawnsOnIt; ++entry) {
        if (place.PawnIndexes[entry] != pawn) {
            continue;
        }
        // Shift both lists from the same position so entry i keeps naming one pawn.
        for (int next = entry + 1; next < place.pawnsOnIt; ++next) {
            place.PawnIndexes[next - 1] = place.PawnIndexes[next];
            place.PawnColor[next - 1] = place.PawnColor[next];
        }
        --place.pawnsOnIt;
        // Removing 9 from the list 5, 9, 2 leaves 5, 2 with a count of 2, and entry 2 is cleared
        // here. Zero is also a valid pawn number, so only pawnsOnIt tells a real entry from an
        // empty one.
        place.PawnIndexes[place.pawnsOnIt] = 0;
        place.PawnColor[place.pawnsOnIt] = ColorTag{};
        return true;
    }
    return false;
}

int SquareOfPawn(const RulesState& state, int pawn) {
    const PawnState& p = state.pawns[pawn];
    // The yard flag has to be tested before the index: a pawn captured at index 12 still holds 12
    // but stands on no square.
    return p.ishome ? kNoSquare : SquareAt(SeatOfPawn(pawn), p.TotalStepsCount);
}

bool SeatHasAllHome(const RulesState& state, int seat) {
    for (int position = 0; position < kPawnsPerSeat; ++position) {
        if (!state.Pawn(seat, position).Winner) {
            return false;
        }
    }
    return true;
}

namespace {

std::string PawnName(int pawn) {
    return "pawn " + std::to_string(SeatOfPawn(pawn)) + "." + std::to_string(PositionOfPawn(pawn));
}

std::string CheckHeader(const RulesState& state) {
    if (!IsSides(state.TotalPlayers)) {
        return "sides out of range";
    }
    if (!SeatInUse(state.TotalPlayers, state.PlayerTurnNum)) {
        return "seat on turn not in use";
    }
    // A counter of 2 passes and 3 is refused, so a third six in a row must not be left standing in
    // a stored state.
    for (int counter : {state.MytempSixes, state.OthertempSixes}) {
        if (counter < 0 || counter > 2) {
            return "sixes counter out of range";
        }
    }
    if (state.winner != 0 && !SeatInUse(state.TotalPlayers, state.winner)) {
        return "winner not in use";
    }
    return {};
}

std::string CheckPawns(const RulesState& state) {
    for (int pawn = 0; pawn < kPawnCount; ++pawn) {
        const PawnState& p = state.pawns[pawn];
        const int steps = p.TotalStepsCount;
        if (steps < 0 || steps > kHomeIndex) {
            return PawnName(pawn) + " index out of route";
        }
        // Pawns of an unused seat must still be in the yard at index 0.
        if (!SeatInUse(state.TotalPlayers, SeatOfPawn(pawn)) && (!p.ishome || steps != 0)) {
            return PawnName(pawn) + " of a seat not in use has moved";
        }
        if (p.ishome && (steps > kLastRingIndex || p.Winner)) {
            return PawnName(pawn) + " in the yard with an index off the ring";
        }
        // Flag and index must agree both ways: index 56 without Winner fails, and so does Winner
        // at index 55.
        if (!p.ishome && p.Winner != (steps == kHomeIndex)) {
            return PawnName(pawn) + " Winner flag disagrees with its index";
        }
    }
    return {};
}

// Works in both directions: each listed entry must name a pawn that really stands on that square,
// and the tally in `seen` then proves that no pawn on the board is missing or listed twice.
std::string CheckSquares(const RulesState& state) {
    std::array<int, kPawnCount> seen{};
    for (int square = 0; square < kSquareCount; ++square) {
        const SquareState& place = state.squares[square];
        if (place.pawnsOnIt < 0 || place.pawnsOnIt > kPawnCount) {
            return "square " + std::to_string(square) + " count out of range";
        }
        for (int entry = 0; entry < kPawnCount; ++entry) {
            const int pawn = place.PawnIndexes[entry];
            if (entry >= place.pawnsOnIt) {
                if (pawn != 0 || place.PawnColor[entry] != ColorTag{}) {
                    return "square " + std::to_string(square) + " holds entries past its count";
                }
                continue;
            }
            // This range test comes before the value is used to index state.pawns and seen.
            if (!IsPawnIndexNum(pawn)) {
                return "square " + std::to_string(square) + " lists an unknown pawn";
            }
            if (place.PawnColor[entry] != TagOfSeat(SeatOfPawn(pawn))) {
                return "square " + std::to_string(square) + " lists are out of step";
            }
            if (SquareOfPawn(state, pawn) != square) {
                return PawnName(pawn) + " listed on square " + std::to_string(square) +
                       " it does not stand on";
            }
            ++seen[pawn];
        }
    }
    for (int pawn = 0; pawn < kPawnCount; ++pawn) {
        const int expected = state.pawns[pawn].ishome ? 0 : 1;
        if (seen[pawn] != expected) {
            return PawnName(pawn) + " listed " + std::to_string(seen[pawn]) + " times";
        }
    }
    return {};
}

bool SeatHasFinished(const RulesState& state, int seat) {
    if (state.mode == RuleMode::kClassic) {
        return SeatHasAllHome(state, seat);
    }
    for (int position = 0; position < kPawnsPerSeat; ++position) {
        if (state.Pawn(seat, position).Winner) {
            return true;
        }
    }
    return false;
}

std::string CheckWinner(const RulesState& state) {
    // The match stops at the first finish, so no other seat can have finished as well.
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        // While the match runs, winner is 0 and equals no seat, so all four seats take the other
        // branch and none may have finished.
        if (seat == state.winner) {
            if (!SeatHasFinished(state, seat)) {
                return "winner has not finished";
            }
        } else if (SeatHasFinished(state, seat)) {
            return "seat " + std::to_string(seat) + " has finished but is not the winner";
        }
    }
    return {};
}

}  // namespace

std::string CheckInvariants(const RulesState& state) {
    // The order matters: CheckPawns needs a valid number of sides, and CheckSquares turns pawn
    // indexes into squares, which relies on CheckPawns having bounded them. Stopping at the first
    // problem keeps later checks off bad values.
    for (auto check : {CheckHeader, CheckPawns, CheckSquares, CheckWinner}) {
        std::string problem = check(state);
        if (!problem.empty()) {
            return problem;
        }
    }
    return {};
}

}  // namespace korvallo::ludo
