#pragma once
// The values that dress the match screen, as plain functions: catalogue sizes, picture names,
// the pot label, the corner map of a colour choice and the board's turn.

#include <array>
#include <optional>
#include <string>

#include "ludo/match/setup_values.h"
#include "platform/geometry.h"

namespace korvallo::match_dressing {

// Numbered pictures of the art pack; a stored index outside these names no picture.
inline constexpr int kThemes = 8;
inline constexpr int kBoards = 12;
inline constexpr int kPawnSets = 24;
inline constexpr int kBadges = 14;
// The remote opponent shows a random pawn style from the first this many sets.
inline constexpr int kOpponentPawnSets = 20;

// Picture index of pawn colours: 0 blue, 1 green, 2 red, 3 yellow.
inline constexpr int kPictureColours = 4;
const char* PictureColourName(int pictureIndex);

inline bool InRange(int index, int count) {
    return index >= 0 && index < count;
}

// Empty when the index is outside its catalogue.
std::string ThemePicture(int bgNum);
std::string BoardPicture(int boardNum);
std::string BadgePicture(int badgeNum);
std::string PawnPicture(int pawnSet, int pictureIndex);

// The pot shown in a remote match: twice the bet, short for the bets the menu offers.
std::string PotLabel(int betamount);

// The corner map a colour button sets; nothing for a value other than 0..3.
std::optional<ColorSelectPanelValues> CornerMapFor(int pinColor);

// Counter-clockwise degrees that bring a colour's yard (picture index) to the bottom-left;
// nothing for an index other than 0..3.
std::optional<float> BoardTurnFor(int pictureIndex);

// The pass-and-play dressing of one colour choice: the board's turn and the colour picture
// of the pawns in each corner.
struct PassAndPlayLayout {
    float boardTurn = 0.0f;
    int downLeft = 3;
    int upLeft = 1;
    int upRight = 2;
    int downRight = 0;
};
PassAndPlayLayout PassAndPlayLayoutFor(PinColor color);

// The colour (picture index) each seat's yard shows, seat 1 first (bottom-left, then clockwise).
std::array<int, 4> SeatColours(const ColorSelectPanelValues& corners);
std::array<int, 4> SeatColours(const PassAndPlayLayout& layout);
// The glow around a seat on turn, in its yard's colour.
Color SeatGlowColour(int pictureIndex);

// A pass-and-play name for seats 2..4; "Null", empty and a lone space stand for no name.
std::string SeatNameOr(const std::string& stored, int seat);

}  // namespace korvallo::match_dressing
