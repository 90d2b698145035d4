/*
 * Pins the exact timing lists of two patterns, then checks that a vibration refused by the switch
 * reaches neither the lists nor the log.
 */
#include "platform/vibration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"

namespace korvallo {
namespace {

using Patterns = std::vector<VibrationPattern>;

TEST(VibrationPatterns, MatchTheDeviceTimings) {
    EXPECT_EQ(VibrationTimingsMs(VibrationPattern::kError), (std::vector<int>{50, 50, 50}));
    EXPECT_EQ(VibrationTimingsMs(VibrationPattern::kPop), (std::vector<int>{50}));
}

TEST(Vibration, GivesLogsAndListsOnlyWhatTheSwitchAllows) {
    Log log;
    log.SetEcho(false);
    Vibration vibration(&log);
    vibration.VibrateIf(true, VibrationPattern::kPop);
    // Had this one gone through, the take below would hold three patterns instead of two.
    vibration.VibrateIf(false, VibrationPattern::kError);
    vibration.Vibrate(VibrationPattern::kError);  // callers that ignore the switch
    EXPECT_EQ(vibration.TakeGiven(), (Patterns{VibrationPattern::kPop, VibrationPattern::kError}));
    // The first take drained the pending patterns, yet Given() still counts both afterwards.
    EXPECT_TRUE(vibration.TakeGiven().empty());
    EXPECT_EQ(vibration.Given().size(), 2u);
    EXPECT_EQ(log.TakeNew(), (std::vector<std::string>{"Vibrate: pop", "Vibrate: error"}));
}

}  // namespace
}  // namespace korvallo
