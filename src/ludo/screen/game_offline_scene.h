#pragma once
// Builds the "GameOffline" screen: background, board with its squares and sixteen pawns, the
// four seat panels with pictures, names, dice, countdown rings and overlays, the re-roll
// window, the autoplay panel, chat buttons and both finish panels.

namespace korvallo {
class Node;
void BuildGameOfflineScene(Node& root);
}  // namespace korvallo
