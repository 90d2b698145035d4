#pragma once
// The social network's adapter: sign-in that brings the player's first name and picture,
// and sharing and inviting, each of which pays coins.

#include <functional>
#include <string>

#include "platform/component.h"

namespace korvallo {

class Node;
class PlatformServices;

struct SocialTexts {
    std::string link = "https://play.google.com/store/apps/details?id=com.korvallo.ludo";
    std::string title = "Play Korvallo";
    std::string descriptionLead = "I am Playing Korvallo Availabe on Android: ";
    std::string pictureAddress = "https://korvallo.example/2021/share_screenshot.png";
    std::string inviteMessage = "Hey! Come and play this awesome ludo game!";
    std::string inviteTitle = "Korvallo";
};

class SocialScript : public Component {
  public:
    static constexpr int kShareCoins = 250;
    static constexpr int kPictureSide = 128;
    static constexpr double kToastSeconds = 2.0;

    SocialTexts texts;
    // The main menu's panels and refreshes, when a menu is linked.
    Node* LoginPanel = nullptr;
    Node* Modeselectpanel = nullptr;
    std::function<void()> menuRefresh;     // balances
    std::function<void()> nameChanged;     // the name label
    std::function<void()> pictureChanged;  // the player's picture slots

    void SocialLogin();
    void SocialShare();
    void SocialGameRequest();

    const char* TypeName() const override { return "SocialScript"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void Awake() override;

  private:
    void ImportName(const std::string& firstName);
    void ImportPicture(const std::string& bytes);
    // A share or invite answered: `failed` is the toast when it did not go out.
    void Rewarded(bool sent, const char* failed);

    PlatformServices* services_ = nullptr;
};

}  // namespace korvallo
