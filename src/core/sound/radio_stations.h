#pragma once
// The radio's stations: a setting of the radio player, kept for the process. The window's
// build tunes to public stations; tests and headless runs have none unless the data folder's
// "radio.json" names some, so no test ever reaches beyond the machine.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace korvallo {

class Log;

struct RadioStation {
    std::string name;
    std::string url;
};

struct RadioStations {
    static constexpr const char* kFileName = "radio.json";

    std::vector<RadioStation> list;
    size_t current = 0;

    bool Empty() const { return list.empty(); }
    // The station tuned to; null when there is none.
    const RadioStation* Current() const;
    // One step along the list, wrapping at both ends; nothing without stations.
    void Step(int by);
};

// Public stations for the window build.
std::vector<RadioStation> DefaultRadioStations();

// `fallback` unless <dataDir>/radio.json holds {"stations": [{"name": ..., "url": ...}]}.
// Entries without a web address are skipped and logged; a damaged file keeps the fallback.
std::vector<RadioStation> LoadRadioStations(const std::filesystem::path& dataDir,
                                            std::vector<RadioStation> fallback, Log& log);

}  // namespace korvallo
