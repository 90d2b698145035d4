/*
 * Builds a scene with one coin label and checks that its text is read from the store when the
 * label is shown, not when the balance changes.
 */
#include "core/current_coins.h"

#include <gtest/gtest.h>

#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/text.h"

namespace korvallo {
namespace {

TEST(CurrentCoinsLabel, ShowsTheBalanceInFullEachTimeItIsShown) {
    App app;
    app.GetLog().SetEcho(false);
    app.Store().SetInt(keys::kCoins, 10000);
    // Filled in by the scene builder, so it is usable only after the scene has loaded.
    Node* labelNode = nullptr;
    app.Scenes().Register("Test", [&](Node& root) {
        labelNode = &root.CreateChild("CurrentCoins");
        labelNode->AddComponent<Text>();
        labelNode->AddComponent<CurrentCoins>();
    });
    app.Scenes().Load("Test");
    app.RunFrames(1);
    ASSERT_NE(labelNode, nullptr);
    const Text& text = *labelNode->GetComponent<Text>();
    EXPECT_EQ(text.GetText(), "Current Coins: 10,000");

    // Spent while hidden: the next showing reads the store again.
    labelNode->SetActive(false);
    app.Store().SetInt(keys::kCoins, 1234567);
    EXPECT_EQ(text.GetText(), "Current Coins: 10,000");
    labelNode->SetActive(true);
    // No frame runs after the node is activated, so activation itself must refresh the text.
    EXPECT_EQ(text.GetText(), "Current Coins: 1,234,567");
}

}  // namespace
}  // namespace korvallo
