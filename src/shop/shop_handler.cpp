/*
 * Switches the shop between its family pages and keeps the tab highlights and badge pictures in
 * step with it. A tab press reaches openShopPanels, which shows one panel and passes the same
 * index to the title bar, so panels and highlights have to be listed in the same order. Each time
 * the shop page is enabled, ShopOpened closes the detail panels and has the handler redraw the
 * badges from the store.
 */
#include "shop/shop_handler.h"

#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/image.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_pages.h"

namespace korvallo {

void ShopTitleBar::SelecterImageEnabled(int num) {
    for (size_t i = 0; i < highlights.size(); ++i) {
        if (highlights[i] != nullptr) {
            highlights[i]->SetActive(static_cast<int>(i) == num);
        }
    }
}

void ShopHandler::openShopPanels(int num) {
    if (num < 0 || static_cast<size_t>(num) >= shopPanels.size()) {
        return;
    }
    for (size_t i = 0; i < shopPanels.size(); ++i) {
        if (shopPanels[i] != nullptr) {
            shopPanels[i]->SetActive(static_cast<int>(i) == num);
        }
    }
    open_ = num;
    if (titleBar != nullptr) {
        titleBar->SelecterImageEnabled(num);
    }
}

void ShopHandler::GemPrice(int price) {
    for (ShopPages* controller : controllers) {
        if (controller != nullptr) {
            controller->GemPrice(price);
        }
    }
}

std::string BadgePictureFor(int badgeNum) {
    // Badges are numbered from 0, so a stored -1 is not offered and gives "shop/Badges/0".
    const int badge = shop::IsOffered(shop::Family::kBadges, badgeNum) ? badgeNum : 0;
    return "shop/Badges/" + std::to_string(badge);
}

void ShopHandler::LoadBadgesforAvatars() {
    const std::string picture = BadgePictureFor(Store().GetInt(keys::kBadgeNum, 0));
    for (Image* image : badgeImages) {
        if (image != nullptr) {
            image->SetSprite(picture);
        }
    }
}

void ShopOpened::OnEnable() {
    for (Node* panel : detailPanels) {
        if (panel != nullptr) {
            panel->SetActive(false);
        }
    }
    if (handler != nullptr) {
        handler->LoadBadgesforAvatars();
    }
}

}  // namespace korvallo
