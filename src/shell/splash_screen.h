#pragma once
// The first screen: the game's cover while the main menu loads behind it.

namespace korvallo {
class Node;
void BuildSplashScreen(Node& root);
}  // namespace korvallo
