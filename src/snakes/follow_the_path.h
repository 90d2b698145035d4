#pragma once
// One pawn of a Snakes-and-Ladders match: walks square by square along its waypoints while
// allowed, and slides along a ladder or snake.

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

namespace korvallo::snakes {

class FollowThePath : public Component {
  public:
    static constexpr double kSlideSeconds = 1.0;
    static constexpr const char* kStepSound = "sounds/pawn_step";

    // Index 0 is the starting spot beside the board, index n square n (parent-local points).
    std::vector<Vec2> waypoints;
    float moveSpeed = 1.0f;  // reference pixels a second
    int waypointIndex = 0;   // the next position walked to: square stood on + 1
    bool moveAllowed = false;
    int checkPoint = 0;  // positions reached since the pawn was last shown
    // The walk stops once it has reached this index (the throw's landing square).
    int walkLimit = 0;

    // The square the pawn stands on once its move is complete.
    int Square() const { return waypointIndex - 1; }
    // Slides to waypoint `square` over one second, then `done` runs. The slide always ends
    // exactly on the square, however long the last frame was.
    void SlideTo(int square, std::function<void()> done);
    bool Sliding() const;
    // Puts the pawn on a waypoint at once (a screen opening, test fixtures).
    void PlaceOn(int square);

    const char* TypeName() const override { return "FollowThePath"; }
    // A walk takes at least a frame a square.
    bool NeedsEveryFrame() const override;

  protected:
    void OnEnable() override;
    void Update(float deltaTime) override;

  private:
    Task SnakeAndLadderMovement(Vec2 posB, std::function<void()> done);
    bool placed_ = false;
};

}  // namespace korvallo::snakes
