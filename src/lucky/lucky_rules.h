#pragma once
// Lucky Seven's rules as plain values: the three bets on the sum of two dice, the stake
// ladder and what a throw returns.

namespace korvallo::lucky {

enum class CardSelection { None = 0, Upto6 = 1, Lucky7 = 2, Above8 = 3 };

inline constexpr int kFaces = 6;
inline constexpr int kLowestStake = 500;
inline constexpr int kHighestStake = 5000;
inline constexpr int kStakeStep = 500;

// Whether the sum of the two dice wins the choice (None never wins).
bool Wins(CardSelection choice, int sum);
// What a win returns as a multiple of the stake: 2 for the ranges, 3 for the seven.
int PayoutMultiple(CardSelection choice);
// The coins a throw of `die1` + `die2` (each 1..6) gives back for `stake` already taken:
// 0 on a loss, the multiple of the stake on a win (saturating instead of overflowing).
int Payout(CardSelection choice, int die1, int die2, int stake);

// The stake ladder 500, 1,000, ..., 5,000. The steps give -1 for a stake off the ladder, so
// the caller leaves it unchanged.
bool IsOnLadder(int stake);
int StakeUp(int stake);    // 5,000 stays 5,000; -1 off the ladder
int StakeDown(int stake);  // 500 stays 500; -1 off the ladder

// Ways out of the 36 equally likely throws that win the choice.
int WinningWays(CardSelection choice);
// The exact expected return per coin staked and the house's share, 1 minus that return.
double ExactReturnPerStake(CardSelection choice);
double ExactHouseEdge(CardSelection choice);

}  // namespace korvallo::lucky
