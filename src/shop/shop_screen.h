#pragma once
// Builds the shop into the menu's shop page: the family tabs, each family's page of item
// cards and its detail panel.

#include <functional>
#include <string>

#include "platform/geometry.h"

namespace korvallo {

class Node;
class ShopHandler;

struct ShopKit {
    // A hidden modal panel with its close button under `parent`; returns its card.
    std::function<Node&(Node& parent, const std::string& name, Vec2 cardSize,
                        const std::string& title)>
        addModal;
    // The menu refreshes its balances after a purchase.
    std::function<void()> updateCoins;
};

// `page` is the shop page, `card` its panel (1020 wide, at least 1400 tall).
ShopHandler& BuildShop(Node& page, Node& card, const ShopKit& kit);

}  // namespace korvallo
