#pragma once
// The automation script format: one command a line, `#` comments, a leading "? " makes a
// command optional (a missing node or handler does not stop the script); `repeat N` and
// `if EXPRESSION` open a block that a line `end` closes (an `if` may have one `else`).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvallo {

struct ScriptCommand {
    int line = 0;
    bool optional = false;
    std::string name;               // "wait", "expect", "store", ...
    std::vector<std::string> args;  // split at spaces; "..." keeps spaces, \" and \\ escape
    // For `repeat` and `if`: the index of the matching `end` in the command list.
    int blockEnd = -1;
    // For `if`: the index of its `else`, if it has one.
    int blockElse = -1;
};

struct ScriptParseError {
    int line = 0;
    std::string reason;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptParseError> error;
};

ParsedScript ParseScript(std::string_view text);

// Splits one line's arguments; nullopt when a quote is not closed.
std::optional<std::vector<std::string>> SplitArguments(std::string_view text);

}  // namespace korvallo
