/*
 * Turns a skin number into sprite paths, passing it through CheckedSkin first, so a stored 7 gives
 * "Snakes/Boards/0".
 */
#include "snakes/board_skins.h"

namespace korvallo::snakes {

int CheckedSkin(int stored) {
    return stored >= 0 && stored < kBoardSkins ? stored : 0;
}

std::string BoardSprite(int skin) {
    return "Snakes/Boards/" + std::to_string(CheckedSkin(skin));
}

std::string BoardThumb(int skin) {
    return "Snakes/Thumbs/" + std::to_string(CheckedSkin(skin));
}

}  // namespace korvallo::snakes
