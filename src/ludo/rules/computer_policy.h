#pragma once
// The computer's choice of pawn for a roll, also used by autoplay for an idle player.

#include "ludo/rules/move_rules.h"

namespace korvallo::ludo {

// Waits around the policy, in game seconds, each a uniform draw between its two ends made by
// the component that schedules it: the computer's roll, the remote opponent's roll, and the
// remote opponent's decision after its roll is shown (the computer decides at once).
inline constexpr float kComputerRollWaitMin = 0.4f;
inline constexpr float kComputerRollWaitMax = 1.5f;
inline constexpr float kRemoteRollWaitMin = 0.5f;
inline constexpr float kRemoteRollWaitMax = 5.0f;
inline constexpr float kRemoteDecisionWaitMin = 0.5f;
inline constexpr float kRemoteDecisionWaitMax = 4.0f;
// Autoplay makes each try as a delayed move (MakePawnMovee): this long after its decision.
inline constexpr float kAutoplayMoveDelay = 2.0f;

// The position (0..3) of the pawn the policy moves with these options, or kNoPawn when no
// try would move one. The preferences, first that moves wins: opening, capture, home,
// leaving the yard, safe square, farthest and stacked, any. Tries that cannot move (a yard
// pawn without a six, a pawn without a mark) are passed over exactly as the game does.
int ChoosePawn(const RulesState& state, const RollOptions& options);

// The same for `roll` shown now to `seat`, the sixes counters included.
int ChoosePawn(const RulesState& state, int seat, int roll);

}  // namespace korvallo::ludo
