#pragma once
// The shape drawn over a pawn or token while the player's pawn-marks setting is on: one
// shape a colour, so seats are told apart without telling colours apart. It reads the colour
// from the picture it sits on, so a pawn dressed in another colour carries that colour's mark.

#include <string_view>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/store/store_watchers.h"

namespace korvallo {

class Image;
class Node;

class PawnMark : public Component {
  public:
    explicit PawnMark(const Image& picture) : picture_(&picture) {}

    bool Shown() const { return shown_; }
    // The mark's picture for the colour shown now; empty when that colour has none.
    std::string_view Mark() const;

    void Draw(DrawContext& context) override;
    bool HasFrameCalls() const override { return false; }
    const char* TypeName() const override { return "PawnMark"; }

  protected:
    void Awake() override;

  private:
    const Image* picture_;
    bool shown_ = false;
    StoreWatch watch_;
};

// Puts a mark of `side` pixels over `picture`, centred at `anchor` of `holder` (the node that
// moves and scales with the picture).
PawnMark& AddPawnMark(Node& holder, const Image& picture, Vec2 anchor, float side);

}  // namespace korvallo
