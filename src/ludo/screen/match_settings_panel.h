#pragma once
// The match's settings from the pause menu: sound, music and vibration, and the paid re-roll,
// whose button and gem counter follow the switch at once in a remote match.

namespace korvallo {

class Node;
class OfflineGameController;

// Built hidden on `root`; its done button goes back to `pausePanel`. Returns the panel.
Node& BuildMatchSettingsPanel(Node& root, Node& pausePanel, OfflineGameController& controller);

}  // namespace korvallo
