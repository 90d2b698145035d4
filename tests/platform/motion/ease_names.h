/*
 * Turns a curve into a readable test name by using its enum value as an index, so the table must
 * keep the enum's order; the size check assumes kInOutSine comes last.
 */
#pragma once
// Curve names for the test cases that run over curves.

#include <string>

#include "platform/motion/ease.h"

namespace korvallo::testing_names {

inline std::string EaseName(Ease ease) {
    static constexpr const char* kNames[] = {
        "Linear",      "InQuad",     "OutQuad",      "InOutQuad", "InCubic",
        "OutCubic",    "InOutCubic", "InBack",       "OutBack",   "InOutBack",
        "InElastic",   "OutElastic", "InOutElastic", "InBounce",  "OutBounce",
        "InOutBounce", "InSine",     "OutSine",      "InOutSine",
    };
    static_assert(std::size(kNames) == static_cast<std::size_t>(Ease::kInOutSine) + 1);
    return kNames[static_cast<std::size_t>(ease)];
}

}  // namespace korvallo::testing_names
