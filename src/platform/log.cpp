#include "platform/log.h"

#include <cstdio>

namespace korvallo {

void Log::Write(std::string_view line) {
    // Capture is bounded so a long soak run cannot grow memory without limit.
    constexpr size_t kMaxLines = 20000;
    if (lines_.Size() >= kMaxLines) {
        lines_.DropOldest(kMaxLines / 2);
    }
    lines_.Write(line);
    if (echo_) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

}  // namespace korvallo
