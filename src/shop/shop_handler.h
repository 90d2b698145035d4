#pragma once
// The shop frame: one page per family behind a row of tabs, and the badge pictures of the
// menu that follow the applied badge.

#include <string>
#include <vector>

#include "platform/component.h"

namespace korvallo {

class Image;
class Node;
class ShopPages;

// The tab row: only the selected tab's highlight shows.
class ShopTitleBar : public Component {
  public:
    std::vector<Node*> highlights;
    void SelecterImageEnabled(int num);
    const char* TypeName() const override { return "ShopTitleBar"; }
    bool HasFrameCalls() const override { return false; }
};

class ShopHandler : public Component {
  public:
    std::vector<Node*> shopPanels;    // dice, pawns, boards, badges
    std::vector<Image*> badgeImages;  // the player's badge on the menu's panels
    std::vector<ShopPages*> controllers;
    ShopTitleBar* titleBar = nullptr;

    // Shows page num and hides the others; a number outside the pages changes nothing.
    void openShopPanels(int num);
    // Every controller prices the next selection in gems (0: coins).
    void GemPrice(int price);
    // Puts "shop/Badges/" + "BadgeNum" on every badge picture.
    void LoadBadgesforAvatars();
    int OpenPage() const { return open_; }

    const char* TypeName() const override { return "ShopHandler"; }
    bool HasFrameCalls() const override { return false; }

  private:
    int open_ = 0;
};

// Sits on the shop page: each showing refreshes the badge pictures.
class ShopOpened : public Component {
  public:
    ShopHandler* handler = nullptr;
    // An item left open when the shop was left is closed for its next showing.
    std::vector<Node*> detailPanels;
    const char* TypeName() const override { return "ShopOpened"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void OnEnable() override;
};

// "shop/Badges/<n>" for a stored badge number, the first badge for one that is not a badge.
std::string BadgePictureFor(int badgeNum);

}  // namespace korvallo
