#include "ludo/engine/computer_policy.h"

namespace korvallo::ludo {
namespace {

struct PolicyView {
    std::array<int, kPawnsPerSeat> prospective{};
    std::array<bool, kPawnsPerSeat> candidate{};
    std::array<bool, kPawnsPerSeat> inYard{};
    std::array<int, kPawnsPerSeat> target{};  // Path[TotalStepsCount + r], yard pawns too
};

PolicyView MakeView(const RulesState& state, const RollOptions& options) {
    PolicyView view;
    for (int i = 0; i < kPawnsPerSeat; ++i) {
        const int pawn = PawnIndexNum(options.seat, i);
        view.prospective[i] = ReturnPathIndex(state, pawn, options.roll);
        view.candidate[i] = view.prospective[i] <= kHomeIndex && options.canmove[i];
        view.inYard[i] = state.pawns[pawn].ishome;
        view.target[i] =
            view.candidate[i] ? SquareAt(options.seat, view.prospective[i]) : kNoSquare;
    }
    return view;
}

// The pawn whose prospective index is at least every other one's and within reach, lowest
// number first; kNoPawn when the largest index lies beyond reach.
int Farthest(const PolicyView& view) {
    for (int k = 0; k < kPawnsPerSeat; ++k) {
        if (view.prospective[k] > kHomeIndex) {
            continue;
        }
        bool largest = true;
        for (int j = 0; j < kPawnsPerSeat; ++j) {
            largest = largest && view.prospective[k] >= view.prospective[j];
        }
        if (largest) {
            return k;
        }
    }
    return kNoPawn;
}

bool Stacked(const PolicyView& view, int k) {
    if (view.prospective[k] > kHomeIndex) {
        return false;
    }
    for (int j = 0; j < kPawnsPerSeat; ++j) {
        if (j != k && view.prospective[j] == view.prospective[k]) {
            return true;
        }
    }
    return false;
}

}  // namespace

int ChoosePawn(const RulesState& state, const RollOptions& options) {
    if (!IsSeat(options.seat) || options.roll < 1 || options.roll > 6) {
        return kNoPawn;
    }
    const PolicyView view = MakeView(state, options);
    const auto moves = [&](int i) { return options.movable[i]; };
    const int r = options.roll;

    // Opening.
    if (view.inYard[0] && view.inYard[1] && view.inYard[2] && view.inYard[3]) {
        for (int i = 0; i < kPawnsPerSeat; ++i) {
            if (view.candidate[i] && moves(i)) {
                return i;
            }
        }
    }
    // Capture: a lone pawn of another tag on an unprotected target.
    for (int i = 0; i < kPawnsPerSeat; ++i) {
        if (!view.candidate[i]) {
            continue;
        }
        const SquareState& place = state.squares[view.target[i]];
        if (!IsProtected(view.target[i]) && place.pawnsOnIt == 1 &&
            place.PawnColor[0] != TagOfSeat(options.seat) && moves(i)) {
            return i;
        }
    }
    // Home.
    for (int i = 0; i < kPawnsPerSeat; ++i) {
        if (view.candidate[i] && IsEndPoint(view.target[i]) && moves(i)) {
            return i;
        }
    }
    // Leave the yard: candidates in the yard, then pawns 1, 2 and 3 in the yard.
    if (r == 6) {
        for (int i = 0; i < kPawnsPerSeat; ++i) {
            if (view.candidate[i] && view.inYard[i] && moves(i)) {
                return i;
            }
        }
        for (int i = 1; i < kPawnsPerSeat; ++i) {
            if (view.inYard[i] && moves(i)) {
                return i;
            }
        }
    }
    // Safe square.
    for (int i = 0; i < kPawnsPerSeat; ++i) {
        if (view.candidate[i] && IsProtected(view.target[i]) && moves(i)) {
            return i;
        }
    }
    // Farthest and stacked, once per candidate. All four pawns take part in the comparisons,
    // candidates or not, so the farthest may be a yard pawn that cannot move.
    const int farthest = Farthest(view);
    for (int c = 0; c < kPawnsPerSeat; ++c) {
        if (!view.candidate[c]) {
            continue;
        }
        if (farthest != kNoPawn) {
            if (moves(farthest)) {
                return farthest;
            }
        } else if (!view.inYard[c] && moves(c)) {
            return c;
        }
        for (int k = 0; k < kPawnsPerSeat; ++k) {
            if (Stacked(view, k) && moves(k)) {
                return k;
            }
        }
    }
    // Any.
    for (int i = 0; i < kPawnsPerSeat; ++i) {
        if (view.candidate[i] && options.marked[i] && moves(i)) {
            return i;
        }
    }
    return kNoPawn;
}

int ChoosePawn(const RulesState& state, int seat, int roll) {
    return ChoosePawn(state, MarksFor(state, seat, roll));
}

}  // namespace korvallo::ludo
