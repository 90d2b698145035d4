#pragma once
// The three Snakes-and-Ladders match screens: one layout and one match logic, dressed for the
// computer, for two people on one device, or for the simulated remote opponent.

namespace korvallo {
class Node;
}

namespace korvallo::snakes {

inline constexpr const char* kComputerScene = "ComputerSingle";
inline constexpr const char* kTwoPlayerScene = "MainOffline";
inline constexpr const char* kRemoteScene = "OnlineBot";

void BuildComputerSingleScreen(Node& root);
void BuildMainOfflineScreen(Node& root);
void BuildOnlineBotScreen(Node& root);

}  // namespace korvallo::snakes
