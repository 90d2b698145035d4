/*
 * Keeps the text of each distinct line in distinct_, its index there in ids_, and the written
 * sequence as indices in order_. Reading turns indices back into text. DropOldest renumbers
 * everything, so texts, indices and both read positions must change together.
 */
#include "platform/line_record.h"

#include <algorithm>

namespace korvallo {

LineRecord::Id LineRecord::Intern(std::string_view line) {
    if (const auto it = ids_.find(line); it != ids_.end()) {
        return it->second;
    }
    const auto id = static_cast<Id>(distinct_.size());
    distinct_.emplace_back(line);
    ids_.emplace(distinct_.back(), id);
    return id;
}

// Adds only what was written since the last call, so the returned reference is to a cache that
// later calls extend.
const std::vector<std::string>& LineRecord::All() const {
    for (size_t i = spelled_.size(); i < order_.size(); ++i) {
        spelled_.push_back(distinct_[order_[i]]);
    }
    return spelled_;
}

std::vector<std::string> LineRecord::TakeNew() {
    std::vector<std::string> out;
    out.reserve(order_.size() - taken_);
    for (size_t i = taken_; i < order_.size(); ++i) {
        out.push_back(distinct_[order_[i]]);
    }
    taken_ = order_.size();
    return out;
}

bool LineRecord::Contains(std::string_view fragment) const {
    return std::any_of(distinct_.begin(), distinct_.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    });
}

void LineRecord::DropOldest(size_t count) {
    count = std::min(count, order_.size());
    order_.erase(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(count));
    spelled_.erase(spelled_.begin(), spelled_.begin() + static_cast<std::ptrdiff_t>(
                                                            std::min(count, spelled_.size())));
    // With 5 taken, dropping 3 leaves 2; with 2 taken it leaves 0.
    taken_ = taken_ > count ? taken_ - count : 0;
    std::vector<std::string> kept;
    std::unordered_map<std::string, Id, StringHash, std::equal_to<>> keptIds;
    // Renumbers by first use: 7, 3, 7 becomes 0, 1, 0.
    for (Id& id : order_) {
        const std::string& line = distinct_[id];
        const auto [it, added] = keptIds.try_emplace(line, static_cast<Id>(kept.size()));
        if (added) {
            kept.push_back(line);
        }
        id = it->second;
    }
    distinct_ = std::move(kept);
    ids_ = std::move(keptIds);
}

}  // namespace korvallo
