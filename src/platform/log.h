#pragma once
// Plain-text diagnostic lines: written to stderr and kept in memory for tests and automation.

#include <string>
#include <string_view>
#include <vector>

#include "platform/line_record.h"

namespace korvallo {

class Log {
  public:
    void Write(std::string_view line);

    // Lines written since the last call (the automation `log` command).
    std::vector<std::string> TakeNew() { return lines_.TakeNew(); }
    const std::vector<std::string>& All() const { return lines_.All(); }
    bool Contains(std::string_view fragment) const { return lines_.Contains(fragment); }

    void SetEcho(bool echo) { echo_ = echo; }

  private:
    LineRecord lines_;
    bool echo_ = true;
};

}  // namespace korvallo
