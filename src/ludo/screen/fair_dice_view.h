#pragma once
// The fair dice on the match screen: a badge with the short commitment over the board, a
// panel with the whole commitment (and, after the finish, the seed checked against it), and
// the seed line on both finish panels.

#include <array>
#include <string>

#include "ludo/match/match_hooks.h"
#include "platform/component.h"

namespace korvallo {

class Node;
class OfflineGameController;
class Text;

class FairDiceView : public Component, public FairDiceHooks {
  public:
    Text* badgeText = nullptr;
    Node* FairDicePanel = nullptr;
    Text* commitmentText = nullptr;
    Text* seedCaption = nullptr;
    Text* seedText = nullptr;
    Text* verdictText = nullptr;
    std::array<Text*, 2> finishSeedTexts{};

    void ShowCommitment(const std::string& commitment) override;
    void RevealSeed(const std::string& seed, unsigned rolls) override;
    // The badge's and the finish panels' button: the whole commitment and, once shown, the seed.
    void ShowFairDice();

    const char* TypeName() const override { return "FairDiceView"; }

  private:
    std::string commitment_;
};

// Builds the badge, the panel and the finish panels' seed lines, and ties them to the match.
// The badge shares its place under the player's seat with `autoPlayPanel` (may be null),
// which it gives way to while the panel shows.
void BuildFairDiceView(Node& root, OfflineGameController& controller,
                       const std::array<Node*, 2>& finishCards, Node* autoPlayPanel);

// On a panel that shows in another's place: the other one goes while this one shows.
class TakesPlaceOf : public Component {
  public:
    Node* other = nullptr;

    const char* TypeName() const override { return "TakesPlaceOf"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace korvallo
