/*
 * Plays one roll for a computer-driven seat: evaluates it, moves the pawn ChoosePawn picks, if
 * any, and passes once at most, whether roll or move calls for it.
 */
#include "ludo/rules/playout_rules.h"

namespace korvallo::ludo {

PlayStep PlayRoll(RulesState& state, int roll) {
    PlayStep step;
    step.options = EvaluateRoll(state, roll);
    if (step.options.handsOver) {
        step.chosen = ChoosePawn(state, step.options);
        if (step.chosen != kNoPawn) {
            step.outcome = MakeMove(state, step.options, step.chosen);
        }
    }
    if (step.options.passesTurn || step.outcome.passesTurn) {
        step.passed = PassTurn(state);
    }
    return step;
}

}  // namespace korvallo::ludo
