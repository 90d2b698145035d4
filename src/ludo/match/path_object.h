#pragma once
// One board square on screen. Its counts and lists mirror the rules state, so a look at the
// square (tests, automation) shows what the rules see.

#include <string>
#include <vector>

#include "platform/component.h"

namespace korvallo {

class PathObject : public Component {
  public:
    bool HasFrameCalls() const override { return false; }
    bool ProtectedPlace = false;
    int pawnsOnIt = 0;
    bool EndPoint = false;
    std::vector<int> PawnIndexes;
    std::vector<std::string> PawnColor;

    int squareId = -1;  // the rules' id of this square

    const char* TypeName() const override { return "PathObject"; }
};

}  // namespace korvallo
