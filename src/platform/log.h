#pragma once
// Plain-text diagnostic lines: written to stderr and kept in memory for tests and automation.

#include <string>
#include <string_view>
#include <vector>

namespace korvallo {

class Log {
  public:
    void Write(std::string_view line);

    // Lines written since the last call (the automation `log` command).
    std::vector<std::string> TakeNew();
    const std::vector<std::string>& All() const { return lines_; }
    bool Contains(std::string_view fragment) const;

    void SetEcho(bool echo) { echo_ = echo; }

  private:
    std::vector<std::string> lines_;
    size_t taken_ = 0;
    bool echo_ = true;
};

}  // namespace korvallo
