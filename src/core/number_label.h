#pragma once
// A label that keeps showing a stored integer in a number form, e.g.
// BindNumberLabel(coinsText, keys::kCoins, Coins, NumberForm::kShort): no screen re-reads the
// store.

#include <functional>
#include <string>
#include <string_view>

namespace korvallo {

class SettingsStore;
class Text;

// How the value is read: a wallet or counter reader (Coins, Gems) applies its key's rule.
using StoreReader = std::function<int(const SettingsStore& store)>;

enum class NumberForm {
    kPlain,  // "1500"
    kShort,  // GetAbreviation: "1.5K"
    kFull,   // FormatFullNumber: "1,500"
};

std::string FormatNumber(int value, NumberForm form);

// Shows `prefix` and `read(store)` at once and after every change of the key, for as long as
// the label's node exists.
void BindNumberLabel(Text& label, std::string_view key, StoreReader read, NumberForm form,
                     std::string prefix = {});
// The same with the key's plain stored value, 0 when absent.
void BindNumberLabel(Text& label, std::string_view key, NumberForm form, std::string prefix = {});

}  // namespace korvallo
