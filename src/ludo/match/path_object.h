#pragma once
// One board square on screen. Its counts and lists are read from the rules state, so a look
// at the square (tests, automation) shows what the rules see.

#include <string>
#include <vector>

#include "ludo/rules/rules_state.h"
#include "platform/component.h"

namespace korvallo {

class PathObject : public Component {
  public:
    bool HasFrameCalls() const override { return false; }
    bool ProtectedPlace = false;
    bool EndPoint = false;
    int squareId = -1;  // the rules' id of this square
    // The match's rules state, set when the match takes the square.
    const ludo::RulesState* rules = nullptr;

    int pawnsOnIt() const;
    // Arrival order: PawnIndexNum and colour tag of each pawn on the square.
    std::vector<int> PawnIndexes() const;
    std::vector<std::string> PawnColor() const;

    const char* TypeName() const override { return "PathObject"; }
};

}  // namespace korvallo
