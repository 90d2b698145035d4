// The public time service's reply: a JSON record whose "utc_datetime" is an ISO time. Any
// reply is read or refused without a crash or an exception.
#include <nlohmann/json.hpp>

#include <string_view>

#include "fuzz_target.h"
#include "platform/civil_time.h"

namespace korvallo::fuzz {

std::vector<std::string> Seeds() {
    return {R"({"utc_datetime":"2026-12-24T09:00:00.123456+00:00","unixtime":1798102800})",
            R"({"utc_datetime":"2026-12-24T09:00:00Z"})", R"({"utc_datetime":12})",
            R"([{"utc_datetime":"x"}])", "2026-02-29T25:61:61Z"};
}

}  // namespace korvallo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvallo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParseIsoUtc(text);
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_object()) {
        const auto field = record.find("utc_datetime");
        if (field != record.end() && field->is_string())
            ParseIsoUtc(field->get<std::string>());
    }
    return 0;
}
