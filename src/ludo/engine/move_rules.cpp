/*
 * Turns a roll into the moves a seat may make, carries out the chosen one and hands on the turn.
 * EvaluateRoll counts sixes, lets Evaluate work out the marks and stamps the result; MakeMove then
 * accepts those options only while the state still carries the same stamp. A valid roll, a move
 * and a turn pass each raise the stamp, so options serve for one move at most. MarksFor and
 * LegalMoves run the same evaluation on a read-only state, leaving counters and stamp alone.
 */
#include "ludo/engine/move_rules.h"

#include "ludo/engine/turn_order.h"

namespace korvallo::ludo {
namespace {

struct Evaluation {
    RollOptions options;
    bool resetsCounter = false;  // a non-six roll that reached the counter's reset
};

// offpawnifcantmove: a pawn beyond reach loses its mark; every other pawn may move.
void ApplyReach(RollOptions& options, const std::array<bool, kPawnsPerSeat>& fits) {
    for (int i = 0; i < kPawnsPerSeat; ++i) {
        options.canmove[i] = fits[i];
        if (!fits[i]) {
            options.marked[i] = false;
        }
    }
}

Evaluation Evaluate(const RulesState& state, int seat, int roll, bool thirdSix) {
    Evaluation result;
    RollOptions& options = result.options;
    options.seat = seat;
    options.roll = roll;
    std::array<bool, kPawnsPerSeat> inYard{};
    std::array<bool, kPawnsPerSeat> fits{};
    bool allInYard = true;
    bool allBeyondReach = true;
    bool anyBeyondReach = false;
    for (int i = 0; i < kPawnsPerSeat; ++i) {
        const int pawn = PawnIndexNum(seat, i);
        inYard[i] = state.pawns[pawn].ishome;
        // A pawn on index 54 fits a roll of 2 (56) but not of 3 (57); one already on 56 fits no
        // roll.
        fits[i] = ReturnPathIndex(state, pawn, roll) <= kHomeIndex;
        allInYard = allInYard && inYard[i];
        allBeyondReach = allBeyondReach && !fits[i];
        anyBeyondReach = anyBeyondReach || !fits[i];
    }

    if (roll == 6) {
        options.marked = {true, true, true, true};
        if (thirdSix) {
            // Without marks no pawn ends up movable, since the last loop requires a mark.
            options.marked = {};
            options.thirdSix = true;
            options.passesTurn = true;
        }
        if (allBeyondReach) {
            options.passesTurn = true;
        }
        ApplyReach(options, fits);
        options.handsOver = true;
    } else {
        bool anyMovable = false;
        for (int i = 0; i < kPawnsPerSeat; ++i) {
            options.marked[i] = !inYard[i];
            anyMovable = anyMovable || (!inYard[i] && fits[i]);
        }
        if (allInYard) {
            options.passesTurn = true;
            // Seat 1 goes on through the remaining steps; the other seats stop here and
            // keep their counter and flags.
            if (seat != 1) {
                return result;
            }
        }
        // No pawn out of the yard fits the roll, so the turn passes; this return leaves the sixes
        // counter as it was.
        if (anyBeyondReach && !anyMovable) {
            options.passesTurn = true;
            ApplyReach(options, fits);
            return result;
        }
        // At most one pawn qualifies: the sole one out of the yard, if it fits. A pawn on its home
        // square also counts as out of the yard, so its presence rules out a lone pawn elsewhere.
        for (int i = 0; i < kPawnsPerSeat; ++i) {
            bool othersInYard = true;
            for (int j = 0; j < kPawnsPerSeat; ++j) {
                othersInYard = othersInYard && (j == i || inYard[j]);
            }
            if (!inYard[i] && fits[i] && othersInYard) {
                options.lonePawn = i;
            }
        }
        result.resetsCounter = true;
        ApplyReach(options, fits);
        options.handsOver = true;
    }

    for (int i = 0; i < kPawnsPerSeat; ++i) {
        // The reach test alone would let a yard pawn go on smaller rolls, so the six is asked for
        // separately.
        const bool canGo = inYard[i] ? roll == 6 : options.canmove[i];
        options.movable[i] = options.marked[i] && canGo;
    }
    return result;
}

}  // namespace

RollOptions MarksFor(const RulesState& state, int seat, int roll) {
    if (!IsSeat(seat) || !IsRoll(roll)) {
        RollOptions none;
        none.seat = seat;
        none.roll = roll;
        return none;
    }
    // The six being asked about is not counted yet, so a stored 2 makes 2 + 1 = 3, the third six.
    const bool thirdSix = roll == 6 && SixesCounter(state, seat) + 1 >= 3;
    return Evaluate(state, seat, roll, thirdSix).options;
}

RollOptions EvaluateRoll(RulesState& state, int roll) {
    const int seat = state.PlayerTurnNum;
    if (!IsRoll(roll) || IsMatchOver(state) || !IsSeat(seat)) {
        RollOptions none;
        none.seat = seat;
        none.roll = roll;
        return none;
    }
    // A reference into the state, so the changes below carry over to the next roll.
    std::int32_t& counter = SixesCounter(state, seat);
    bool thirdSix = false;
    if (roll == 6) {
        ++counter;
        if (counter >= 3) {
            thirdSix = true;
            counter = 0;
        }
    }
    Evaluation result = Evaluate(state, seat, roll, thirdSix);
    if (result.resetsCounter) {
        counter = 0;
    }
    ++state.stamp;
    result.options.stamp = state.stamp;
    return result.options;
}

FixedList<kPawnsPerSeat> LegalMoves(const RulesState& state, int seat, int roll) {
    FixedList<kPawnsPerSeat> moves;
    const RollOptions options = MarksFor(state, seat, roll);
    for (int i = 0; i < kPawnsPerSeat; ++i) {
        if (options.movable[i]) {
            moves.Push(i);
        }
    }
    return moves;
}

MoveOutcome MakeMove(RulesState& state, const RollOptions& options, int position) {
    MoveOutcome result;
    const int seat = options.seat;
    const int roll = options.roll;
    // Every refusal, here and below, comes before the first write, so a refused move leaves the
    // state as it was. Stamp 0 is refused even when the state's own stamp is 0.
    if (IsMatchOver(state) || options.stamp == 0 || options.stamp != state.stamp ||
        seat != state.PlayerTurnNum || !IsSeat(seat) || !IsPosition(position) ||
        !options.movable[position] || !IsRoll(roll)) {
        return result;
    }
    const int pawn = PawnIndexNum(seat, position);
    PawnState& mover = state.pawns[pawn];

    if (mover.ishome) {
        if (roll != 6 || mover.TotalStepsCount + roll > kHomeIndex) {
            return result;
        }
        // Leaving the yard captures nobody, whoever stands on the start square.
        const int start = SquareAt(seat, 0);
        result.leftYard = true;
        result.toSquare = start;
        result.path.Push(start);
        result.pawnsBefore = state.squares[start].pawnsOnIt;
        RegisterOnSquare(state, start, pawn);
        mover.ishome = false;
        mover.TotalStepsCount = 0;
    } else {
        const int from = mover.TotalStepsCount;
        const int to = from + roll;
        // The route ends at home: a longer move would step off it.
        if (to > kHomeIndex) {
            return result;
        }
        const int source = SquareAt(seat, from);
        const int target = SquareAt(seat, to);
        // A live reference: its count covers the earlier occupants until the mover is registered,
        // and includes the mover afterwards.
        SquareState& arrival = state.squares[target];
        result.fromIndex = from;
        result.toIndex = to;
        result.fromSquare = source;
        result.toSquare = target;
        // Both ends are included, so a roll of 6 gives seven squares.
        for (int index = from; index <= to; ++index) {
            result.path.Push(SquareAt(seat, index));
        }
        result.pawnsBefore = arrival.pawnsOnIt;
        mover.TotalStepsCount = to;
        if (IsEndPoint(target)) {
            result.reachedHome = true;
            mover.Winner = true;
        }
        // Tested before the mover is registered, while a count of 1 and slot 0 still describe the
        // pawn that was there.
        if (!IsProtected(target) && arrival.pawnsOnIt == 1 &&
            arrival.PawnColor[0] != TagOfSeat(seat)) {
            const int victim = arrival.PawnIndexes[0];
            result.victim = victim;
            result.victimSteps = state.pawns[victim].TotalStepsCount;
            UnregisterFromSquare(state, target, victim);
            // The yard flag is set but the step count is not touched here; it becomes 0 when the
            // pawn next leaves the yard.
            state.pawns[victim].ishome = true;
            ResetSixes(state);
        }
        RegisterOnSquare(state, target, pawn);
        UnregisterFromSquare(state, source, pawn);
        // Quick mode needs one pawn on the home square, otherwise all four must be there; the
        // mover is already counted.
        const bool seatDone = arrival.pawnsOnIt == kPawnsPerSeat ||
                              (state.mode == RuleMode::kQuick && arrival.pawnsOnIt == 1);
        if (result.reachedHome && seatDone) {
            state.winner = seat;
            result.finishedSeat = seat;
        }
    }
    result.moved = true;
    result.seat = seat;
    result.position = position;
    result.pawn = pawn;
    // The move itself leaves PlayerTurnNum alone; passesTurn tells the caller that the turn should
    // go on.
    result.extraRoll = roll == 6 || result.victim != kNoPawn || result.reachedHome;
    result.passesTurn = !result.extraRoll;
    ++state.stamp;
    return result;
}

// Refusals leave the seat and stamp unchanged. The sixes counters are not cleared here.
bool PassTurn(RulesState& state) {
    if (IsMatchOver(state)) {
        return false;
    }
    const auto next = NextSeat(state.TotalPlayers, state.PlayerTurnNum);
    if (!next) {
        return false;
    }
    state.PlayerTurnNum = *next;
    ++state.stamp;
    return true;
}

void ResetSixes(RulesState& state) {
    state.MytempSixes = 0;
    state.OthertempSixes = 0;
}

}  // namespace korvallo::ludo
