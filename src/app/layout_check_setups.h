#pragma once
// The ways the layout check opens screens that depend on how they were reached (the match
// screen for each kind of match); every other registered screen is opened as it is.

#include <vector>

#include "app/layout_check_run.h"

namespace korvallo {
std::vector<ScreenSetup> ScreensWithSetups();
}  // namespace korvallo
