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
    tween->SetParent(shared_from_this());
    Item item;
    item.placement = placement;
    item.tween = tween;
    items_.push_back(std::move(item));
    return true;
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
    items_.push_back(std::move(item));
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    Item item;
    item.callback = std::move(callback);
    items_.push_back(std::move(item));
}

void SequenceCore::Kill() {
    TweenCore::Kill();
    for (auto& item : items_) {
        if (item.tween) {
            item.tween->Kill();
        }
    }
}

SequenceCore::SlotList SequenceCore::Layout(double* total) const {
    SlotList slots(items_.size());
    double end = 0.0;
    double previousStart = 0.0;
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        Slot& slot = slots[i];
        slot.length = item.tween ? item.tween->Length() : item.interval;
        slot.start = item.placement == Placement::kWithPrevious ? previousStart : end;
        end = std::max(end, slot.start + slot.length);
        previousStart = slot.start;
    }
    *total = end;
    return slots;
}

double SequenceCore::CycleDuration() const {
    double total = 0.0;
    Layout(&total);
    return total;
}

void SequenceCore::Render(double cycleTime, bool forward) {
    double total = 0.0;
    const SlotList slots = Layout(&total);
    // Callbacks may add items; only the ones laid out here take part in this moment.
    const size_t count = slots.size();
    auto show = [&](size_t i) {
        Item& item = items_[i];
        const Slot slot = slots[i];
        const bool reached = cycleTime + kTimeEpsilon >= slot.start;
        if (item.callback) {
            if (forward && reached && !item.fired) {
                item.fired = true;
                auto call = item.callback;
                call();
            }
            return;
        }
        // Copied: a callback run by the part may change `items_`.
        std::shared_ptr<TweenCore> tween = item.tween;
        // Going forward a part not yet reached already shows its start (it was rewound or
        // played back to it), and showing it again would hide the earlier parts' values.
        // Going backwards it must be put back to its start.
        if (!tween || tween->Killed() || !(reached || (!forward && tween->Begun()))) {
            return;
        }
        tween->Seek(std::clamp(cycleTime - slot.start, 0.0, slot.length));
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
    double total = 0.0;
    const SlotList slots = Layout(&total);
    const double played = time - Delay();
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        const double start = Delay() + slots[i].start;
        if (item.callback) {
            if (!item.fired) {
                next = std::min(next, start);
            }
        } else if (item.tween && !item.tween->Killed()) {
            // A part placed after the others begins from where they all ended; one that runs
            // beside another or waits a delay of its own may read a value still moving.
            const bool partCrowded =
                crowded || item.placement == Placement::kWithPrevious || item.tween->Delay() > 0.0;
            const double local = std::clamp(played - slots[i].start, 0.0, slots[i].length);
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
            std::shared_ptr<TweenCore> tween = item.tween;
            tween->Rewind();
        }
    }
}

}  // namespace korvallo
