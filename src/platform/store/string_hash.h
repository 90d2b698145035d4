#pragma once
// Transparent string hash so maps keyed by std::string can be searched with a string_view.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace korvallo {

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
    size_t operator()(const std::string& text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
    size_t operator()(const char* text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

}  // namespace korvallo
