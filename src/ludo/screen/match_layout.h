#pragma once
// Where the match screen's parts sit in the 1080x1920 portrait space.

#include "platform/geometry.h"

namespace korvallo::match_layout {

inline constexpr float kBoardSize = 1020.0f;
inline constexpr Vec2 kBoardCentre{540.0f, 975.0f};
inline constexpr Vec2 kSeatPanelSize{510.0f, 190.0f};
inline constexpr float kDiceSize = 150.0f;
// The picture fills the frame's inner disc (radius 98 of its 240 pixels) and a little more,
// so the ring covers the picture's edge.
inline constexpr float kAvatarFrameSize = 150.0f;
inline constexpr float kAvatarSize = 128.0f;
// The adaptive advert banner across the top while the screen is open; nothing of the match
// lies under it.
inline constexpr int kTopBannerHeight = 60;
// Pause button and pot above the top seats, below the banner.
inline constexpr Vec2 kPauseButtonCentre{90.0f, 150.0f};
inline constexpr Vec2 kPotCentre{540.0f, 150.0f};
inline constexpr Vec2 kPawnSize{62.0f, 84.0f};
// The seat's mark sits on the pawn's head (the pictures' heads are centred near a third down).
inline constexpr Vec2 kPawnMarkAnchor{0.5f, 0.30f};
inline constexpr float kPawnMarkSide = 42.0f;
// The same mark on the seat's picture frame.
inline constexpr float kSeatMarkSide = 50.0f;

// Seat panels: seat 1 bottom-left, then clockwise (2 top-left, 3 top-right, 4 bottom-right).
constexpr Vec2 SeatPanelCentre(int seat) {
    const float left = 285.0f;
    const float right = 795.0f;
    const float top = 348.0f;
    const float bottom = 1605.0f;
    switch (seat) {
        case 1:
            return {left, bottom};
        case 2:
            return {left, top};
        case 3:
            return {right, top};
        default:
            return {right, bottom};
    }
}

constexpr bool SeatOnLeft(int seat) {
    return seat == 1 || seat == 2;
}

}  // namespace korvallo::match_layout
