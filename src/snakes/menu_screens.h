#pragma once
// The Snakes-and-Ladders menu screens: the game's own menu, the bet screen and the simulated
// opponent search.

namespace korvallo {
class Node;
}

namespace korvallo::snakes {

void BuildSnakesMenuScreen(Node& root);
void BuildCoinSelectionLobbyScreen(Node& root);
void BuildOnlineJoiningLobbyScreen(Node& root);

}  // namespace korvallo::snakes
