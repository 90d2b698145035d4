#pragma once
// Readable names for parameterised suites, so a case's CTest name is the same in every build
// and can be selected: the case's own name, or its text made into a name.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvallo::testing_names {

// Letters and digits kept, every run of anything else one '_', as gtest wants.
inline std::string Readable(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        const bool word =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (word) {
            if (gap && !name.empty()) {
                name += '_';
            }
            name += c;
        }
        gap = !word;
    }
    return name.empty() ? "Empty" : name;
}

// A number as a name: "Minus5", "0p25", "NaN", "Infinity".
inline std::string Number(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    std::string sign = std::signbit(value) && value != 0.0 ? "Minus" : "";
    value = std::fabs(value);
    if (std::isinf(value)) {
        return sign + "Infinity";
    }
    if (value == std::floor(value) && value < 1e18) {
        return sign + std::to_string(static_cast<std::int64_t>(value));
    }
    std::string text = std::to_string(value);  // fixed, six decimals
    while (text.back() == '0') {
        text.pop_back();
    }
    for (char& c : text) {
        c = c == '.' ? 'p' : c;
    }
    return sign + text;
}

inline std::string_view AsText(const char* text) {
    return text != nullptr ? text : "null";
}
inline std::string_view AsText(std::string_view text) {
    return text;
}

// The case's `name` field.
struct ByName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return Readable(info.param.name);
    }
};

// A case named by its input text, with its index, since two texts may read alike as names.
template <auto Field>
struct ByText {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::to_string(info.index) + "_" + Readable(AsText(info.param.*Field));
    }
};

// A parameter that is itself a text, with its index for the same reason.
struct ByParamText {
    template <class Text>
    std::string operator()(const ::testing::TestParamInfo<Text>& info) const {
        return std::to_string(info.index) + "_" + Readable(AsText(info.param));
    }
};

}  // namespace korvallo::testing_names
