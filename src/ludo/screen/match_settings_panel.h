#pragma once
// The match's settings from the pause menu: sound, music and vibration, and the paid re-roll,
// whose button and gem counter follow the switch at once in a remote match.

#include <vector>

namespace korvallo {

class Node;
class OfflineGameController;

// Built hidden on `root`; its done button goes back to `pausePanel`. Returns the panel.
Node& BuildMatchSettingsPanel(Node& root, Node& pausePanel, OfflineGameController& controller);

// Keeps `buttons` (children of `card`) in one column from `top`, `step` apart, the shown ones
// only, each time the card is shown.
void AddButtonColumn(Node& card, std::vector<Node*> buttons, float top, float step);

}  // namespace korvallo
