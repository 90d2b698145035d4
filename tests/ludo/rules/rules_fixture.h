#pragma once
// Positions for rules tests are written as one text line; a line that does not parse is a
// broken test, reported at the line that wrote it.

#include <gtest/gtest.h>

#include <string_view>

#include "ludo/rules/state_text_rules.h"

namespace korvallo::ludo::testing {

inline RulesState StateOf(std::string_view line) {
    const auto state = Parse(line);
    EXPECT_TRUE(state.has_value()) << "does not parse: " << line;
    return state.value_or(RulesState{});
}

// Route index of a ring cell on a seat's route (cells count from seat 1's start square).
constexpr int IndexOfCell(int seat, int cell) {
    return (cell - (seat - 1) * 13 + 52) % 52;
}

}  // namespace korvallo::ludo::testing
