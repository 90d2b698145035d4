/*
 * Turns stored indexes, bets and colour choices into picture paths, labels, angles and colours,
 * keeping no state between calls. Picture lookups answer an out-of-range index with an empty
 * string, while the corner map and the board turn answer with an empty optional. PinColor values
 * choose a layout, and picture indexes name the colour that a corner shows. Both layout types
 * reduce to one seat-ordered array through SeatColours.
 */
#include "ludo/screen/match_dressing.h"

#include <array>
#include <utility>

namespace korvallo::match_dressing {

const char* PictureColourName(int pictureIndex) {
    static constexpr std::array<const char*, kPictureColours> kNames = {"blue", "green", "red",
                                                                        "yellow"};
    return InRange(pictureIndex, kPictureColours) ? kNames[pictureIndex] : "";
}

std::string ThemePicture(int bgNum) {
    return InRange(bgNum, kThemes) ? "shop/Themes/Selected/" + std::to_string(bgNum) : "";
}

std::string BoardPicture(int boardNum) {
    return InRange(boardNum, kBoards) ? "shop/Boards/Boards/" + std::to_string(boardNum) : "";
}

std::string BadgePicture(int badgeNum) {
    return InRange(badgeNum, kBadges) ? "shop/Badges/" + std::to_string(badgeNum) : "";
}

// Both indexes must be in range or the whole path is empty: set 3 with index 2 gives
// "Pawns/3/red", set 24 gives "".
std::string PawnPicture(int pawnSet, int pictureIndex) {
    if (!InRange(pawnSet, kPawnSets) || !InRange(pictureIndex, kPictureColours)) {
        return "";
    }
    return "Pawns/" + std::to_string(pawnSet) + "/" + PictureColourName(pictureIndex);
}

std::string PotLabel(int betamount) {
    static constexpr std::array<std::pair<int, const char*>, 10> kShort = {{
        {250, "500"},
        {500, "1K"},
        {2500, "5K"},
        {5000, "10K"},
        {25000, "50K"},
        {50000, "100K"},
        {250000, "500K"},
        {500000, "1M"},
        {2500000, "5M"},
        {5000000, "10M"},
    }};
    // Only an exact bet gets a short label: 250 gives "500", while 300 falls through and is
    // written out as "600".
    for (const auto& [bet, label] : kShort) {
        if (bet == betamount) {
            return label;
        }
    }
    // Twice a large bet does not fit an int; the pot is written from 64 bits.
    const long long pot = 2LL * betamount;
    const std::string digits = std::to_string(pot < 0 ? -pot : pot);
    std::string out;
    if (pot < 0) {
        out.push_back('-');
    }
    // The leading group takes the one to three digits left over, so the rest splits evenly: a bet
    // of 6000 makes "12000", first is 2, and the label is "12,000".
    const size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, first);
    for (size_t i = first; i < digits.size(); i += 3) {
        out.push_back(',');
        out.append(digits, i, 3);
    }
    return out;
}

std::optional<ColorSelectPanelValues> CornerMapFor(int pinColor) {
    switch (pinColor) {
        case static_cast<int>(PinColor::Red):
            return ColorSelectPanelValues{0, 3, 2, 1};
        case static_cast<int>(PinColor::Green):
            return ColorSelectPanelValues{2, 0, 1, 3};
        case static_cast<int>(PinColor::Yellow):
            return ColorSelectPanelValues{1, 2, 3, 0};
        case static_cast<int>(PinColor::Blue):
            return ColorSelectPanelValues{3, 1, 0, 2};
        default:
            return std::nullopt;
    }
}

std::optional<float> BoardTurnFor(int pictureIndex) {
    switch (pictureIndex) {
        case 0:
            return 270.0f;
        case 1:
            return 90.0f;
        case 2:
            return 180.0f;
        case 3:
            return 0.0f;
        default:
            return std::nullopt;
    }
}

// Clockwise from the bottom-left, each row is the same ring of green 1, red 2, blue 0, yellow 3,
// begun at the chosen colour. The turn equals BoardTurnFor of that first index, so the two tables
// must change together.
PassAndPlayLayout PassAndPlayLayoutFor(PinColor color) {
    switch (color) {
        case PinColor::Green:
            return {90.0f, 1, 2, 0, 3};
        case PinColor::Red:
            return {180.0f, 2, 0, 3, 1};
        case PinColor::Blue:
            return {270.0f, 0, 3, 1, 2};
        // An unknown value also gets the unturned yellow layout, so callers always receive a
        // usable one.
        case PinColor::Yellow:
        default:
            return {0.0f, 3, 1, 2, 0};
    }
}

// Seat n lands at index n - 1.
std::array<int, 4> SeatColours(const ColorSelectPanelValues& corners) {
    return {corners.bottomLeft, corners.topLeft, corners.topRight, corners.bottomRight};
}

std::array<int, 4> SeatColours(const PassAndPlayLayout& layout) {
    return {layout.downLeft, layout.upLeft, layout.upRight, layout.downRight};
}

Color SeatGlowColour(int pictureIndex) {
    static constexpr std::array<Color, kPictureColours> kGlow = {{
        {0x2F, 0x7D, 0xE1, 0xE0},
        {0x2D, 0xBE, 0x60, 0xE0},
        {0xE8, 0x45, 0x3C, 0xE0},
        {0xFF, 0xC8, 0x3D, 0xE0},
    }};
    return InRange(pictureIndex, kPictureColours) ? kGlow[pictureIndex] : Color{};
}

// The match is exact, so a name of two spaces is kept as it is.
std::string SeatNameOr(const std::string& stored, int seat) {
    if (stored == "Null" || stored.empty() || stored == " ") {
        return "Player " + std::to_string(seat);
    }
    return stored;
}

}  // namespace korvallo::match_dressing
