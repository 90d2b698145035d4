#include "core/number_format.h"

#include <cstdint>

namespace korvallo {

namespace {

// "<whole>.<tenth>" from a count of tenths.
std::string OneDecimal(std::int64_t tenths) {
    const bool negative = tenths < 0;
    const std::int64_t magnitude = negative ? -tenths : tenths;
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / 10);
    text += '.';
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

}  // namespace

int GetNumberOfDigits(int value) {
    if (value <= 0) {
        return 0;
    }
    int count = 0;
    while (true) {
        ++count;
        if (value <= 9) {
            return count;
        }
        value /= 10;
    }
}

std::string GetAbreviation(int value) {
    const int digits = GetNumberOfDigits(value);
    const int power = digits % 3 != 0 ? digits - digits % 3 : digits - 3;
    if (power < 0) {
        // Dividing by 10^-3 multiplies by a thousand; exact in 64 bits.
        return OneDecimal(std::int64_t{value} * 1000 * 10);
    }
    // Rounded on integers rather than on a binary float, where 1.25 or 11.25 land on either
    // side of the half by representation error; the shown digit is the decimal one.
    std::int64_t divisor = 1;
    for (int i = 0; i < power; ++i) {
        divisor *= 10;
    }
    const std::int64_t tenths = (std::int64_t{value} * 10 + divisor / 2) / divisor;
    const char* suffix = power == 3 ? "K" : power == 6 ? "M" : power == 9 ? "B" : "";
    return OneDecimal(tenths) + suffix;
}

std::string FormatFullNumber(int value) {
    const bool negative = value < 0;
    const std::int64_t magnitude = negative ? -std::int64_t{value} : std::int64_t{value};
    const std::string digits = std::to_string(magnitude);
    std::string text = negative ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

}  // namespace korvallo
