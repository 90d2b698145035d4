#pragma once
// The main menu's decisions as plain values: bet stakes, the tournament share, which panel
// the back key closes, the loading texts and the safe-area anchors.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/geometry.h"

namespace korvallo {

inline constexpr int kComputerMatchFee = 500;
inline constexpr double kMenuCoverSeconds = 6.0;
inline constexpr double kPanelCoverSeconds = 2.0;
inline constexpr double kStartDelaySeconds = 2.0;
inline constexpr double kBetTransitionSeconds = 0.5;
inline constexpr double kContextResetSeconds = 2.0;
inline constexpr double kFirstPictureRefreshSeconds = 2.0;
inline constexpr double kPhotoLoadDelaySeconds = 0.5;
inline constexpr float kActivationProgress = 0.89f;
inline constexpr int kFeatureAnnouncements = 11;

// A bet tile's label names the pot; the stake is half of it. Labels outside the table have
// no stake.
std::optional<int> BetStakeForLabel(std::string_view label);

// The share of a tournament's total prize that "TournamentAmount" records.
int TournamentAmountFor(int totalPrize);

// What is showing on the menu when the back key is pressed.
struct MenuVisibility {
    bool shop = false;
    bool shopItemPage = false;
    bool events = false;
    bool rewards = false;
    bool watchVideo = false;
    bool playerCount = false;
    bool computer = false;
    bool colour = false;
    bool piggyBank = false;
    bool bet = false;
    bool settings = false;
    bool tournamentList = false;
    bool tournamentLobby = false;
    bool modePanel = false;
    bool home = false;
    // A notice drawn over the home area (fortune wheel, daily reward, not enough coins): the
    // log-out panel would open unseen beneath it.
    bool popup = false;
};

enum class BackRule {
    kCloseShop,
    kCloseShopItemPage,
    kCloseEvents,
    kCloseRewards,
    kCloseWatchVideo,
    kClosePlayerCount,
    kCloseComputer,
    kClosePiggyBank,
    kCloseBet,
    kCloseSettings,
    kCloseTournamentList,
    kCloseTournamentLobby,
    kOfferLogOut,
    kNone,
};

// The first rule that matches, in the menu's fixed order.
BackRule ChooseBackRule(const MenuVisibility& visible);

// "Loading", "Loading.", ... for steps 0..3 (any step wraps round).
std::string LoadingDots(int step);
// "L O A D I N G", "L O A D I N G .", ... for steps 0..3 (any step wraps round).
std::string SpacedLoadingDots(int step);

// A panel fitted to the safe area: its minimum and maximum anchors in the engine's y-down
// anchor space, the safe rectangle divided by the screen size. A screen without a size
// yields the full-screen anchors rather than a division by zero.
std::pair<Vec2, Vec2> SafeAreaAnchors(const RectF& safe, Vec2 screen);

}  // namespace korvallo
