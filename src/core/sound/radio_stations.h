#pragma once
// The radio's stations: a setting of the radio player, kept for the process. The window's
// build tunes to public stations; tests and headless runs have none unless the data folder's
// "radio.txt" names some, so no test ever reaches beyond the machine.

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
    static constexpr const char* kFileName = "radio.txt";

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

// `fallback` unless <dataDir>/radio.txt lists stations, one a line: the address, then the
// name ("https://example.org/live Morning Jazz"); "#" starts a comment. Lines without a web
// address are skipped and logged.
std::vector<RadioStation> LoadRadioStations(const std::filesystem::path& dataDir,
                                            std::vector<RadioStation> fallback, Log& log);

}  // namespace korvallo
