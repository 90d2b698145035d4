#pragma once
// Starting tweens on nodes: move, walk a path, scale, rotate, fade, any number; and
// sequences of them. Each starts moving on the next frame and belongs to its node.
//
//   Tween::MoveTo(pawn, {540, 900}, 0.3f).OnComplete([this] { Land(); });
//   Sequence pop(panel);
//   pop.Append(Tween::ScaleTo(panel, 1.0f, 0.22f, Ease::kOutBack)).AppendCallback(...);

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/geometry.h"
#include "platform/motion/ease.h"
#include "platform/motion/path.h"
#include "platform/motion/tween_handle.h"

namespace korvallo {

class Node;
class RouteTween;
class TweenRunner;
class SequenceCore;

class Tween {
  public:
    // Moves the node's layout position (its pivot relative to the anchors).
    static TweenHandle MoveTo(Node& node, Vec2 target, float seconds, Ease ease = Ease::kOutQuad);
    // Moves from where the node is through every waypoint, ending exactly on the last one,
    // at an even speed along the route.
    static TweenHandle MoveAlong(Node& node, std::vector<Vec2> waypoints, float seconds,
                                 Ease ease = Ease::kOutQuad, PathShape shape = PathShape::kLinear);
    static TweenHandle ScaleTo(Node& node, Vec2 target, float seconds, Ease ease = Ease::kOutQuad);
    static TweenHandle ScaleTo(Node& node, float target, float seconds, Ease ease = Ease::kOutQuad);
    // Degrees, clockwise; 0 to 720 turns twice.
    static TweenHandle RotateTo(Node& node, float degrees, float seconds,
                                Ease ease = Ease::kOutQuad);
    // Fades whatever `readAlpha`/`writeAlpha` reach (an image's tint, a group's alpha).
    // `owner` is the node those belong to: the fade ends with it.
    static TweenHandle FadeTo(Node& owner, std::function<float()> readAlpha,
                              std::function<void(float)> writeAlpha, float target, float seconds,
                              Ease ease = Ease::kOutQuad);
    // Any number from `from` to `to`, ending with `owner`.
    static TweenHandle Float(Node& owner, float from, float to, float seconds,
                             std::function<void(float)> write, Ease ease = Ease::kOutQuad);

    // Stops every tween and sequence of the node; none of their completions is called.
    static void Kill(Node& node);
    static bool IsTweening(const Node& node);
};

// A chain of tweens, pauses and calls, played in order on the owner's clock (its delay,
// loops, realtime and completion are set through the handle). Tweens added to it stop
// running on their own; each still ends with its own node, and the sequence then
// leaves its slot empty. Add parts right after creating them, before any frame runs.
class Sequence : public TweenHandle {
  public:
    explicit Sequence(Node& owner);

    // After everything added so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the item added last.
    Sequence& Join(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

  private:
    Sequence(Node& owner, std::shared_ptr<SequenceCore> core);

    std::weak_ptr<SequenceCore> sequence_;
};

// A node's position moved through legs one after another, each from where the one before
// ended, as a Sequence of MoveTo and MoveAlong shows it, in one tween on the node's runner
// (its delay, loops, realtime and completion are set through the handle). Add the legs
// right after creating it, before any frame runs; SetEase sets every leg's.
//
//   Route walk(pawn);
//   walk.Along(squares, 0.3f, Ease::kLinear).To(aside, 0.3f, Ease::kLinear);
class Route : public TweenHandle {
  public:
    explicit Route(Node& node);
    // On the node of `runner`, for one who keeps the node's runner at hand.
    explicit Route(TweenRunner& runner);

    // Straight to `target`, as MoveTo.
    Route& To(Vec2 target, float seconds, Ease ease = Ease::kOutQuad);
    // Through every waypoint, as MoveAlong.
    Route& Along(std::span<const Vec2> waypoints, float seconds, Ease ease = Ease::kOutQuad,
                 PathShape shape = PathShape::kLinear);

  private:
    Route(TweenRunner& runner, std::shared_ptr<RouteTween> core);

    std::weak_ptr<RouteTween> route_;
};

}  // namespace korvallo
