#pragma once
// The weighted spin wheel of the main menu: one spin per allowance in "SpinnerTurns", a slice
// drawn by weight, fast turns then a slow stop in the middle of that slice, its coin prize.

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "rewards/spin_wheel_rules.h"

namespace korvallo {

class Button;
class Node;
class ParticleBurst;
class Text;

struct SpinItem {
    std::string text;
    std::string icon;
    int chance = 1;
    Color color;
};

// The twenty slices the menu's wheel opens with: each labelled with its prize, the big prizes
// rare.
std::vector<SpinItem> DefaultSpinItems();

class SpinWheelManager : public Component {
  public:
    std::vector<SpinItem> items;
    spin::SpinSettings settings;
    bool reverseWheelRotation = false;
    bool reverseHandleRotation = false;
    Node* wheel = nullptr;   // turns; its slices are rebuilt under it
    Node* handle = nullptr;  // the pointer
    Button* startButton = nullptr;
    Node* BackButton = nullptr;
    Text* txtCoinCount = nullptr;
    Text* txtWinCount = nullptr;
    Text* spinlefttext = nullptr;
    ParticleBurst* happyParticle = nullptr;
    std::string beepAudio = "sounds/wheel_tick";
    std::string winAudio = "sounds/reward";
    // The main menu's balance refresh, when the wheel sits on it.
    std::function<void()> launcher;
    // Unlocked on the game services when a spin starts and the player is signed in there.
    std::string wheelAchievementId = "achievement_spin_the_wheel";

    // Slice look.
    std::string circleSprite = "ui/avatar_mask";
    std::string pinSprite = "ui/avatar_mask";
    bool hasItemSpace = true;
    float spaceSize = 5.0f;
    Color spaceColor{0xFF, 0xFF, 0xFF, 0xFF};
    bool generateItemsText = true;
    float itemsTextPosition = 100.0f;  // from the rim toward the centre, wheel pixels
    Color itemsTextColor{0xFF, 0xFF, 0xFF, 0xFF};
    int itemsTextSize = 35;
    bool itemsHasOutline = true;
    bool generateItemsIcon = true;
    float itemsIconPosition = 40.0f;  // from the rim
    float itemsIconSize = 45.0f;

    float itemDegree = 0.0f;
    int selectedItem = -1;
    bool tickSFXPlayed = false;
    spin::SpinMotion motion;

    void OnSpinButtonClick();
    bool IsWheelSpinning() const { return motion.isSpinning; }
    bool Spinning() const { return motion.Spinning(); }

    // Slice editing; refused (false) while the wheel turns, and for an index off the list.
    bool AddSlice(const std::string& text, const std::string& icon, int chance, Color color);
    bool RemoveSlice(int index);
    void TestAddRandomSlice();
    void TestRemoveLastSlice();

    void AddCoin(int value);
    // Takes coins through the wallet; nothing on the screen calls it.
    bool UseCoin(int value);
    int GetCoins() const;

    const char* TypeName() const override { return "SpinWheelManager"; }
    // The spin is stepped a frame at a time.
    bool NeedsEveryFrame() const override { return motion.Spinning(); }

  protected:
    void OnEnable() override;
    void Start() override;
    void Update(float deltaTime) override;
    void OnDisable() override;

  private:
    bool Spin();
    void Finish();
    void RebuildSlices();
    void ShowPose();
    void SetIdleControls(bool idle);
    void ShowSpinsLeft(int turns);
    Task AnimateCountText(Text* label, int from, int to);

    Node* slices_ = nullptr;
};

}  // namespace korvallo
