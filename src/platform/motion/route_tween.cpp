#include "platform/motion/route_tween.h"

#include <algorithm>
#include <limits>

#include "platform/motion/value_tween.h"
#include "platform/node.h"

namespace korvallo {

namespace {
// As the tween clock's: summed frame deltas reach a moment a hair late or early.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void RouteTween::AddLeg(Leg leg) {
    leg.seconds = leg.seconds > 0.0 ? leg.seconds : 0.0;
    // Each leg starts as the one before ends, added up as a sequence places its parts.
    leg.start = total_;
    total_ = std::max(total_, leg.start + leg.seconds);
    legs_.Add(leg);
    TimingChanged();
}

void RouteTween::AddStraight(Vec2 target, double seconds, Ease ease) {
    Leg leg;
    leg.seconds = seconds;
    leg.ease = ease;
    leg.straight = true;
    leg.firstPoint = points_.Size();
    leg.points = 1;
    points_.Add(target);
    AddLeg(leg);
}

void RouteTween::AddAlong(std::span<const Vec2> waypoints, double seconds, Ease ease,
                          PathShape shape) {
    Leg leg;
    leg.seconds = seconds;
    leg.ease = ease;
    leg.shape = shape;
    leg.firstPoint = points_.Size();
    leg.points = waypoints.size();
    points_.Add(waypoints);
    AddLeg(leg);
}

void RouteTween::SetEase(Ease ease) {
    for (std::size_t i = 0; i < legs_.Size(); ++i) {
        legs_[i].ease = ease;
    }
}

double RouteTween::NextEventAt(double /*time*/, bool crowded) const {
    double next = NextBeginOrEnd(std::numeric_limits<double>::infinity(), false);
    if (Killed()) {
        return next;
    }
    // A leg only changes values between its begin and its end, whatever the loops (a new
    // pass shows its legs again from where they began); its begin reads where the node
    // stands, which another tween on the node (`crowded`) may be moving meanwhile.
    if (crowded) {
        for (std::size_t i = 0; i < legs_.Size(); ++i) {
            if (!legs_[i].begun) {
                next = std::min(next, Delay() + legs_[i].start);
            }
        }
    }
    return next;
}

void RouteTween::Render(double cycleTime, bool forward) {
    const std::size_t count = legs_.Size();
    auto show = [&](std::size_t i) {
        const Leg& leg = legs_[i];
        const bool reached = cycleTime + kTimeEpsilon >= leg.start;
        // Going forward a leg not yet reached already shows its start, and showing it again
        // would hide the earlier legs' values; going backwards it must be put back to it.
        if (reached || (!forward && leg.begun)) {
            Seek(i, std::clamp(cycleTime - leg.start, 0.0, leg.seconds));
        }
    };
    if (forward) {
        for (std::size_t i = 0; i < count; ++i) {
            show(i);
        }
    } else {
        for (std::size_t i = count; i-- > 0;) {
            show(i);
        }
    }
}

void RouteTween::Seek(std::size_t index, double time) {
    Leg& leg = legs_[index];
    // A leg already passed keeps its moment: showing it again would overwrite the value a
    // later (or, going backwards, earlier) leg now sets.
    if (leg.begun && time == leg.position) {
        return;
    }
    leg.position = time;
    if (!leg.begun) {
        leg.begun = true;
        leg.from = node_->Position();
    }
    const bool end = !(leg.seconds > kTimeEpsilon) || time + kTimeEpsilon >= leg.seconds;
    Show(index, end ? leg.seconds : time);
}

void RouteTween::Show(std::size_t index, double time) {
    const Leg& leg = legs_[index];
    const double progress = leg.seconds > 0.0 ? time / leg.seconds : 1.0;
    const float eased = Evaluate(leg.ease, static_cast<float>(progress));
    if (leg.straight) {
        node_->SetPosition(tween_detail::Lerp(leg.from, points_[leg.firstPoint], eased));
    } else {
        node_->SetPosition(PathOf(index).At(eased));
    }
}

const Path& RouteTween::PathOf(std::size_t index) {
    if (pathLeg_ != index) {
        const Leg& leg = legs_[index];
        path_ = Path(leg.from, std::span<const Vec2>(points_.Data() + leg.firstPoint, leg.points),
                     leg.shape);
        pathLeg_ = index;
    }
    return path_;
}

void RouteTween::RenderStart() {
    // Last first, so the first leg's start is what remains.
    for (std::size_t i = legs_.Size(); i-- > 0;) {
        Leg& leg = legs_[i];
        if (leg.begun) {
            node_->SetPosition(leg.from);
            leg.position = 0.0;
        }
    }
}

}  // namespace korvallo
