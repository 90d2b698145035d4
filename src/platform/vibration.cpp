/*
 * Turns each vibration request into an optional log line and an entry in given_. TakeGiven copies
 * out the entries after the taken_ mark and moves the mark, while given_ keeps the whole history
 * for Given.
 */
#include "platform/vibration.h"

#include <string>

#include "platform/log.h"

namespace korvallo {

std::string_view VibrationName(VibrationPattern pattern) {
    switch (pattern) {
        case VibrationPattern::kError:
            return "error";
        case VibrationPattern::kPop:
            return "pop";
    }
    return "unknown";
}

std::vector<int> VibrationTimingsMs(VibrationPattern pattern) {
    switch (pattern) {
        case VibrationPattern::kError:
            return {50, 50, 50};
        case VibrationPattern::kPop:
            return {50};
    }
    return {};
}

Vibration::Vibration(Log* log) : log_(log) {}

void Vibration::Vibrate(VibrationPattern pattern) {
    if (log_ != nullptr) {
        log_->Write("Vibrate: " + std::string(VibrationName(pattern)));
    }
    given_.push_back(pattern);
}

void Vibration::VibrateIf(bool switchOn, VibrationPattern pattern) {
    if (switchOn) {
        Vibrate(pattern);
    }
}

std::vector<VibrationPattern> Vibration::TakeGiven() {
    // With five entries and taken_ at 3, this copies entries 3 and 4; taken_ then becomes 5, so a
    // second call right away returns an empty list.
    std::vector<VibrationPattern> out(given_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                      given_.end());
    taken_ = given_.size();
    return out;
}

}  // namespace korvallo
