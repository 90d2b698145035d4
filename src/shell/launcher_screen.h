#pragma once
// The main menu screen "Launcher": top bar, home area with the mode buttons, bottom tabs and
// every panel, wired to the Launcher controller.

namespace korvallo {

class Node;
void BuildLauncherScreen(Node& root);

}  // namespace korvallo
