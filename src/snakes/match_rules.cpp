/*
 * Applies throws to a match state and converts that state to and from one line of text. A throw
 * changes the state in place and returns a record of what happened, so a caller can show the move
 * after the state has already advanced. Parsing builds a separate state and returns it only when
 * the whole text and the position pass the checks.
 */
#include "snakes/match_rules.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace korvallo::snakes {

ThrowOutcome ApplyThrow(MatchState& state, int thrown) {
    ThrowOutcome outcome;
    outcome.player = state.whosTurn;
    outcome.thrown = thrown;
    outcome.nextTurn = state.whosTurn;
    outcome.winner = state.winner;
    // A refused throw leaves the state untouched; the outcome still carries a zero-step move for
    // the player on turn, with `applied` false.
    if (state.winner != 0 || thrown < 1 || thrown > kDieFaces) {
        outcome.move = MoveBy(state.SquareOf(state.whosTurn), 0);
        return outcome;
    }
    outcome.applied = true;
    const int player = state.whosTurn;
    outcome.move = MoveBy(state.squares[player - 1], thrown);
    state.squares[player - 1] = outcome.move.to;
    // A win skips the turn change, so `nextTurn` still names the winner.
    if (outcome.move.to == kGoalSquare) {
        state.winner = player;
    } else {
        outcome.extraThrow = outcome.move.used && thrown == kDieFaces;
        if (!outcome.extraThrow) {
            state.whosTurn = player == 1 ? 2 : 1;
        }
    }
    outcome.nextTurn = state.whosTurn;
    outcome.winner = state.winner;
    return outcome;
}

std::string ToText(const MatchState& state) {
    std::ostringstream out;
    out << "p1=" << state.squares[0] << " p2=" << state.squares[1] << " turn=" << state.whosTurn;
    if (state.winner != 0) {
        out << " winner=" << state.winner;
    }
    return out.str();
}

namespace {

// "name=value" with a decimal value; false when the word is something else.
bool ReadField(std::string_view word, std::string_view name, int& value) {
    // The word must be longer than the name plus '=', so "p1=" fails here and the index below
    // stays in range.
    if (word.size() <= name.size() + 1 || word.substr(0, name.size()) != name ||
        word[name.size()] != '=') {
        return false;
    }
    const char* begin = word.data() + name.size() + 1;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The number must fill the rest of the word: "p1=24x" parses 24 but is refused. "p1=-1" passes
    // here and is caught by the range check in the caller.
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<MatchState> ParseMatchState(std::string_view text) {
    std::array<std::string_view, 4> words{};
    size_t count = 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) {
            break;
        }
        const size_t stop = std::min(text.find(' ', start), text.size());
        if (count == words.size()) {
            return std::nullopt;
        }
        words[count++] = text.substr(start, stop - start);
        at = stop;
    }
    MatchState state;
    // The order is fixed. Without a fourth word the winner keeps its default of 0.
    if (count < 3 || !ReadField(words[0], "p1", state.squares[0]) ||
        !ReadField(words[1], "p2", state.squares[1]) ||
        !ReadField(words[2], "turn", state.whosTurn)) {
        return std::nullopt;
    }
    if (count == 4 && !ReadField(words[3], "winner", state.winner)) {
        return std::nullopt;
    }
    for (int square : state.squares) {
        if (square < kStartSpot || square > kGoalSquare) {
            return std::nullopt;
        }
    }
    if (state.whosTurn != 1 && state.whosTurn != 2) {
        return std::nullopt;
    }
    // A winner stands on the goal, and only a winner does; nobody rests on a foot or a head.
    for (int player = 1; player <= kPlayers; ++player) {
        const int square = state.SquareOf(player);
        if ((square == kGoalSquare) != (state.winner == player) ||
            JumpFrom(square).kind != JumpKind::kNone) {
            return std::nullopt;
        }
    }
    // The loop above does not catch this alone: winner 3 with both pawns short of the goal matches
    // neither player and would pass it.
    if (state.winner < 0 || state.winner > kPlayers) {
        return std::nullopt;
    }
    return state;
}

}  // namespace korvallo::snakes
