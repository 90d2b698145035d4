/*
 * Holds the number formatting functions to tables of exact results: the digit count, the short
 * form with one decimal and a K, M or B suffix, and the full form with commas. The tables centre
 * on values where the output changes shape, such as group borders, rounding ties and both ends of
 * int.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include <limits>
#include <ostream>
#include <string>

namespace korvallo {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// A case named by the number it formats.
struct ByValue {
    // A template, so one namer serves both case types; it needs only a value field. GoogleTest
    // wants unique names within an instantiation, so a number may appear only once in each table.
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return "Of" + testing_names::Number(info.param.value);
    }
};

struct DigitsCase {
    int value;
    int digits;
};

class NumberOfDigits : public ::testing::TestWithParam<DigitsCase> {};

// Zero and negative values have 0 digits by this function's rule, so a caller cannot take the
// result as the printed length. The smallest int must also give 0.
TEST_P(NumberOfDigits, CountsPositiveValuesOnly) {
    EXPECT_EQ(GetNumberOfDigits(GetParam().value), GetParam().digits) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Table, NumberOfDigits,
                         ::testing::Values(DigitsCase{kMin, 0}, DigitsCase{-1, 0}, DigitsCase{0, 0},
                                           DigitsCase{1, 1}, DigitsCase{9, 1}, DigitsCase{10, 2},
                                           DigitsCase{999, 3}, DigitsCase{1000, 4},
                                           DigitsCase{999999, 6}, DigitsCase{1000000, 7},
                                           DigitsCase{kMax, 10}),
                         ByValue{});

// Shared by the short and the full form, which both map an int to text.
struct TextCase {
    int value;
    const char* text;
};

// Shows a failing case as the number and its quoted text instead of a pointer value.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.value << " -> \"" << c.text << '"';
}

class Abreviation : public ::testing::TestWithParam<TextCase> {};

// The suffix follows the size of the value before rounding: 999999 is 999.999K and becomes
// 1000.0K, not 1.0M. Otherwise the value is divided by its group and rounded to one decimal, so
// 12345 is 12.345K and prints as 12.3K. Values below 1000 keep the decimal but get no suffix.
TEST_P(Abreviation, WritesOneDecimalAndGroupSuffix) {
    EXPECT_EQ(GetAbreviation(GetParam().value), GetParam().text) << GetParam().value;
}

// The examples every balance label is held to.
INSTANTIATE_TEST_SUITE_P(Examples, Abreviation,
                         ::testing::Values(TextCase{0, "0.0"}, TextCase{20, "20.0"},
                                           TextCase{999, "999.0"}, TextCase{1000, "1.0K"},
                                           TextCase{1500, "1.5K"}, TextCase{12345, "12.3K"},
                                           TextCase{10000, "10.0K"}, TextCase{100000, "100.0K"},
                                           TextCase{999999, "1000.0K"}, TextCase{1000000, "1.0M"},
                                           TextCase{2500000, "2.5M"}, TextCase{kMax, "2.1B"},
                                           TextCase{-5, "-5000.0"}),
                         ByValue{});

// A half goes away from zero, decided on the decimal value, not on a float near it.
INSTANTIATE_TEST_SUITE_P(Ties, Abreviation,
                         ::testing::Values(TextCase{1250, "1.3K"}, TextCase{11250, "11.3K"},
                                           TextCase{1050, "1.1K"}, TextCase{1049, "1.0K"},
                                           TextCase{1949, "1.9K"}, TextCase{1950, "2.0K"},
                                           TextCase{999949, "999.9K"}, TextCase{999950, "1000.0K"},
                                           TextCase{1050000, "1.1M"}, TextCase{1250000, "1.3M"},
                                           TextCase{1049999, "1.0M"}, TextCase{2049999999, "2.0B"},
                                           TextCase{2050000000, "2.1B"}),
                         ByValue{});

// Rounding up to a full thousand does not move a value into the next group: 999999999 prints as
// 1000.0M, and only one more gives 1.0B. The text for the smallest int is far outside the range of
// int, so the calculation cannot stay in that type.
INSTANTIATE_TEST_SUITE_P(Boundaries, Abreviation,
                         ::testing::Values(TextCase{1, "1.0"}, TextCase{-1, "-1000.0"},
                                           TextCase{kMin, "-2147483648000.0"},
                                           TextCase{999999999, "1000.0M"},
                                           TextCase{1000000000, "1.0B"}, TextCase{99999, "100.0K"},
                                           TextCase{100001, "100.0K"}),
                         ByValue{});

class FullNumber : public ::testing::TestWithParam<TextCase> {};

// Nothing is rounded here, and the sign takes no part in the grouping: -999 gets no comma, -1234
// gets one. The smallest int has no positive counterpart in int, so simply negating it first would
// overflow.
TEST_P(FullNumber, GroupsThousandsWithCommas) {
    EXPECT_EQ(FormatFullNumber(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Table, FullNumber,
                         ::testing::Values(TextCase{0, "0"}, TextCase{999, "999"},
                                           TextCase{1000, "1,000"}, TextCase{10000, "10,000"},
                                           TextCase{100000, "100,000"},
                                           TextCase{1234567, "1,234,567"}, TextCase{-999, "-999"},
                                           TextCase{-1234, "-1,234"},
                                           TextCase{kMax, "2,147,483,647"},
                                           TextCase{kMin, "-2,147,483,648"}),
                         ByValue{});

}  // namespace
}  // namespace korvallo
