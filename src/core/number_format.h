#pragma once
// How balances and prices are written on every label: the short form ("12.3K") and the full
// form with thousands separators ("10,000").

#include <string>

namespace korvallo {

// Decimal digits of a positive value; 0 for zero and negative values.
int GetNumberOfDigits(int value);

// One decimal and a K, M or B suffix by groups of three digits: 1500 "1.5K", 999 "999.0",
// 999999 "1000.0K", 2147483647 "2.1B". A half rounds away from zero (1250 "1.3K"). Zero and
// negative values are scaled by a thousand without a suffix (-5 "-5000.0"), as the balance
// labels have always shown them.
std::string GetAbreviation(int value);

// 10000 "10,000", -1234567 "-1,234,567".
std::string FormatFullNumber(int value);

}  // namespace korvallo
