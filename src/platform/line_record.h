#pragma once
// Lines written in order, each distinct line kept once and the order as numbers: a session
// writes the same few lines thousands of times, and they are spelled out only when read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/store/string_hash.h"

namespace korvallo {

class LineRecord {
  public:
    using Id = std::uint32_t;

    // The number of a line, the same for every write of the same text.
    Id Intern(std::string_view line);
    void Add(Id id) { order_.push_back(id); }
    void Write(std::string_view line) { Add(Intern(line)); }

    size_t Size() const { return order_.size(); }
    const std::vector<std::string>& All() const;
    // Lines written since the last call.
    std::vector<std::string> TakeNew();
    bool Contains(std::string_view fragment) const;
    // Forgets the oldest lines, and the distinct lines no kept one uses, so a long run of
    // ever new lines stays as bounded as the count of lines. Ids taken before are void.
    void DropOldest(size_t count);

  private:
    std::vector<std::string> distinct_;
    std::unordered_map<std::string, Id, StringHash, std::equal_to<>> ids_;
    std::vector<Id> order_;
    mutable std::vector<std::string> spelled_;  // order_ spelled out as far as read
    size_t taken_ = 0;
};

}  // namespace korvallo
