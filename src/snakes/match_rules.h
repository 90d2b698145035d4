#pragma once
// Two pawns racing on the board: whose throw it is, where each stands, who won. A throw is an
// input, so the rules hold no random source and a test states the throw it wants.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "snakes/board_rules.h"

namespace korvallo::snakes {

inline constexpr int kPlayers = 2;

struct MatchState {
    std::array<int, kPlayers> squares{kStartSpot, kStartSpot};  // player 1 first
    int whosTurn = 1;                                           // 1 or 2
    int winner = 0;                                             // 0 while the match runs

    int SquareOf(int player) const { return squares[player - 1]; }
    friend bool operator==(const MatchState&, const MatchState&) = default;
};

struct ThrowOutcome {
    bool applied = false;  // false once the match is over or for a throw outside 1..6
    int player = 0;        // who threw
    int thrown = 0;
    Move move;
    // A usable 6 throws again; a void throw passes the turn even after a 6.
    bool extraThrow = false;
    int nextTurn = 0;
    int winner = 0;
};

// The player on turn throws `thrown`; the state moves on and the outcome says what happened.
ThrowOutcome ApplyThrow(MatchState& state, int thrown);

// "p1=24 p2=0 turn=1", with " winner=1" once someone stands on the goal.
std::string ToText(const MatchState& state);
// The same form; squares 0..100, turn 1 or 2, winner 0..2 on the goal. Anything else: nullopt.
std::optional<MatchState> ParseMatchState(std::string_view text);

}  // namespace korvallo::snakes
