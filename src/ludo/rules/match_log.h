#pragma once
// The record of a match as the rules saw it: every draw, evaluation, move, pass and reset of
// the sixes in order. With the match's seed and opening state it plays the match again step
// by step, and tells where a match cut off by a kill goes on.
//
//   t1 e m2 t2 e p t3 e s p ...
//
// `tN` draws roll number N (the face follows from the seed), `e` shows the latest draw to the
// seat on turn, `mK` moves that seat's pawn K (0..3), `p` passes the turn, `s` restarts the
// sixes counters (an expired countdown).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ludo/rules/move_rules.h"
#include "ludo/rules/rules_state.h"

namespace korvallo::ludo {

enum class StepKind : std::uint8_t { kDraw, kEvaluate, kMove, kPass, kResetSixes };

struct LogStep {
    StepKind kind = StepKind::kPass;
    std::uint32_t value = 0;  // the roll number of a draw, the pawn position of a move

    friend bool operator==(const LogStep&, const LogStep&) = default;
};

std::string PrintSteps(std::span<const LogStep> steps);
// Appends one step as PrintSteps prints it after `out`'s steps.
void AppendStep(std::string& out, const LogStep& step);

// A match's steps with their printed text, which grows a step at a time: a record kept at
// every step costs that step, not the whole match printed again.
class StepLog {
  public:
    StepLog& operator=(std::vector<LogStep> steps);

    void push_back(const LogStep& step);
    void clear();
    std::size_t size() const { return steps_.size(); }
    bool empty() const { return steps_.empty(); }
    const std::vector<LogStep>& Steps() const { return steps_; }
    // PrintSteps(Steps()).
    const std::string& Text() const { return text_; }
    // Changes with every clear and assignment: within one generation the log only grows.
    std::uint64_t Generation() const { return generation_; }

  private:
    std::vector<LogStep> steps_;
    std::string text_;
    std::uint64_t generation_ = 0;
};
// nullopt for an unknown token, a move outside 0..3 or a roll number of 0.
std::optional<std::vector<LogStep>> ParseSteps(std::string_view text);

// Where a replay stands after a step.
struct ReplayPoint {
    RulesState state;
    RollOptions options;          // of the latest evaluation
    std::uint32_t lastDrawn = 0;  // the latest roll number drawn
    int lastRoll = 0;             // its face
    MoveOutcome lastMove;         // of the latest move step
};

// Plays the steps on the opening state with the seed's rolls, calling `onStep` after each;
// nullopt when a step does not apply (a move the rules refuse, an evaluation before a draw).
std::optional<ReplayPoint> Replay(
    const RulesState& start, std::string_view seed, std::span<const LogStep> steps,
    const std::function<void(const LogStep&, const ReplayPoint&)>& onStep = {});

// Where a match cut off after `steps` goes on: the last settled moment (the opening, a pass,
// a move, or a roll that left nothing to move), with the pass such a move or roll started
// already made. A draw made after it is made again with the same roll number, so the face
// that was showing comes back and a kill never buys a new roll; a paid re-roll stays paid.
struct ResumePoint {
    RulesState state;
    std::vector<LogStep> steps;   // the log up to the resume point
    std::uint32_t rollCount = 0;  // draws made; the next draw is roll number rollCount + 1
};
std::optional<ResumePoint> ResumeFrom(const RulesState& start, std::string_view seed,
                                      std::span<const LogStep> steps);

}  // namespace korvallo::ludo
