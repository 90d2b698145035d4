#pragma once
// Pawns sharing a square spread out around its centre, a little smaller, so each one shows,
// and a badge on the square counts them. Only the pawns' pictures move: the pawns stay where
// the moves put them, which is what taps, the rules and scripts go by.

#include <array>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

namespace korvallo {

class Node;
class OfflineGameController;
class Text;

class StackFan : public Component {
  public:
    // Where pawn `i` of `count` sharing a square stands, from the square's centre.
    static Vec2 FanOffset(int i, int count);
    static constexpr float kSharedScale = 0.78f;

    StackFan(OfflineGameController& controller, std::vector<Node*> badges)
        : controller_(controller), badges_(std::move(badges)) {}
    const char* TypeName() const override { return "StackFan"; }

  protected:
    void Update(float deltaTime) override;

  private:
    OfflineGameController& controller_;
    std::vector<Node*> badges_;  // each with a Text child "Count"
};

// The badges drawn over the pawns of `board` and the fan that places them.
void BuildStackFan(Node& board, OfflineGameController& controller);

}  // namespace korvallo
