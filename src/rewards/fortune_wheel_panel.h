#pragma once
// Fills the main menu's fortune-wheel frame: balance and spins, the wheel with its rim of
// lights, pointer and hub, the prize label, the spin button and the flying coins.

namespace korvallo {

class FortuneWheelManager;
class Node;

// `card` is the panel's card (1000 x 1560) whose top left holds the menu's own balance pill;
// the component goes on the panel itself so it runs only while the panel is shown.
FortuneWheelManager& BuildFortuneWheel(Node& panel, Node& card);

}  // namespace korvallo
