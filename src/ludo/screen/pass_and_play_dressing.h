#pragma once
// The pass-and-play colour choice and names as the match screen applies them: the board turned
// so the chosen colour sits bottom-left, plain pawns in each yard's colour, and the names the
// players typed on the set-up panel.

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"

namespace korvallo {

class Image;
class Node;
class Text;

// Applies only to a pass-and-play match while "OfflinePinSelection" is 1.
bool PassAndPlayColoursInForce(class App& app);

class OfflinePinSetter : public Component {
  public:
    // Pawn pictures of the seats at each screen corner (seat 1, 2, 3, 4).
    std::vector<Image*> downLeft;
    std::vector<Image*> upLeft;
    std::vector<Image*> upRight;
    std::vector<Image*> downRight;
    // Plain pawns by picture index (0 blue, 1 green, 2 red, 3 yellow).
    std::array<std::string, 4> PinColors{"Pawns/0/blue", "Pawns/0/green", "Pawns/0/red",
                                         "Pawns/0/yellow"};
    Node* board = nullptr;
    // The dice across the table, turned to face the players sitting there.
    Node* dice1 = nullptr;
    Node* dice2 = nullptr;

    void Apply();
    const char* TypeName() const override { return "OfflinePinSetter"; }

  protected:
    // When shown, before the screen's controller applies the cosmetic dressing on start.
    void OnEnable() override { Apply(); }
};

class LudoPlayerNameSetter : public Component {
  public:
    Text* playerOneText = nullptr;
    Text* playerTwoText = nullptr;
    Text* playerThreeText = nullptr;
    Text* playerFourText = nullptr;

    void Apply();
    const char* TypeName() const override { return "LudoPlayerNameSetter"; }

  protected:
    // On start rather than when shown: the engine's own start writes the player's name first.
    void Start() override { Apply(); }
};

}  // namespace korvallo
