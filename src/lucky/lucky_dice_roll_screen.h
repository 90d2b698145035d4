#pragma once
// The screen "LuckyDiceRoll": the felt table with two big dice, the three bets, the stake
// stepper, the roll button, the balances and the way back to the menus.

namespace korvallo {

class Node;

void BuildLuckyDiceRollScreen(Node& root);

}  // namespace korvallo
