#include "platform/log.h"

#include <algorithm>
#include <cstdio>

namespace korvallo {

std::uint32_t Log::Id(std::string_view line) {
    if (const auto it = ids_.find(line); it != ids_.end()) {
        return it->second;
    }
    const auto id = static_cast<std::uint32_t>(distinct_.size());
    distinct_.emplace_back(line);
    ids_.emplace(distinct_.back(), id);
    return id;
}

void Log::DropOldest(size_t count) {
    order_.erase(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(count));
    spelled_.erase(spelled_.begin(), spelled_.begin() + static_cast<std::ptrdiff_t>(
                                                            std::min(count, spelled_.size())));
    taken_ = taken_ > count ? taken_ - count : 0;
    // Lines no longer in the kept part are let go of too, so a long run of ever new lines
    // stays as bounded as the count of lines.
    std::vector<std::string> kept;
    std::unordered_map<std::string, std::uint32_t, StringHash, std::equal_to<>> keptIds;
    for (std::uint32_t& id : order_) {
        const std::string& line = distinct_[id];
        const auto [it, added] = keptIds.try_emplace(line, static_cast<std::uint32_t>(kept.size()));
        if (added) {
            kept.push_back(line);
        }
        id = it->second;
    }
    distinct_ = std::move(kept);
    ids_ = std::move(keptIds);
}

void Log::Write(std::string_view line) {
    // Capture is bounded so a long soak run cannot grow memory without limit.
    constexpr size_t kMaxLines = 20000;
    if (order_.size() >= kMaxLines) {
        DropOldest(kMaxLines / 2);
    }
    order_.push_back(Id(line));
    if (echo_) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

const std::vector<std::string>& Log::All() const {
    for (size_t i = spelled_.size(); i < order_.size(); ++i) {
        spelled_.push_back(distinct_[order_[i]]);
    }
    return spelled_;
}

std::vector<std::string> Log::TakeNew() {
    std::vector<std::string> out;
    out.reserve(order_.size() - taken_);
    for (size_t i = taken_; i < order_.size(); ++i) {
        out.push_back(distinct_[order_[i]]);
    }
    taken_ = order_.size();
    return out;
}

bool Log::Contains(std::string_view fragment) const {
    for (const std::string& line : distinct_) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace korvallo
