// The automation script parser: any text gives commands or one error with a line number,
// and commands come in line order.
#include <cstdlib>
#include <string_view>

#include "fuzz_target.h"
#include "platform/automation/script.h"

namespace korvallo::fuzz {

std::vector<std::string> Seeds() {
    return {"wait 7\npress GuestLoginButtonclicked()\n? tap Overlay/Panel\n",
            "store set PlayerName \"Ada \\\"L\\\" \\\\ Lovelace\"\nexpect store Coins 10000\n",
            "# comment\n\nclock set 2026-12-24T09:00:00Z\nclock +3600\nnet off\nbackground 5\n",
            "type NameField \"Bob\"\nexpect text WinstatusOnline \"You Won\"\nquit\n"};
}

}  // namespace korvallo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvallo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParsedScript script = ParseScript(text);
    if (script.error && script.error->line <= 0)
        std::abort();
    int line = 0;
    for (const ScriptCommand& command : script.commands) {
        if (command.line <= line || command.name.empty())
            std::abort();
        line = command.line;
    }
    SplitArguments(text);
    return 0;
}
