/*
 * Turns script text into a flat command list in one pass and stops at the first error. Each line
 * loses its carriage return, indent and optional mark, then SplitArguments cuts it into words and
 * the first one becomes the command name. Blocks are not nested in the result: a stack of open
 * `repeat` and `if` lines lets a later `else` or `end` write its own index back into the line that
 * opened the block. After an error the commands read so far stay in the result beside it.
 */
#include "platform/automation/script.h"

namespace korvallo {

std::optional<std::vector<std::string>> SplitArguments(std::string_view text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
            ++i;
        }
        if (i >= text.size()) {
            break;
        }
        std::string token;
        // A quote opens a quoted word only at the start of a word, and the closing quote ends that
        // word even with no space after it. So "a b"c gives two words, while a"b stays one word
        // with the quote in it.
        if (text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                const char c = text[i++];
                if (c == '\\' && i < text.size()) {
                    token += text[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    token += c;
                }
            }
            if (!closed) {
                return std::nullopt;
            }
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t') {
                token += text[i++];
            }
        }
        out.push_back(std::move(token));
    }
    return out;
}

ParsedScript ParseScript(std::string_view text) {
    ParsedScript result;
    std::vector<size_t> openBlocks;  // indexes of the `repeat` and `if` lines not yet closed
    int lineNumber = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t end = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // One past the size ends the loop, since pos == size still counts as a line. Text ending
        // in a newline therefore yields one last empty line, which is skipped.
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') {
            continue;
        }
        line.remove_prefix(first);
        ScriptCommand command;
        command.line = lineNumber;
        if (line.size() >= 2 && line[0] == '?' && (line[1] == ' ' || line[1] == '\t')) {
            command.optional = true;
            line.remove_prefix(2);
        }
        auto args = SplitArguments(line);
        if (!args) {
            result.error = ScriptParseError{lineNumber, "unclosed quote"};
            return result;
        }
        if (args->empty()) {
            continue;
        }
        command.name = (*args)[0];
        if (command.name.empty()) {
            // A quoted empty first word ("" press) names no command; refused where it stands
            // instead of running as an unknown one later.
            result.error = ScriptParseError{lineNumber, "empty command name"};
            return result;
        }
        args->erase(args->begin());
        command.args = std::move(*args);
        if (command.name == "repeat" || command.name == "if") {
            openBlocks.push_back(result.commands.size());
        } else if (command.name == "else") {
            // Only the innermost open block counts, so an `else` inside a `repeat` is refused even
            // when an `if` encloses that `repeat`.
            if (openBlocks.empty() || result.commands[openBlocks.back()].name != "if" ||
                result.commands[openBlocks.back()].blockElse >= 0) {
                result.error = ScriptParseError{lineNumber, "else without if"};
                return result;
            }
            // The size before the push is the index this command is about to get. For the lines
            // if, press, else, back, end, the `if` at 0 gets blockElse 2 and blockEnd 4.
            result.commands[openBlocks.back()].blockElse = static_cast<int>(result.commands.size());
        } else if (command.name == "end") {
            if (openBlocks.empty()) {
                result.error = ScriptParseError{lineNumber, "end without repeat or if"};
                return result;
            }
            result.commands[openBlocks.back()].blockEnd = static_cast<int>(result.commands.size());
            openBlocks.pop_back();
        }
        result.commands.push_back(std::move(command));
    }
    if (!openBlocks.empty()) {
        const ScriptCommand& open = result.commands[openBlocks.back()];
        result.error = ScriptParseError{open.line, open.name + " without end"};
    }
    return result;
}

}  // namespace korvallo
