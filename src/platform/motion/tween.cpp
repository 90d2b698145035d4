/*
 * Builds tween cores and hands them to the runner of the node they belong to, giving the caller a
 * light handle. Moves go through a one-leg Route, while scale, rotation, fades and plain numbers
 * become value tweens made of a reader and a writer. Sequence and Route register an empty core
 * first and fill it afterwards through a weak pointer, so their parts have to be added before the
 * runner plays them.
 */
#include "platform/motion/tween.h"

#include <memory>
#include <utility>

#include "platform/block_pool.h"
#include "platform/motion/route_tween.h"
#include "platform/motion/sequence_core.h"
#include "platform/motion/tween_runner.h"
#include "platform/motion/value_tween.h"
#include "platform/node.h"

namespace korvallo {

namespace {

// A pawn's every walk makes a sequence and its parts: they live in the thread's kept blocks.
template <typename T, typename... Args>
std::shared_ptr<T> Make(Args&&... args) {
    // The object and its reference counts share one pooled block.
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

// Writers capture the node by pointer; the runner on that same node kills the tween
// before the node is freed, so they never run after it.
TweenHandle Start(Node& node, std::shared_ptr<TweenCore> core) {
    return TweenHandle(TweenRunner::For(node).Add(std::move(core)));
}

}  // namespace

TweenHandle Tween::MoveTo(Node& node, Vec2 target, float seconds, Ease ease) {
    // Only the TweenHandle part of the temporary Route is returned; the leg is already in the core
    // by then, so losing the Route's own weak pointer does no harm.
    return Route(node).To(target, seconds, ease);
}

TweenHandle Tween::MoveAlong(Node& node, std::vector<Vec2> waypoints, float seconds, Ease ease,
                             PathShape shape) {
    // The vector may end with this call, since the route keeps the points in a list of its own.
    return Route(node).Along(waypoints, seconds, ease, shape);
}

TweenHandle Tween::ScaleTo(Node& node, Vec2 target, float seconds, Ease ease) {
    Node* n = &node;
    return Start(node, Make<ValueTween<Vec2>>(
                           seconds, ease, Vec2{}, target, [n] { return n->GetLayout().scale; },
                           [n](Vec2 s) { n->GetLayout().scale = s; }));
}

TweenHandle Tween::ScaleTo(Node& node, float target, float seconds, Ease ease) {
    return ScaleTo(node, Vec2{target, target}, seconds, ease);
}

TweenHandle Tween::RotateTo(Node& node, float degrees, float seconds, Ease ease) {
    Node* n = &node;
    return Start(node, Make<ValueTween<float>>(
                           seconds, ease, 0.0f, degrees, [n] { return n->GetLayout().rotation; },
                           [n](float r) { n->SetRotation(r); }));
}

TweenHandle Tween::FadeTo(Node& owner, std::function<float()> readAlpha,
                          std::function<void(float)> writeAlpha, float target, float seconds,
                          Ease ease) {
    // With nothing to write to, no tween is started and the caller gets an empty handle.
    if (!writeAlpha) {
        return {};
    }
    // Without a reader the fade starts from fully shown.
    if (!readAlpha) {
        readAlpha = [] { return 1.0f; };
    }
    return Start(owner, Make<ValueTween<float>>(seconds, ease, 0.0f, target, std::move(readAlpha),
                                                std::move(writeAlpha)));
}

TweenHandle Tween::Float(Node& owner, float from, float to, float seconds,
                         std::function<void(float)> write, Ease ease) {
    if (!write) {
        return {};
    }
    return Start(owner,
                 Make<ValueTween<float>>(seconds, ease, from, to, nullptr, std::move(write)));
}

void Tween::Kill(Node& node) {
    if (auto* runner = node.GetComponent<TweenRunner>()) {
        runner->KillAll();
    }
}

bool Tween::IsTweening(const Node& node) {
    const auto* runner = node.GetComponent<TweenRunner>();
    return runner != nullptr && runner->HasActive();
}

Sequence::Sequence(Node& owner) : Sequence(owner, Make<SequenceCore>()) {}

// The core is passed to the runner as a copy, not moved, because sequence_ is set from it
// afterwards. The weak pointer leaves the core's lifetime to others.
Sequence::Sequence(Node& owner, std::shared_ptr<SequenceCore> core)
    : TweenHandle(TweenRunner::For(owner).Add(core)), sequence_(core) {}

Sequence& Sequence::Append(const TweenHandle& tween) {
    // Once the core is gone this does nothing, and the chain of calls can still go on. A tween the
    // core refuses is left out in the same quiet way.
    if (auto core = sequence_.lock()) {
        core->Append(tween.Core());
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    // Append 0.3 s, Join 0.5 s and Append again: the first two start at 0 and the third at 0.5,
    // when the longer one ends.
    if (auto core = sequence_.lock()) {
        core->Join(tween.Core());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto core = sequence_.lock()) {
        core->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // A call takes up no time on the timeline, so what is appended next starts at the same moment.
    if (auto core = sequence_.lock()) {
        core->AppendCallback(std::move(callback));
    }
    return *this;
}

Route::Route(Node& node) : Route(TweenRunner::For(node)) {}

Route::Route(TweenRunner& runner) : Route(runner, Make<RouteTween>(runner.GetNode())) {}

Route::Route(TweenRunner& runner, std::shared_ptr<RouteTween> core)
    : TweenHandle(runner.Add(core)), route_(core) {}

Route& Route::To(Vec2 target, float seconds, Ease ease) {
    // The leg is placed at the end of the legs so far, but its starting point is read from the
    // node only when the leg begins.
    if (auto core = route_.lock()) {
        core->AddStraight(target, seconds, ease);
    }
    return *this;
}

Route& Route::Along(std::span<const Vec2> waypoints, float seconds, Ease ease, PathShape shape) {
    // An empty list still makes a leg: its path has just the starting point, so the node stays
    // there for `seconds`.
    if (auto core = route_.lock()) {
        core->AddAlong(waypoints, seconds, ease, shape);
    }
    return *this;
}

}  // namespace korvallo
