#include "platform/toasts.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace korvallo {

namespace {

// Frame times add up with rounding; a toast of 2 s must end on the frame that reaches 2 s.
constexpr double kTimeSlack = 1e-9;

}  // namespace

Toasts::Toasts(Log* log) : log_(log) {}

void Toasts::Record(std::string_view text) {
    if (log_ != nullptr) {
        log_->Write("Toast: " + std::string(text));
    }
    shown_.emplace_back(text);
}

void Toasts::ShowPlatform(std::string text, bool longDuration) {
    Record(text);
    Entry entry{ToastKind::kPlatform, std::move(text), ToastPosition::kBottomCenter,
                longDuration ? kLongSeconds : kShortSeconds};
    if (!platform_) {
        platform_ = std::move(entry);
    } else if (waiting_.size() < kMaxWaitingPlatform) {
        waiting_.push_back(std::move(entry));
    }
}

void Toasts::ShowInApp(std::string text, double seconds, ToastPosition position) {
    Record(text);
    // NaN and negative durations are read as zero.
    const double duration = seconds > 0.0 ? std::min(seconds, kMaxInAppSeconds) : 0.0;
    std::erase_if(inApp_, [position](const Entry& e) { return e.position == position; });
    if (duration == 0.0) {
        return;
    }
    inApp_.push_back({ToastKind::kInApp, std::move(text), position, duration});
}

void Toasts::Advance(double realDelta) {
    if (!(realDelta > 0.0)) {
        realDelta = 0.0;
    }
    // Time left over when one platform toast ends runs on into the next, so a long frame
    // passes a whole queue just as the same time in short frames would.
    double left = realDelta;
    while (platform_) {
        const double remaining = platform_->duration - platform_->elapsed;
        if (left + kTimeSlack < remaining) {
            platform_->elapsed += left;
            break;
        }
        left -= remaining;
        platform_.reset();
        if (!waiting_.empty()) {
            platform_ = std::move(waiting_.front());
            waiting_.pop_front();
        }
    }
    for (Entry& entry : inApp_) {
        entry.elapsed += realDelta;
    }
    std::erase_if(inApp_, [](const Entry& e) { return e.elapsed + kTimeSlack >= e.duration; });
}

VisibleToast Toasts::ToVisible(const Entry& entry) {
    VisibleToast visible;
    visible.kind = entry.kind;
    visible.text = entry.text;
    visible.position = entry.position;
    visible.elapsed = entry.elapsed;
    visible.duration = entry.duration;
    const double edge = std::min(entry.elapsed, entry.duration - entry.elapsed);
    visible.alpha = static_cast<float>(std::clamp(edge / kFadeSeconds, 0.0, 1.0));
    return visible;
}

std::vector<VisibleToast> Toasts::Visible() const {
    std::vector<VisibleToast> out;
    if (platform_) {
        out.push_back(ToVisible(*platform_));
    }
    for (const Entry& entry : inApp_) {
        out.push_back(ToVisible(entry));
    }
    return out;
}

std::vector<std::string> Toasts::TakeShown() {
    std::vector<std::string> out;
    out.swap(shown_);
    return out;
}

}  // namespace korvallo
