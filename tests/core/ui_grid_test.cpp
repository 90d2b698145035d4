#include <gtest/gtest.h>

#include <vector>

#include "core/ui/ui_kit.h"

namespace korvallo {
namespace {

// Three columns 100 px apart centred on x 500, rows 200 px apart from y 50.
ui::Grid ThreeAcross(int count) {
    return ui::Grid{count, 3, 500.0f, 50.0f, {100.0f, 200.0f}};
}

std::vector<float> RowXs(const ui::Grid& grid, int firstIndex, int inRow) {
    std::vector<float> xs;
    for (int i = firstIndex; i < firstIndex + inRow; ++i) {
        xs.push_back(grid.Cell(i).x);
    }
    return xs;
}

TEST(UiGrid, FullRowsSpreadEvenlyAboutTheCentre) {
    const ui::Grid grid = ThreeAcross(6);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(RowXs(grid, 0, 3), (std::vector<float>{400.0f, 500.0f, 600.0f}));
    EXPECT_EQ(RowXs(grid, 3, 3), (std::vector<float>{400.0f, 500.0f, 600.0f}));
    EXPECT_FLOAT_EQ(grid.Cell(4).y, 250.0f);
}

struct ShortRowCase {
    const char* name;
    int count;
    std::vector<float> lastRowXs;
};

class UiGridShortRow : public ::testing::TestWithParam<ShortRowCase> {};

// The bet panel's eleven tables end in a row of two, centred under the three above.
TEST_P(UiGridShortRow, IsCentredUnderTheFullRows) {
    const ShortRowCase& c = GetParam();
    const ui::Grid grid = ThreeAcross(c.count);
    const int lastRow = grid.Rows() - 1;
    const int first = lastRow * 3;
    EXPECT_EQ(RowXs(grid, first, c.count - first), c.lastRowXs);
    EXPECT_FLOAT_EQ(grid.Cell(c.count - 1).y, 50.0f + 200.0f * static_cast<float>(lastRow));
    // The full rows above keep their places.
    EXPECT_EQ(RowXs(grid, 0, 3), (std::vector<float>{400.0f, 500.0f, 600.0f}));
}

INSTANTIATE_TEST_SUITE_P(Counts, UiGridShortRow,
                         ::testing::Values(ShortRowCase{"OneLeft", 4, {500.0f}},
                                           ShortRowCase{"TwoLeft", 11, {450.0f, 550.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiGrid, AFirstRowShorterThanTheColumnsIsCentredToo) {
    const ui::Grid grid = ThreeAcross(2);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(RowXs(grid, 0, 2), (std::vector<float>{450.0f, 550.0f}));
}

}  // namespace
}  // namespace korvallo
