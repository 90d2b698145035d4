// Stored time strings ("LastRewardTime", "GoldenLastRewardTime"): any text parses or is
// refused, and what parses is written back in a form that parses to the same time.
#include <cstdlib>
#include <string_view>

#include "core/time_text.h"
#include "fuzz_target.h"

namespace korvallo::fuzz {

std::vector<std::string> Seeds() {
    return {"12/24/2026 09:00:00", "1/2/2026 9:05:07 PM",    " 02/29/2024 00:00:00 ",
            "12/31/2200 23:59:59", "12/12/2026 12:00:00 AM", ""};
}

}  // namespace korvallo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvallo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = ParseStoredTime(text);
    if (!parsed)
        return 0;
    const std::string again = FormatStoredTime(*parsed);
    const auto back = ParseStoredTime(again);
    if (!back || FormatStoredTime(*back) != again)
        std::abort();
    return 0;
}
