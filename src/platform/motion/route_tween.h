#pragma once
// A node's position moved through legs one after another, each from where the one before
// ended: straight to a point, or along waypoints at an even speed. It shows, moment for
// moment, what a sequence of the node's MoveTo and MoveAlong tweens shows, as one tween that
// writes the node itself: a pawn walks a few hundred times a match, and each walk (its
// squares, then the step aside on a shared square) costs one object instead of three.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/geometry.h"
#include "platform/inline_list.h"
#include "platform/motion/ease.h"
#include "platform/motion/path.h"
#include "platform/motion/tween_core.h"

namespace korvallo {

class Node;

class RouteTween final : public TweenCore {
  public:
    // Writes `node`'s position, which the node's runner stops before the node goes.
    explicit RouteTween(Node& node) : node_(&node) {}

    // Straight from where the node stands then to `target`.
    void AddStraight(Vec2 target, double seconds, Ease ease);
    // Through every waypoint, ending exactly on the last one.
    void AddAlong(std::span<const Vec2> waypoints, double seconds, Ease ease, PathShape shape);
    // Every leg's.
    void SetEase(Ease ease) override;
    double NextEventAt(double time, bool crowded) const override;

  protected:
    double CycleDuration() const override { return total_; }
    void Render(double cycleTime, bool forward) override;
    void RenderStart() override;

  private:
    struct Leg {
        double seconds = 0.0;
        double start = 0.0;  // on the route's timeline
        Ease ease = Ease::kLinear;
        PathShape shape = PathShape::kLinear;
        bool straight = false;
        std::size_t firstPoint = 0;  // its waypoints (a straight leg's target) in points_
        std::size_t points = 0;
        // As a tween of its own inside a sequence keeps them.
        bool begun = false;
        double position = 0.0;  // last moment shown
        Vec2 from{};            // where the node stood as it began
    };

    void AddLeg(Leg leg);
    // Shows the moment `time` (0..seconds) of leg `index`, beginning it if it has not.
    void Seek(std::size_t index, double time);
    void Show(std::size_t index, double time);
    // The leg's route, made again only when another leg (or none) made the one kept.
    const Path& PathOf(std::size_t index);

    Node* node_;
    InlineList<Leg, 2> legs_;
    // A walk over six squares holds seven points and the step aside one more.
    InlineList<Vec2, 8> points_;
    double total_ = 0.0;
    Path path_;
    std::size_t pathLeg_ = SIZE_MAX;
};

}  // namespace korvallo
