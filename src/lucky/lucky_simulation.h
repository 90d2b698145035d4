#pragma once
// Many Lucky Seven rounds on one bet without a screen: the dice drawn as the table draws
// them, the returns counted by the same rules, for checking the house edge.

#include <cstdint>
#include <optional>
#include <string>

#include "lucky/lucky_rules.h"

namespace korvallo::lucky {

struct LuckySimulation {
    long long rounds = 0;
    long long wins = 0;
    long long staked = 0;    // coins taken
    long long returned = 0;  // coins paid back
    double ReturnPerStake() const {
        return staked == 0 ? 0.0 : static_cast<double>(returned) / static_cast<double>(staked);
    }
    double HouseEdge() const { return 1.0 - ReturnPerStake(); }
};

// "under", "seven", "over"; nullopt for anything else.
std::optional<CardSelection> ParseChoice(const std::string& name);

LuckySimulation SimulateLucky(long long rounds, CardSelection choice, int stake,
                              std::uint64_t seed);

}  // namespace korvallo::lucky
