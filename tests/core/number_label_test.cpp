/*
 * Covers the text of a number in its three forms and the binding that keeps a label equal to a
 * stored value. A binding writes the label at once and again whenever its key changes, until the
 * label is destroyed with its scene. The fixture loads a scene with a single text label, and the
 * tests drive it only through the settings store.
 */
#include "core/number_label.h"

#include <gtest/gtest.h>

#include "core/store_keys.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/text.h"

namespace korvallo {
namespace {

struct FormCase {
    const char* name;
    NumberForm form;
    int value;
    const char* shown;
};

class NumberForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(NumberForms, WriteTheValue) {
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().form), GetParam().shown);
}

// The same 1500 shows the difference between plain and short form. The short form keeps its
// decimal even for small values, so 20 becomes 20.0.
INSTANTIATE_TEST_SUITE_P(Forms, NumberForms,
                         ::testing::Values(FormCase{"Plain", NumberForm::kPlain, 1500, "1500"},
                                           FormCase{"PlainNegative", NumberForm::kPlain, -3, "-3"},
                                           FormCase{"Short", NumberForm::kShort, 1500, "1.5K"},
                                           FormCase{"ShortSmall", NumberForm::kShort, 20, "20.0"},
                                           FormCase{"Full", NumberForm::kFull, 1234567,
                                                    "1,234,567"}),
                         [](const auto& info) { return std::string(info.param.name); });

class NumberLabelTest : public ::testing::Test {
  protected:
    NumberLabelTest() {
        app.GetLog().SetEcho(false);
        app.Scenes().Register("Test", [this](Node& root) {
            // The scene owns the text, so this pointer is valid only while the scene stays loaded.
            label = &root.CreateChild("Coins").AddComponent<Text>();
        });
        app.Scenes().Load("Test");
        app.RunFrames(1);
    }
    App app;
    Text* label = nullptr;
};

TEST_F(NumberLabelTest, FollowsTheKeyFromTheMomentItIsBound) {
    app.Store().SetInt(keys::kCoins, 10000);
    // The value is already stored when the label is bound, so the binding has to write the text
    // itself and not wait for a change.
    BindNumberLabel(*label, keys::kCoins, NumberForm::kFull, "Current Coins: ");
    EXPECT_EQ(label->GetText(), "Current Coins: 10,000");
    // Spent while hidden: the label is right as soon as it shows again, without a frame.
    label->GetNode().SetActive(false);
    app.Store().SetInt(keys::kCoins, 9500);
    label->GetNode().SetActive(true);
    EXPECT_EQ(label->GetText(), "Current Coins: 9,500");
    // Deleting the key counts as a change too: the label falls back to 0 and keeps its prefix.
    app.Store().DeleteKey(keys::kCoins);
    EXPECT_EQ(label->GetText(), "Current Coins: 0");
}

TEST_F(NumberLabelTest, AReaderAppliesTheKeysRule) {
    app.Store().SetInt(keys::kGems, -2);
    // The label shows what the reader Gems returns, not the raw number: the stored -2 is read as
    // 0.
    BindNumberLabel(*label, keys::kGems, Gems, NumberForm::kShort);
    EXPECT_EQ(label->GetText(), "0.0");  // a damaged balance is no debt
    app.Store().SetInt(keys::kGems, 1500);
    EXPECT_EQ(label->GetText(), "1.5K");
}

TEST_F(NumberLabelTest, ALabelGoneWithItsScreenIsNoLongerWritten) {
    // This binding outlives the label it writes to, because the next scene load destroys the label
    // while the store stays.
    BindNumberLabel(*label, keys::kGems, NumberForm::kShort);
    app.Scenes().Register("Other", [](Node&) {});
    app.Scenes().Load("Other");
    app.RunFrames(1);
    // Under the sanitizers a write through a dangling label would be reported here.
    app.Store().SetInt(keys::kGems, 30);
    // Reaching this line is the real result; the scene name only confirms that the label's scene
    // was replaced.
    EXPECT_EQ(app.Scenes().ActiveName(), "Other");
}

}  // namespace
}  // namespace korvallo
