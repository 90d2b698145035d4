/*
 * Writes a match's steps as text, reads them back, and plays them on the rules again. Replay and
 * ResumeFrom both send their steps through Apply, which keeps the latest draw and options in a
 * ReplayPoint, so order matters: an evaluation needs an earlier draw, and a move needs the options
 * of an evaluation that no later move or pass has outdated. Both work on a copy of the opening
 * state and give up at the first refused step.
 */
#include "ludo/rules/match_log.h"

#include <charconv>

#include "ludo/rules/fair_dice.h"

namespace korvallo::ludo {

namespace {

char Letter(StepKind kind) {
    switch (kind) {
        case StepKind::kDraw:
            return 't';
        case StepKind::kEvaluate:
            return 'e';
        case StepKind::kMove:
            return 'm';
        case StepKind::kPass:
            return 'p';
        case StepKind::kResetSixes:
            return 's';
    }
    return '?';
}

// The whole token must be digits: "12x" stops before its end, and a sign, an empty string or a
// value beyond 32 bits fails too.
std::optional<std::uint32_t> Number(std::string_view digits) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

// Reads token[0] unchecked, so the token must not be empty; ParseSteps ensures this by skipping
// spaces first.
std::optional<LogStep> ParseStep(std::string_view token) {
    const std::string_view rest = token.substr(1);
    switch (token[0]) {
        case 't': {
            const auto n = Number(rest);
            // Roll number 0 is refused because Apply reads lastDrawn == 0 as "nothing drawn yet".
            if (!n || *n == 0) {
                return std::nullopt;
            }
            return LogStep{StepKind::kDraw, *n};
        }
        case 'm': {
            const auto n = Number(rest);
            if (!n || *n >= static_cast<std::uint32_t>(kPawnsPerSeat)) {
                return std::nullopt;
            }
            return LogStep{StepKind::kMove, *n};
        }
        case 'e':
        case 'p':
        case 's':
            if (!rest.empty()) {
                return std::nullopt;
            }
            return LogStep{token[0] == 'e'   ? StepKind::kEvaluate
                           : token[0] == 'p' ? StepKind::kPass
                                             : StepKind::kResetSixes,
                           0};
        default:
            return std::nullopt;
    }
}

// Applies one step; false when the rules refuse it.
bool Apply(ReplayPoint& at, std::string_view seed, const LogStep& step) {
    switch (step.kind) {
        case StepKind::kDraw:
            // A draw leaves the rules state alone. A second draw before the evaluation simply
            // replaces the first.
            at.lastDrawn = step.value;
            at.lastRoll = FairRoll(seed, step.value);
            return true;
        case StepKind::kEvaluate:
            if (at.lastDrawn == 0) {
                return false;
            }
            at.options = EvaluateRoll(at.state, at.lastRoll);
            return true;
        case StepKind::kMove:
            // With no evaluation before it, the options still carry stamp 0 and MakeMove refuses
            // them.
            at.lastMove = MakeMove(at.state, at.options, static_cast<int>(step.value));
            return at.lastMove.moved;
        case StepKind::kPass:
            return PassTurn(at.state);
        case StepKind::kResetSixes:
            ResetSixes(at.state);
            return true;
    }
    return false;
}

}  // namespace

void AppendStep(std::string& out, const LogStep& step) {
    if (!out.empty()) {
        out.push_back(' ');
    }
    out.push_back(Letter(step.kind));
    if (step.kind == StepKind::kDraw || step.kind == StepKind::kMove) {
        // A 32-bit value has at most ten digits, so the conversion cannot run out of room.
        char digits[16];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, step.value).ptr);
    }
}

std::string PrintSteps(std::span<const LogStep> steps) {
    std::string out;
    for (const LogStep& step : steps) {
        AppendStep(out, step);
    }
    return out;
}

StepLog& StepLog::operator=(std::vector<LogStep> steps) {
    steps_ = std::move(steps);
    text_ = PrintSteps(steps_);
    // Tells a reader who remembers an earlier size that the steps were replaced, even when the new
    // list is longer. push_back leaves the number alone.
    ++generation_;
    return *this;
}

void StepLog::push_back(const LogStep& step) {
    steps_.push_back(step);
    AppendStep(text_, step);
}

void StepLog::clear() {
    steps_.clear();
    text_.clear();
    ++generation_;
}

// Empty text or spaces alone give an empty list, while one bad token rejects the whole text.
std::optional<std::vector<LogStep>> ParseSteps(std::string_view text) {
    std::vector<LogStep> steps;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = text.find(' ', i);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const auto step = ParseStep(text.substr(i, end - i));
        if (!step) {
            return std::nullopt;
        }
        steps.push_back(*step);
        i = end;
    }
    return steps;
}

std::optional<ReplayPoint> Replay(
    const RulesState& start, std::string_view seed, std::span<const LogStep> steps,
    const std::function<void(const LogStep&, const ReplayPoint&)>& onStep) {
    ReplayPoint at;
    at.state = start;
    for (const LogStep& step : steps) {
        // Steps before a refused one have already been reported to onStep.
        if (!Apply(at, seed, step)) {
            return std::nullopt;
        }
        if (onStep) {
            onStep(step, at);
        }
    }
    return at;
}

std::optional<ResumePoint> ResumeFrom(const RulesState& start, std::string_view seed,
                                      std::span<const LogStep> steps) {
    ReplayPoint at;
    at.state = start;
    ResumePoint resume{start, {}, 0};
    bool passOwed = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const LogStep& step = steps[i];
        if (!Apply(at, seed, step)) {
            return std::nullopt;
        }
        // A reset of the sixes comes with an expired countdown, in the middle of a turn.
        const bool settled =
            step.kind == StepKind::kPass || step.kind == StepKind::kMove ||
            (step.kind == StepKind::kEvaluate && at.options.passesTurn && !at.options.AnyMovable());
        if (!settled) {
            // The skipped step has still run on `at`, so its draw is counted after the loop.
            continue;
        }
        // A logged pass clears the debt left by the move or roll before it.
        passOwed = step.kind == StepKind::kEvaluate ||
                   (step.kind == StepKind::kMove && at.lastMove.passesTurn);
        // State and log are saved together. A six counted after this moment is dropped with its
        // evaluation and counted afresh when the draw is repeated.
        resume.state = at.state;
        resume.steps.assign(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        resume.rollCount = at.lastDrawn;
    }
    // Draws after the settled moment are made again: the next draw repeats the latest one.
    if (at.lastDrawn > resume.rollCount) {
        // For "t1 e m2 p t2 t3 e" with a move still open, the pass saved rollCount 1 and the
        // latest draw is 3, so the count becomes 2 and roll 3 comes next, not the replaced roll 2.
        resume.rollCount = at.lastDrawn - 1;
    }
    if (passOwed && !IsMatchOver(resume.state) && PassTurn(resume.state)) {
        // Logged as well, so that replaying resume.steps ends in resume.state.
        resume.steps.push_back({StepKind::kPass, 0});
    }
    return resume;
}

}  // namespace korvallo::ludo
