#pragma once
// The simulated opponent search on the main menu: a few seconds of searching, a drawn
// opponent (roster entry, picture, badge), both stakes flying into the pot, then the match
// screen loads with the remote flags set.

#include <memory>
#include <string>

#include "platform/component.h"

namespace korvallo {

class App;
class CameraShake;
class CoinAnimation;
class Image;
class Node;
class Text;
struct AsyncLoad;

// Builds the opponent-search panel under `parent` and returns it inactive.
// Showing the panel (SetActive(true)) starts one search. When an opponent has
// been drawn the panel hides itself; the steps that follow (setting the match
// context and loading the match screen) run on `stepsOwner`, a component that
// stays alive on the menu (the main menu's controller), so the match always
// loads even though the panel that started them is no longer active.
Node& BuildOpponentFinderPanel(Node& parent, Component& stepsOwner);

// What the pot label shows for a stake: the short label of the menu's bet tiles, or twice
// the stake in full for any other stake.
std::string FinderPotLabel(int bet);

class PlayerFinder : public Component {
  public:
    static constexpr float kShortestSearch = 4.0f;
    static constexpr float kLongestSearch = 8.0f;
    static constexpr double kShowFound = 5.0;
    static constexpr double kLoadingCover = 6.0;
    static constexpr int kBadgeCount = 14;
    static constexpr int kCoinsPerSide = 8;
    static constexpr double kCoinGap = 0.05;
    static constexpr float kActivationProgress = 0.89f;
    static constexpr const char* kMatchScene = "GameOffline";
    // Tag of the steps that run on the steps owner once the panel has hidden.
    static constexpr const char* kLoadStepsTag = "PlayerFinderLoadMatch";

    explicit PlayerFinder(Component& stepsOwner) : stepsOwner_(&stepsOwner) {}

    Image* OtherAvatar = nullptr;
    Image* OtherAvatarBadge = nullptr;
    Text* otherPlayerName = nullptr;
    Image* MyProfileBadge = nullptr;
    Image* MyAvatar = nullptr;
    Text* MyName = nullptr;
    Node* ScrollAnimation = nullptr;
    Node* SearchAnim = nullptr;
    // Takes the search indicator's place once an opponent is found.
    Node* foundNote = nullptr;
    CoinAnimation* MyCoinAnim = nullptr;
    CoinAnimation* OtherCoinAnim = nullptr;
    Text* BetAmoutn = nullptr;
    Node* thispanel = nullptr;
    CameraShake* shake = nullptr;
    // The menu's loading cover; found by the name "splashscreen" when not set, and the
    // panel's own cover when the menu has none.
    Node* splashscreen = nullptr;
    Node* ownCover = nullptr;

    bool Searching() const;
    // The roster entry drawn by the last search, -1 before one has been drawn.
    int DrawnEntry() const { return drawnEntry_; }

    const char* TypeName() const override { return "PlayerFinder"; }

  protected:
    void OnEnable() override;

  private:
    Task LoadOtehruserimage();
    Task Coinanim();
    bool MatchLoadPending() const;
    Node* LoadingCover();
    void ShowPlayer();
    void ShowPicture(Image* slot, const std::string& sprite);

    Component* stepsOwner_;
    int drawnEntry_ = -1;
};

// A players-online label beside a bet table: a count drawn between the layout's bounds
// that drifts up and down every 10 s, so the tables look busy.
class CityDataOnline : public Component {
  public:
    static constexpr double kFirstShow = 0.1;
    static constexpr double kDriftEvery = 10.0;
    static constexpr int kSmallestDrift = 240;
    static constexpr int kLargestDriftExclusive = 1200;

    int MinimumPlayrs = 1000;
    int MaximumPlayrs = 5000;
    Text* OnlinePlayersText = nullptr;

    int Count() const { return count_; }
    const char* TypeName() const override { return "CityDataOnline"; }

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    Task CountStep();
    void ShowCount();

    int count_ = 0;
};

// The steps after the panel hides: the loading cover stays up for `coverSeconds`, then the
// drawn opponent and the remote flags are stored and the match screen loads in the
// background, appearing once its progress passes the activation threshold.
Task LoadRemoteMatch(App& app, int entry, double coverSeconds);

}  // namespace korvallo
