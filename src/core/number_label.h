#pragma once
// A label that keeps showing a stored integer in a number form, e.g.
// BindNumberLabel(coinsText, keys::kCoins, NumberForm::kShort): no screen re-reads the store.

#include <string>
#include <string_view>

namespace korvallo {

class Text;

enum class NumberForm {
    kPlain,  // "1500"
    kShort,  // GetAbreviation: "1.5K"
    kFull,   // FormatFullNumber: "1,500"
};

std::string FormatNumber(int value, NumberForm form);

// Shows `prefix` and the key's value (0 when absent) at once and after every change of the
// key, for as long as the label's node exists.
void BindNumberLabel(Text& label, std::string_view key, NumberForm form, std::string prefix = {});

}  // namespace korvallo
