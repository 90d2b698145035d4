#include "core/sound/radio_stations.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

#include "platform/log.h"
#include "platform/web_address.h"

namespace korvallo {

namespace {

// Bigger than any list of stations a person would write by hand.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

}  // namespace

const RadioStation* RadioStations::Current() const {
    return list.empty() ? nullptr : &list[current % list.size()];
}

void RadioStations::Step(int by) {
    if (list.empty()) {
        return;
    }
    const auto count = static_cast<long long>(list.size());
    const long long next = (static_cast<long long>(current % list.size()) + by) % count;
    current = static_cast<size_t>(next < 0 ? next + count : next);
}

std::vector<RadioStation> DefaultRadioStations() {
    return {
        {"Groove Salad", "https://ice1.somafm.com/groovesalad-128-mp3"},
        {"Radio Paradise", "https://stream.radioparadise.com/mp3-128"},
        {"Secret Agent", "https://ice1.somafm.com/secretagent-128-mp3"},
    };
}

std::vector<RadioStation> LoadRadioStations(const std::filesystem::path& dataDir,
                                            std::vector<RadioStation> fallback, Log& log) {
    const std::filesystem::path path = dataDir / RadioStations::kFileName;
    std::error_code ec;
    if (dataDir.empty() || !std::filesystem::is_regular_file(path, ec)) {
        return fallback;
    }
    if (std::filesystem::file_size(path, ec) > kMaxFileBytes || ec) {
        log.Write("Radio stations: " + path.string() + " is too large; keeping the defaults");
        return fallback;
    }
    std::ifstream in(path);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("stations") ||
        !doc["stations"].is_array()) {
        log.Write("Radio stations: " + path.string() +
                  " has no list of stations; keeping the defaults");
        return fallback;
    }
    std::vector<RadioStation> stations;
    for (const auto& entry : doc["stations"]) {
        if (!entry.is_object() || !entry.contains("url") || !entry["url"].is_string()) {
            log.Write("Radio stations: an entry without an address is skipped");
            continue;
        }
        RadioStation station;
        station.url = entry["url"].get<std::string>();
        station.name = entry.contains("name") && entry["name"].is_string()
                           ? entry["name"].get<std::string>()
                           : station.url;
        if (!IsWebAddress(station.url)) {
            log.Write("Radio stations: " + station.url + " is not a web address; skipped");
            continue;
        }
        stations.push_back(std::move(station));
    }
    return stations;
}

}  // namespace korvallo
