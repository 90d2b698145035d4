#pragma once
// Plays rolls the way the engine plays a seat driven by the computer policy, for simulations,
// tests and benchmarks. The dice stay outside: the caller hands in every roll.

#include "ludo/rules/computer_policy.h"

namespace korvallo::ludo {

struct PlayStep {
    RollOptions options;
    std::int32_t chosen = kNoPawn;  // position the policy picked, kNoPawn for none
    MoveOutcome outcome;
    bool passed = false;  // the turn went to the next seat
};

// One roll of the seat on turn: the options, the policy's choice when the seat gets to
// choose, the move, and the pass when the roll or the move starts one.
PlayStep PlayRoll(RulesState& state, int roll);

struct PlayoutResult {
    std::int32_t rolls = 0;
    bool finished = false;
};

// Rolls until the match is over or `maxRolls` rolls were played; `onStep(state, step)` sees
// every step after it was applied.
template <class NextRoll, class OnStep>
PlayoutResult PlayOut(RulesState& state, NextRoll&& nextRoll, int maxRolls, OnStep&& onStep) {
    PlayoutResult result;
    while (!IsMatchOver(state) && result.rolls < maxRolls) {
        const PlayStep step = PlayRoll(state, nextRoll());
        ++result.rolls;
        onStep(static_cast<const RulesState&>(state), step);
    }
    result.finished = IsMatchOver(state);
    return result;
}

template <class NextRoll>
PlayoutResult PlayOut(RulesState& state, NextRoll&& nextRoll, int maxRolls) {
    return PlayOut(state, nextRoll, maxRolls, [](const RulesState&, const PlayStep&) {});
}

}  // namespace korvallo::ludo
