/*
 * Maps a throw to its coins and label, and reads the UTC time out of a time service's JSON reply,
 * giving an empty result when the reply is unusable.
 */
#include "rewards/golden_dice_rules.h"

#include <nlohmann/json.hpp>

namespace korvallo {

GoldenPrize GoldenPrizeFor(int thrown) {
    switch (thrown) {
        case 1:
            return {5'000, "5000"};
        case 5:
            return {8'000, "8000"};
        case 6:
            return {10'000, "10000"};
        default:
            // Covers throws 2 to 4 and anything out of range.
            return {};
    }
}

std::optional<UtcTime> ParseTimeServiceReply(std::string_view body) {
    // With exceptions turned off, malformed JSON yields a discarded value, tested next.
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) {
        return std::nullopt;
    }
    const auto field = reply.find("utc_datetime");
    if (field == reply.end() || !field->is_string()) {
        return std::nullopt;
    }
    // Borrows the string inside reply, without a copy.
    const std::string& text = field->get_ref<const std::string&>();
    // Year 0 reads as four digits but is no year of the calendar the reply speaks of.
    if (text.size() < 4 || text.compare(0, 4, "0000") == 0) {
        return std::nullopt;
    }
    return ParseIsoUtc(text);
}

}  // namespace korvallo
