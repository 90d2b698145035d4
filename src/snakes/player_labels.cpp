/*
 * Picks a seat's label: a stored " " for player 2 gives "Player 2", while two blanks pass
 * unchanged.
 */
#include "snakes/player_labels.h"

namespace korvallo::snakes {

std::string SeatLabel(const std::string& stored, int player) {
    if (stored.empty() || stored == "Null" || stored == " ") {
        return "Player " + std::to_string(player);
    }
    return stored;
}

}  // namespace korvallo::snakes
