#pragma once
// Fills the main menu's daily-reward frame: seven day cards, the balances and the countdown.

namespace korvallo {

class Node;
class SevenDayReward;

// `holder` is the always-active object the component lives on; `card` the panel's card
// (1000 x 1560). Returns the component, wired to every element it built.
SevenDayReward& BuildSevenDayReward(Node& holder, Node& card);

}  // namespace korvallo
