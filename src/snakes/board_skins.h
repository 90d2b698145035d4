#pragma once
// The board skins of Snakes and Ladders: pictures only, every skin has the same squares,
// snakes and ladders.

#include <string>

namespace korvallo::snakes {

inline constexpr int kBoardSkins = 4;

// "Snakes/Boards/<n>"; a stored choice outside the skins shows the first one.
std::string BoardSprite(int skin);
std::string BoardThumb(int skin);
// The stored choice when it names a skin, else 0.
int CheckedSkin(int stored);

}  // namespace korvallo::snakes
