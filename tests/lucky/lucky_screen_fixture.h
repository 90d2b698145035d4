#pragma once
// The Lucky Seven screen in a fresh App with the virtual clock, a balance given before it
// opens, and the menus replaced by an empty screen so a test sees only that it was loaded.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lucky/lucky_dice_control.h"
#include "lucky/lucky_dice_roll_screen.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/support/back_key.h"
#include "platform/toasts.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace korvallo::testing {

struct LuckyScreen {
    App app;
    LuckyDiceControl* control = nullptr;

    explicit LuckyScreen(int coins, std::function<void(App&)> before = {}) {
        app.GetLog().SetEcho(false);
        app.Rand().Seed(5);
        app.Store().SetInt("Coins", coins);
        app.Store().SetInt("Gems", 25);
        app.Store().SetInt("TotalCoins", 777);
        if (before) {
            before(app);
        }
        app.Scenes().Register("LuckyDiceRoll", BuildLuckyDiceRollScreen);
        app.Scenes().Register("Splash", [](Node&) {});
        app.Scenes().Load("LuckyDiceRoll");
        app.RunFrame();
        control = app.Scenes().ActiveRoot()->GetComponentInChildren<LuckyDiceControl>(true);
    }

    Node& Find(const std::string& name) {
        Node* node = app.Scenes().ActiveRoot()->FindDeep(name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    bool Shown(const std::string& name) { return Find(name).ActiveInHierarchy(); }
    std::string TextOf(const std::string& name) {
        return Find(name).GetComponent<Text>()->GetText();
    }
    // A tap as a player makes it: nothing happens to a hidden or blocked button.
    void Press(const std::string& name) {
        Node& node = Find(name);
        if (node.ActiveInHierarchy() && !Shown("StopUIInterectable")) {
            node.GetComponent<Button>()->Click();
        }
        app.RunFrame();
    }
    std::vector<std::string> Toasts() { return app.GetToasts().TakeShown(); }
    int Coins() const { return app.Store().GetInt("Coins", 0); }
    void PressBack() { testsupport::PressBackKey(app); }
};

}  // namespace korvallo::testing
