#pragma once
// The weighted spin wheel's panel: balance, the wheel with its pointer, the spins left, the
// last prize, the spin button and the close button.

namespace korvallo {

class Node;
class SpinWheelManager;

// Builds the hidden panel "SpinWheelPanel" under `parent` and returns its wheel.
SpinWheelManager& BuildSpinWheelPanel(Node& parent);

}  // namespace korvallo
