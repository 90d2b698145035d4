#pragma once
// The advertising buttons of a screen: interstitial requests, the 250-coin rewarded video
// and the pop vibration; and the reward ladder, whose rewarded videos pay more step by step.

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "services/ads_manager.h"

namespace korvallo {

class Button;
class Image;
class Node;
class Text;

class AdsControl : public Component {
  public:
    static constexpr int kRewardCoins = 250;
    static constexpr const char* kOffline = "Internet Not Connected! Reward is waiting for you :(";
    static constexpr const char* kGranted = "250 Coins Added";

    // The main menu's balance refresh, when a menu is linked.
    std::function<void()> menuRefresh;

    void ShowInterstitialSplash() { Ads().Showinterstitial(); }
    void ShowInterstitialButton() { Ads().Showinterstitial(); }
    void ShowInterstitialGamePlayi() { Ads().Showinterstitial(); }
    // Plays a rewarded video that pays 250 coins when watched to the end.
    void ShowRewarded();
    void Vibratepopup();
    // Kept for buttons laid out with them; they do nothing.
    void ShowBannertop() {}
    void HideBannerTop() {}
    void ShowAdaptiveTop() {}
    void HideAdaptiveTop() {}
    void ShowAdaptiveBottom() {}
    void HideAdaptiveBottom() {}

    const char* TypeName() const override { return "AdsControl"; }
    bool HasFrameCalls() const override { return false; }

  private:
    AdsManager& Ads() { return ads_.Get(GetApp()); }
    void Grant();

    AdsManagerRef ads_;
};

class RewardedAds : public Component {
  public:
    // One entry a step, in order; the pictures of a button's background (ahead, reached).
    std::vector<Button*> buttons;
    std::vector<Image*> backgrounds;
    std::vector<Node*> collectedMarks;
    std::string aheadPicture = "ui/button_blue";
    std::string reachedPicture = "ui/button_green";
    Text* coinLabel = nullptr;

    // The buttons pass their number counted from 1.
    void RewardAd(int buttonIndex);
    int Position() const;

    const char* TypeName() const override { return "RewardedAds"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void OnEnable() override;

  private:
    void Payout();
    void Layout();
    int& position();

    AdsManagerRef ads_;
};

}  // namespace korvallo
