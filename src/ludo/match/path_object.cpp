/*
 * Each call reads the square afresh from the match's rules state through one guarded lookup, so
 * nothing is cached, and a missing state or rejected id reads as empty.
 */
#include "ludo/match/path_object.h"

namespace korvallo {

namespace {

const ludo::SquareState* SquareIn(const ludo::RulesState* rules, int squareId) {
    return rules != nullptr && ludo::IsSquare(squareId) ? &rules->squares[squareId] : nullptr;
}

}  // namespace

int PathObject::pawnsOnIt() const {
    const ludo::SquareState* square = SquareIn(rules, squareId);
    return square != nullptr ? square->pawnsOnIt : 0;
}

std::vector<int> PathObject::PawnIndexes() const {
    std::vector<int> indexes;
    if (const ludo::SquareState* square = SquareIn(rules, squareId)) {
        // Only the first pawnsOnIt slots count: with 2 pawns, slots 0 and 1 are copied.
        indexes.assign(square->PawnIndexes.begin(),
                       square->PawnIndexes.begin() + square->pawnsOnIt);
    }
    return indexes;
}

std::vector<std::string> PathObject::PawnColor() const {
    std::vector<std::string> colours;
    if (const ludo::SquareState* square = SquareIn(rules, squareId)) {
        // Same bound and order as PawnIndexes, so entry i of both lists describes one pawn.
        for (int i = 0; i < square->pawnsOnIt; ++i) {
            colours.emplace_back(ludo::TagText(square->PawnColor[i]));
        }
    }
    return colours;
}

}  // namespace korvallo
