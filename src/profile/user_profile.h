#pragma once
// The profile panel: the player's name, picture, badge, balances, statistics, win rate and
// rank, kept current while it shows.

#include "platform/component.h"

namespace korvallo {

class Image;
class Node;
class Text;

class UserProfile : public Component {
  public:
    Node* UserProfilePanel = nullptr;
    Text* nameLabel = nullptr;
    Text* totalCoinsLabel = nullptr;
    Text* coinsLabel = nullptr;
    Text* gamesPlayedLabel = nullptr;
    Text* gamesWonLabel = nullptr;
    Text* winRateLabel = nullptr;
    Text* rankLabel = nullptr;
    Image* badgeImage = nullptr;

    // Refreshes the figures, sets the name and shows the panel.
    void openprofilepanel();
    // Refreshes the figures and writes the rank the wins give to "Rank".
    void updateProfileValues();

    const char* TypeName() const override { return "UserProfile"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    // The figures follow the store while the panel exists, so a win or a purchase shows
    // without reopening it.
    void Awake() override;
    void OnEnable() override;
};

}  // namespace korvallo
