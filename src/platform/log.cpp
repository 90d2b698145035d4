#include "platform/log.h"

#include <cstdio>

namespace korvallo {

void Log::Write(std::string_view line) {
    // Capture is bounded so a long soak run cannot grow memory without limit.
    constexpr size_t kMaxLines = 20000;
    if (lines_.size() >= kMaxLines) {
        const size_t drop = kMaxLines / 2;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
        taken_ = taken_ > drop ? taken_ - drop : 0;
    }
    lines_.emplace_back(line);
    if (echo_) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

std::vector<std::string> Log::TakeNew() {
    std::vector<std::string> out(lines_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                 lines_.end());
    taken_ = lines_.size();
    return out;
}

bool Log::Contains(std::string_view fragment) const {
    for (const auto& l : lines_) {
        if (l.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace korvallo
