#pragma once
// Starts a desktop program with an argument list, never through a shell, so nothing in
// an address (";", "$(...)", quotes) can become a command of its own.

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace korvallo {

// The desktop's opener for a web address: {"xdg-open", address}.
std::vector<std::string> OpenerCommand(std::string_view address);

class ProcessLauncher {
  public:
    ProcessLauncher() = default;
    // Collects the children that have ended; the ones still running are left to finish.
    ~ProcessLauncher();
    ProcessLauncher(const ProcessLauncher&) = delete;
    ProcessLauncher& operator=(const ProcessLauncher&) = delete;

    // Starts argv[0] (looked up on PATH) with argv as its arguments and returns at once;
    // false when it could not be started. Its input and output go to /dev/null, so it
    // cannot mix into the automation output; its errors still reach stderr.
    bool Launch(const std::vector<std::string>& argv);

    // Collects children that ended, without waiting for the others.
    void ReapFinished();
    size_t Running() const { return children_.size(); }

  private:
    std::vector<pid_t> children_;
};

}  // namespace korvallo
