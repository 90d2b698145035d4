#pragma once
// Fills the main menu's piggy-bank frame: the piggy with its saved coins and open button, and
// under it the coin box with its win bar, gem balance and collect button.

namespace korvallo {

class CoinBoxPanel;
class Node;
class PiggyBank;

struct PiggyBankPanel {
    PiggyBank* piggy = nullptr;
    CoinBoxPanel* coinBox = nullptr;
};

// `panel` is the piggy-bank panel and `card` its card (1000 x 1500); the components go on the
// panel so they refresh each time it is shown.
PiggyBankPanel BuildPiggyBankPanel(Node& panel, Node& card);

}  // namespace korvallo
