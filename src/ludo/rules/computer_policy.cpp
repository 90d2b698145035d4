#include "ludo/rules/computer_policy.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace korvallo::ludo {
namespace {

// One bit per pawn position. Trying the pawns of a set in order until one moves picks the
// lowest position that is in the set and movable, so each preference is one mask.
constexpr unsigned Bit(int position) {
    return 1u << position;
}

int Lowest(unsigned mask) {
    return mask == 0 ? kNoPawn : std::countr_zero(mask);
}

unsigned Pack(const std::array<bool, kPawnsPerSeat>& flags) {
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, flags.data(), sizeof bytes);
    return (bytes & 1u) | (bytes >> 7 & 2u) | (bytes >> 14 & 4u) | (bytes >> 21 & 8u);
}

struct PolicyView {
    std::array<int, kPawnsPerSeat> prospective{};
    unsigned candidate = 0;  // prospective index within reach and canmove set
    unsigned inYard = 0;
    unsigned movable = 0;        // a try on the pawn moves it
    unsigned captures = 0;       // target unprotected, holding one pawn of another tag
    unsigned reachesHome = 0;    // target is a home square
    unsigned reachesSafety = 0;  // target is protected
};

// The target square of a candidate is Path[TotalStepsCount + r], for pawns in the yard as well.
PolicyView MakeView(const RulesState& state, const RollOptions& options) {
    PolicyView view;
    const unsigned canmove = Pack(options.canmove);
    view.movable = Pack(options.movable);
    for (int i = 0; i < kPawnsPerSeat; ++i) {
        const int pawn = PawnIndexNum(options.seat, i);
        const int prospective = ReturnPathIndex(state, pawn, options.roll);
        view.prospective[i] = prospective;
        view.inYard |= state.pawns[pawn].ishome ? Bit(i) : 0u;
        if (prospective > kHomeIndex || (canmove & Bit(i)) == 0) {
            continue;
        }
        view.candidate |= Bit(i);
        const int target = SquareAt(options.seat, prospective);
        const SquareState& place = state.squares[target];
        const bool safe = IsProtected(target);
        if (!safe && place.pawnsOnIt == 1 && place.PawnColor[0] != TagOfSeat(options.seat)) {
            view.captures |= Bit(i);
        }
        view.reachesHome |= IsEndPoint(target) ? Bit(i) : 0u;
        view.reachesSafety |= safe ? Bit(i) : 0u;
    }
    return view;
}

// The pawn whose prospective index is at least every other one's and within reach, lowest
// number first; kNoPawn when the largest index lies beyond reach. All four pawns take part,
// candidates or not, so the farthest may be a yard pawn that cannot move.
int Farthest(const PolicyView& view) {
    const int largest = *std::max_element(view.prospective.begin(), view.prospective.end());
    if (largest > kHomeIndex) {
        return kNoPawn;
    }
    return static_cast<int>(std::find(view.prospective.begin(), view.prospective.end(), largest) -
                            view.prospective.begin());
}

// Pawns within reach whose prospective index equals another pawn's.
unsigned Stacked(const PolicyView& view) {
    unsigned stacked = 0;
    for (int k = 0; k < kPawnsPerSeat; ++k) {
        if (view.prospective[k] > kHomeIndex) {
            continue;
        }
        for (int j = 0; j < kPawnsPerSeat; ++j) {
            if (j != k && view.prospective[j] == view.prospective[k]) {
                stacked |= Bit(k);
            }
        }
    }
    return stacked;
}

int FarthestOrStacked(const PolicyView& view) {
    if (view.candidate == 0) {
        return kNoPawn;
    }
    const int farthest = Farthest(view);
    if (farthest != kNoPawn && (view.movable & Bit(farthest)) != 0) {
        return farthest;
    }
    // Tried once per candidate; only the fallback to the candidate itself differs between
    // rounds, so the stacked pawns need looking at once at most.
    const unsigned fallback = farthest == kNoPawn ? view.movable & ~view.inYard : 0u;
    if ((view.candidate & fallback & Bit(Lowest(view.candidate))) != 0) {
        return Lowest(view.candidate);
    }
    if (const unsigned stacked = Stacked(view) & view.movable; stacked != 0) {
        return Lowest(stacked);
    }
    return Lowest(view.candidate & fallback);
}

}  // namespace

int ChoosePawn(const RulesState& state, const RollOptions& options) {
    if (!IsSeat(options.seat) || !IsRoll(options.roll)) {
        return kNoPawn;
    }
    // Every preference tries movable pawns only, and some preference takes any movable pawn,
    // so with at most one there is nothing to weigh.
    const unsigned movable = Pack(options.movable);
    if ((movable & (movable - 1)) == 0) {
        return Lowest(movable);
    }
    const PolicyView view = MakeView(state, options);
    const unsigned moves = view.movable;
    const unsigned all = Bit(kPawnsPerSeat) - 1;

    // Opening: every pawn in the yard.
    if (view.inYard == all && (view.candidate & moves) != 0) {
        return Lowest(view.candidate & moves);
    }
    if (const unsigned capture = view.candidate & view.captures & moves; capture != 0) {
        return Lowest(capture);
    }
    if (const unsigned home = view.candidate & view.reachesHome & moves; home != 0) {
        return Lowest(home);
    }
    // Leave the yard: candidates in the yard, then pawns 1, 2 and 3 in the yard.
    if (options.roll == 6) {
        if (const unsigned leave = view.candidate & view.inYard & moves; leave != 0) {
            return Lowest(leave);
        }
        if (const unsigned leave = view.inYard & moves & ~Bit(0) & all; leave != 0) {
            return Lowest(leave);
        }
    }
    if (const unsigned safe = view.candidate & view.reachesSafety & moves; safe != 0) {
        return Lowest(safe);
    }
    if (const int pawn = FarthestOrStacked(view); pawn != kNoPawn) {
        return pawn;
    }
    // Any candidate with its mark shown.
    return Lowest(view.candidate & Pack(options.marked) & moves);
}

int ChoosePawn(const RulesState& state, int seat, int roll) {
    return ChoosePawn(state, MarksFor(state, seat, roll));
}

}  // namespace korvallo::ludo
