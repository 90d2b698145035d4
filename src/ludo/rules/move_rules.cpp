/*
 * Works out what a roll allows, carries out a chosen move and hands on the turn. EvaluateRoll
 * counts sixes, lets Evaluate build the options and gives them the state's new stamp; MakeMove
 * accepts them only while that stamp is current, so one evaluation yields one move at most.
 * MarksFor and LegalMoves run the same Evaluate without counting or stamping. MakeMove reports
 * that the turn should pass but leaves the call to PassTurn to its caller.
 */
#include "ludo/rules/move_rules.h"

#include <bit>
#include <cstring>

#include "ludo/rules/turn_order.h"

namespace korvallo::ludo {
namespace {

// Evaluate reads a const state, so it hands the counter reset back as a flag; EvaluateRoll acts on
// it and MarksFor ignores it.
struct Evaluation {
    RollOptions options;
    bool resetsCounter = false;  // a non-six roll that reached the counter's reset
};

// One bit per pawn position: move generation runs on every roll of every playout, and
// masks keep its branches few and predictable.
constexpr unsigned kAllPawns = (1u << kPawnsPerSeat) - 1;

void Unpack(unsigned mask, std::array<bool, kPawnsPerSeat>& flags) {
    static_assert(sizeof(bool) == 1 && kPawnsPerSeat == 4);
    // Moves bit i to the lowest bit of byte i: mask 0b0101 becomes 0x00010001, which little-endian
    // storage lays out as true, false, true, false.
    const std::uint32_t bytes =
        (mask & 1u) | (mask & 2u) << 7 | (mask & 4u) << 14 | (mask & 8u) << 21;
    std::memcpy(flags.data(), &bytes, sizeof bytes);
}

Evaluation Evaluate(const RulesState& state, int seat, int roll, bool thirdSix) {
    Evaluation result;
    RollOptions& options = result.options;
    options.seat = seat;
    options.roll = roll;
    unsigned inYard = 0;
    unsigned fits = 0;
    for (int i = 0; i < kPawnsPerSeat; ++i) {
        const int pawn = PawnIndexNum(seat, i);
        inYard |= (state.pawns[pawn].ishome ? 1u : 0u) << i;
        // From index 52 a roll of 4 reaches 56 and fits, while a 5 does not. A pawn already at 56
        // fits no roll.
        fits |= (ReturnPathIndex(state, pawn, roll) <= kHomeIndex ? 1u : 0u) << i;
    }
    // offpawnifcantmove: a pawn beyond reach loses its mark; every other pawn may move.
    unsigned marked = 0;
    unsigned canmove = 0;
    if (roll == 6) {
        options.thirdSix = thirdSix;
        options.passesTurn = thirdSix || fits == 0;
        // On a third six the empty marks keep every pawn from being movable, although canmove is
        // still filled in.
        marked = thirdSix ? 0 : fits;
        canmove = fits;
        options.handsOver = true;
    } else {
        const unsigned out = ~inYard & kAllPawns;
        const unsigned movableOut = out & fits;
        marked = out;
        if (inYard == kAllPawns) {
            options.passesTurn = true;
            // Seat 1 goes on through the remaining steps; the other seats stop here and
            // keep their counter and flags.
            if (seat != 1) {
                // All marks are still false here and resetsCounter is unset.
                return result;
            }
        }
        if (fits != kAllPawns && movableOut == 0) {
            // No pawn outside the yard can make the roll. Returning here also skips the counter
            // reset and handsOver.
            options.passesTurn = true;
            Unpack(out & fits, options.marked);
            Unpack(fits, options.canmove);
            return result;
        }
        // A lone move: the only pawn out of the yard, and it can make the roll.
        if (movableOut != 0 && out == movableOut && (out & (out - 1)) == 0) {
            // out & (out - 1) is zero for a single bit: 0b0100 gives position 2, while 0b0110
            // leaves 0b0100 and is no lone move. A pawn that has reached home counts as out but
            // never fits, so it rules the lone move out.
            options.lonePawn = std::countr_zero(out);
        }
        result.resetsCounter = true;
        marked &= fits;
        canmove = fits;
        options.handsOver = true;
    }
    // A tap moves a marked pawn that is out of the yard with canmove, or in it with a six.
    const unsigned movable =
        marked & ((inYard & (roll == 6 ? kAllPawns : 0)) | (~inYard & canmove));
    Unpack(marked, options.marked);
    Unpack(canmove, options.canmove);
    Unpack(movable, options.movable);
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
    // Looks one six ahead without storing it: a counter of 2 and a roll of 6 make the third six.
    const bool thirdSix = roll == 6 && SixesCounter(state, seat) + 1 >= 3;
    return Evaluate(state, seat, roll, thirdSix).options;
}

RollOptions EvaluateRoll(RulesState& state, int roll) {
    const int seat = state.PlayerTurnNum;
    // Refused input keeps stamp 0 in the options and leaves the state's stamp alone.
    if (!IsRoll(roll) || IsMatchOver(state) || !IsSeat(seat)) {
        RollOptions none;
        none.seat = seat;
        none.roll = roll;
        return none;
    }
    std::int32_t& counter = SixesCounter(state, seat);
    bool thirdSix = false;
    if (roll == 6) {
        ++counter;
        if (counter >= 3) {
            thirdSix = true;
            // Restarted before Evaluate runs, which learns of the third six through its argument.
            counter = 0;
        }
    }
    Evaluation result = Evaluate(state, seat, roll, thirdSix);
    if (result.resetsCounter) {
        counter = 0;
    }
    // Counts up even when nothing can move, so options from an earlier roll go stale.
    ++state.stamp;
    result.options.stamp = state.stamp;
    return result.options;
}

// The seat need not be the one on turn. A third six gives an empty list.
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
    // Every refusal, here and below, returns before the state is touched, with moved still false.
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
        // Read before the mover is registered, or it would count itself.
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
        // A reference, so its pawn count follows the captures and registrations below.
        SquareState& arrival = state.squares[target];
        result.fromIndex = from;
        result.toIndex = to;
        result.fromSquare = source;
        result.toSquare = target;
        for (int index = from; index <= to; ++index) {
            // From index 10 with a 3 this lists indexes 10 to 13; the longest path, for a six,
            // fills all seven places.
            result.path.Push(SquareAt(seat, index));
        }
        result.pawnsBefore = arrival.pawnsOnIt;
        mover.TotalStepsCount = to;
        if (IsEndPoint(target)) {
            result.reachedHome = true;
            mover.Winner = true;
        }
        // Two or more pawns on the square block the capture, whatever their colour.
        if (!IsProtected(target) && arrival.pawnsOnIt == 1 &&
            arrival.PawnColor[0] != TagOfSeat(seat)) {
            // Taken before the victim is unregistered, while the square still lists it.
            const int victim = arrival.PawnIndexes[0];
            result.victim = victim;
            result.victimSteps = state.pawns[victim].TotalStepsCount;
            UnregisterFromSquare(state, target, victim);
            state.pawns[victim].ishome = true;
            ResetSixes(state);
        }
        RegisterOnSquare(state, target, pawn);
        UnregisterFromSquare(state, source, pawn);
        const bool seatDone = arrival.pawnsOnIt == kPawnsPerSeat ||
                              (state.mode == RuleMode::kQuick && arrival.pawnsOnIt == 1);
        // The count alone proves nothing on an ordinary square, where four pawns may stack or, in
        // quick mode, one may stand, so the mover must also have reached home.
        if (result.reachedHome && seatDone) {
            state.winner = seat;
            result.finishedSeat = seat;
        }
    }
    result.moved = true;
    result.seat = seat;
    result.position = position;
    result.pawn = pawn;
    // A winning move also counts as an extra roll, so it starts no pass.
    result.extraRoll = roll == 6 || result.victim != kNoPawn || result.reachedHome;
    result.passesTurn = !result.extraRoll;
    ++state.stamp;
    return result;
}

// The sixes counters carry over a pass. The new stamp makes options from the previous turn
// unusable.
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

// The stamp stays as it is, so a roll already shown can still be moved after a countdown reset.
void ResetSixes(RulesState& state) {
    state.MytempSixes = 0;
    state.OthertempSixes = 0;
}

}  // namespace korvallo::ludo
