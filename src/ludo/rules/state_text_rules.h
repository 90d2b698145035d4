#pragma once
// A one-line text form of a rules state, so a position can be written down and read back.
//
//   sides=4 turn=2 mode=classic sixes=0,1 yellow=y,12,56,y30 green=5,5,y,y stack=2.1,2.0
//
// `sides` is required; the rest default to turn 1, classic, no sixes, every pawn in its
// yard. A seat is named by its colour tag and lists its four pawns by position: `y` is in
// the yard, `y30` in the yard keeping the index it was captured on, a number 0..56 is the
// route index it stands on (56 is home). Pawns sharing a square arrived in pawn-number
// order unless a `stack=` lists them (as seat.position) in their arrival order. A finished
// match names its `winner=`. The stamp is not part of the text; a parsed state starts at 1.

#include <optional>
#include <string>
#include <string_view>

#include "ludo/rules/rules_state.h"

namespace korvallo::ludo {

std::string Print(const RulesState& state);

// nullopt for anything malformed or for a position the rules could never reach (a pawn of a
// seat not in use out of its yard, a pawn past home, a finish without its winner, ...).
std::optional<RulesState> Parse(std::string_view text);

}  // namespace korvallo::ludo
