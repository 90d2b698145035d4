/*
 * Answers the menu's questions from plain arguments and keeps no state, so the functions can be
 * called in any order. Stakes come from a fixed table, the back key from a ranked series of
 * checks, and both loading texts from one shared helper.
 */
#include "shell/menu_rules.h"

#include <array>

namespace korvallo {

namespace {

struct BetTile {
    std::string_view label;
    int stake;
};

constexpr std::array<BetTile, 11> kBetTiles{{
    {"500", 250},
    {"1K", 500},
    {"5K", 2'500},
    {"10K", 5'000},
    {"50K", 25'000},
    {"100K", 50'000},
    {"500K", 250'000},
    {"1M", 500'000},
    {"5M", 2'500'000},
    {"10M", 5'000'000},
    {"50M", 25'000'000},
}};

std::string Dots(std::string base, std::string_view dot, int step) {
    // The remainder of a negative number is negative in C++, so 4 is added before the second
    // remainder: step -1 gives 3 dots, step 5 gives 1.
    const int count = ((step % 4) + 4) % 4;
    for (int i = 0; i < count; ++i) {
        base += dot;
    }
    return base;
}

}  // namespace

std::optional<int> BetStakeForLabel(std::string_view label) {
    // The match is exact, including case: "1K" gives 500, "1k" nothing.
    for (const BetTile& tile : kBetTiles) {
        if (tile.label == label) {
            return tile.stake;
        }
    }
    return std::nullopt;
}

int TournamentAmountFor(int totalPrize) {
    // Divided first, as the figure has always been recorded.
    return (totalPrize / 8) * 6;
}

BackRule ChooseBackRule(const MenuVisibility& visible) {
    if (visible.shop) {
        return BackRule::kCloseShop;
    }
    if (visible.shopItemPage) {
        return BackRule::kCloseShopItemPage;
    }
    if (visible.events) {
        return BackRule::kCloseEvents;
    }
    if (visible.rewards) {
        return BackRule::kCloseRewards;
    }
    if (visible.watchVideo) {
        return BackRule::kCloseWatchVideo;
    }
    if (visible.playerCount) {
        return BackRule::kClosePlayerCount;
    }
    // While the colour panel shows, this rule and the one for bets are passed over and the later
    // ones still get their turn.
    if (visible.computer && !visible.colour) {
        return BackRule::kCloseComputer;
    }
    if (visible.piggyBank) {
        return BackRule::kClosePiggyBank;
    }
    if (visible.bet && !visible.colour) {
        return BackRule::kCloseBet;
    }
    if (visible.settings) {
        return BackRule::kCloseSettings;
    }
    if (visible.tournamentList) {
        return BackRule::kCloseTournamentList;
    }
    if (visible.tournamentLobby) {
        return BackRule::kCloseTournamentLobby;
    }
    if (visible.modePanel && visible.home && !visible.popup) {
        return BackRule::kOfferLogOut;
    }
    return BackRule::kNone;
}

std::string LoadingDots(int step) {
    return Dots("Loading", ".", step);
}

std::string SpacedLoadingDots(int step) {
    return Dots("L O A D I N G", " .", step);
}

std::pair<Vec2, Vec2> SafeAreaAnchors(const RectF& safe, Vec2 screen) {
    // Written as a negation so that a NaN size is caught as well as zero and negative ones.
    if (!(screen.x > 0.0f) || !(screen.y > 0.0f)) {
        return {{0.0f, 0.0f}, {1.0f, 1.0f}};
    }
    const Vec2 min{safe.x / screen.x, safe.y / screen.y};
    const Vec2 max{(safe.x + safe.w) / screen.x, (safe.y + safe.h) / screen.y};
    return {min, max};
}

}  // namespace korvallo
