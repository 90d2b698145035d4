/*
 * Checks the seat-order functions against a table that pairs each number of sides with its
 * expected cycle of seats. One parameterised test walks the cycle in both directions, then sweeps
 * the seat numbers 0 to 5 to confirm that a seat missing from the cycle has no neighbours.
 */
#include "ludo/rules/turn_order.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include <vector>

namespace korvallo::ludo {
namespace {

struct OrderCase {
    int sides;
    std::vector<int> cycle;  // seats in turn order from seat 1
};

class TurnOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(TurnOrder, CyclesThroughTheSeatsInUseOnly) {
    const auto& [sides, cycle] = GetParam();
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        const int seat = cycle[i];
        // The modulo closes the ring: with two sides, seat 3 at index 1 wraps to index 0, so seat
        // 1 must follow it.
        const int next = cycle[(i + 1) % cycle.size()];
        EXPECT_TRUE(SeatInUse(sides, seat));
        EXPECT_EQ(NextSeat(sides, seat), next) << "after " << seat;
        EXPECT_EQ(PreviousSeat(sides, next), seat) << "before " << next;
    }
    for (int seat = 0; seat <= 5; ++seat) {
        const bool listed = std::find(cycle.begin(), cycle.end(), seat) != cycle.end();
        EXPECT_EQ(SeatInUse(sides, seat), listed) << "seat " << seat;
        if (!listed) {
            EXPECT_EQ(NextSeat(sides, seat), std::nullopt) << "seat " << seat;
            EXPECT_EQ(PreviousSeat(sides, seat), std::nullopt) << "seat " << seat;
        }
    }
}

// One and five sides have an empty cycle, so only the sweep runs for them.
INSTANTIATE_TEST_SUITE_P(Sides, TurnOrder,
                         ::testing::Values(OrderCase{2, {1, 3}}, OrderCase{3, {1, 2, 3}},
                                           OrderCase{4, {1, 2, 3, 4}}, OrderCase{1, {}},
                                           OrderCase{5, {}}),
                         [](const auto& info) {
                             return std::to_string(info.param.sides) + "Sides";
                         });

}  // namespace
}  // namespace korvallo::ludo
