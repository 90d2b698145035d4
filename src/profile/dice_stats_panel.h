#pragma once
// The profile's dice statistics: how often each face came up in all the player's Ludo
// matches, for the player's own rolls and for every other seat's, each with the chi-square
// test's verdict in plain words.

#include <array>
#include <string_view>

#include "platform/component.h"

namespace korvallo {

class Node;
class Text;

class DiceStatsPanel : public Component {
  public:
    struct Row {
        std::array<Node*, 6> bars{};
        std::array<Text*, 6> counts{};
        Text* total = nullptr;
        Text* verdict = nullptr;
    };
    std::array<Row, 2> rows{};  // the player's rolls, the other seats' rolls

    // Reads the counts from the store and redraws both rows.
    void Refresh();

    const char* TypeName() const override { return "DiceStatsPanel"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void OnEnable() override;
};

// The panel, hidden, on the menu's overlay; returns it for the profile's button to show.
Node& BuildDiceStatsPanel(Node& overlay);

}  // namespace korvallo
