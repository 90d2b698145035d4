/*
 * Fills the name list from an included file on the first call and returns that same vector
 * afterwards.
 */
#include "core/opponent_roster.h"

namespace korvallo {

const std::vector<std::string>& OpponentRosterNames() {
    static const std::vector<std::string> names = {
#include "core/opponent_roster_names.inc"  // NOLINT
    };
    return names;
}

std::string OpponentPicture(int entry) {
    return "Profile_images/" + std::to_string(entry);
}

}  // namespace korvallo
