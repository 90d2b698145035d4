// The board layout is shared with the game, which places pawns by it.
#pragma once
#include "../../src/ludo/board_geometry.h"
