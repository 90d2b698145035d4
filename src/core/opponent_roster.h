#pragma once
// The simulated remote opponents: entry r has a display name and the picture
// "Profile_images/" + r. The opponent finder and the match screen share this one list.

#include <string>
#include <vector>

namespace korvallo {

inline constexpr int kRosterSize = 240;

const std::vector<std::string>& OpponentRosterNames();
std::string OpponentPicture(int entry);

}  // namespace korvallo
