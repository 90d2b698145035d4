#pragma once
// Plain-text diagnostic lines: written to stderr and kept in memory for tests and automation.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/store/string_hash.h"

namespace korvallo {

class Log {
  public:
    void Write(std::string_view line);

    // Lines written since the last call (the automation `log` command).
    std::vector<std::string> TakeNew();
    const std::vector<std::string>& All() const;
    bool Contains(std::string_view fragment) const;

    void SetEcho(bool echo) { echo_ = echo; }

  private:
    // Each distinct line is kept once and the order as numbers: a match writes the same few
    // lines hundreds of times, and the lines are spelled out in order only when read.
    std::uint32_t Id(std::string_view line);
    void DropOldest(size_t count);

    std::vector<std::string> distinct_;
    std::unordered_map<std::string, std::uint32_t, StringHash, std::equal_to<>> ids_;
    std::vector<std::uint32_t> order_;
    mutable std::vector<std::string> spelled_;  // order_ spelled out as far as read
    size_t taken_ = 0;
    bool echo_ = true;
};

}  // namespace korvallo
