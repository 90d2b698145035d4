#include "platform/motion/sequence_core.h"

#include <algorithm>
#include <limits>

namespace korvallo {

namespace {
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool SequenceCore::Add(const std::shared_ptr<TweenCore>& tween, Placement placement) {
    if (!tween || tween->Killed() || tween->InSequence() || IsOrIsInside(tween.get())) {
        return false;
    }
    tween->SetParent(weak_from_this());
    Item item;
    item.placement = placement;
    item.tween = tween;
    AddItem(std::move(item));
    return true;
}

void SequenceCore::AddItem(Item item) {
    items_.push_back(std::move(item));
    PartTimingChanged();
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    return Add(tween, Placement::kAfter);
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    return Add(tween, Placement::kWithPrevious);
}

void SequenceCore::AppendInterval(double seconds) {
    Item item;
    item.interval = seconds > 0.0 ? seconds : 0.0;
    AddItem(std::move(item));
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    Item item;
    item.callback = std::move(callback);
    AddItem(std::move(item));
}

void SequenceCore::Kill() {
    TweenCore::Kill();
    for (auto& item : items_) {
        if (item.tween) {
            item.tween->Kill();
        }
    }
}

void SequenceCore::PartTimingChanged() {
    laidOut_ = false;
    TimingChanged();  // this one's length changes with its parts
}

void SequenceCore::EnsureLaidOut() const {
    if (laidOut_) {
        return;
    }
    double end = 0.0;
    double previousStart = 0.0;
    for (const Item& item : items_) {
        item.length = item.tween ? item.tween->Length() : item.interval;
        item.start = item.placement == Placement::kWithPrevious ? previousStart : end;
        end = std::max(end, item.start + item.length);
        previousStart = item.start;
    }
    total_ = end;
    laidOut_ = true;
}

double SequenceCore::CycleDuration() const {
    EnsureLaidOut();
    return total_;
}

void SequenceCore::Render(double cycleTime, bool forward) {
    EnsureLaidOut();
    // Callbacks may add items; only the ones there now take part in this moment.
    const size_t count = items_.size();
    auto show = [&](size_t i) {
        // By index: a callback that adds items may move them.
        Item& item = items_[i];
        const double start = item.start;
        const bool reached = cycleTime + kTimeEpsilon >= start;
        if (item.callback) {
            if (forward && reached && !item.fired) {
                item.fired = true;
                auto call = item.callback;
                call();
            }
            return;
        }
        // Items are never taken out while the sequence lives (and whoever drives it holds
        // it), so the part outlives this moment whatever its calls do.
        TweenCore* tween = item.tween.get();
        // Going forward a part not yet reached already shows its start (it was rewound or
        // played back to it), and showing it again would hide the earlier parts' values.
        // Going backwards it must be put back to its start.
        if (tween == nullptr || tween->Killed() || !(reached || (!forward && tween->Begun()))) {
            return;
        }
        tween->Seek(std::clamp(cycleTime - start, 0.0, item.length));
    };
    if (forward) {
        for (size_t i = 0; i < count && !Killed(); ++i) {
            show(i);
        }
    } else {
        for (size_t i = count; i-- > 0 && !Killed();) {
            show(i);
        }
    }
}

double SequenceCore::NextEventAt(double time, bool crowded) const {
    double next = NextBeginOrEnd(std::numeric_limits<double>::infinity(), false);
    if (Killed()) {
        return next;
    }
    if (Looping()) {
        return time;  // every pass replays its calls and parts: no jumping over them
    }
    EnsureLaidOut();
    const double played = time - Delay();
    for (const Item& item : items_) {
        const double start = Delay() + item.start;
        if (item.callback) {
            if (!item.fired) {
                next = std::min(next, start);
            }
        } else if (item.tween && !item.tween->Killed()) {
            // A part placed after the others begins from where they all ended; one that runs
            // beside another or waits a delay of its own may read a value still moving.
            const bool partCrowded =
                crowded || item.placement == Placement::kWithPrevious || item.tween->Delay() > 0.0;
            const double local = std::clamp(played - item.start, 0.0, item.length);
            next = std::min(next, start + item.tween->NextEventAt(local, partCrowded));
        }
    }
    return next;
}

void SequenceCore::RenderStart() {
    // Last first, so the earliest part's start is what remains where parts share a value.
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        item.fired = false;
        if (item.tween) {
            item.tween->Rewind();
        }
    }
}

}  // namespace korvallo
