/*
 * Holds the station list with its tuned position, and reads the list from a text file. The
 * fallback is returned when there is no data folder, no regular file, or a size that is over the
 * limit or cannot be read. A file that is read replaces the fallback entirely rather than adding
 * to it.
 */
#include "core/sound/radio_stations.h"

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
    // `current` is taken modulo the size because it can be set from outside: 5 with three stations
    // gives index 2. The empty check also prevents a division by zero.
    return list.empty() ? nullptr : &list[current % list.size()];
}

void RadioStations::Step(int by) {
    if (list.empty()) {
        return;
    }
    const auto count = static_cast<long long>(list.size());
    // Signed arithmetic, since the remainder of a negative number is negative in C++: stepping -1
    // from 0 in a list of three gives -1, and adding 3 makes it 2.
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
    // A failed file_size sets `ec`, so a size that cannot be read is refused along with one over
    // the limit.
    if (std::filesystem::file_size(path, ec) > kMaxFileBytes || ec) {
        log.Write("Radio stations: " + path.string() + " is too large; keeping the defaults");
        return fallback;
    }
    std::ifstream in(path);
    std::vector<RadioStation> stations;
    for (std::string line; std::getline(in, line);) {
        // Counting "\r" as blank lets files with Windows line ends read the same.
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') {
            continue;
        }
        const size_t end = line.find_first_of(" \t\r", start);
        RadioStation station;
        station.url = line.substr(start, end == std::string::npos ? end : end - start);
        // The name is all the text after the address, inner spaces kept, outer blanks trimmed.
        // With an address ending at index 23, a space at 24 and "\r" at 25, nameStart is 25 and
        // nameEnd 23, so the address serves as the name.
        const size_t nameStart =
            end == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", end);
        const size_t nameEnd = line.find_last_not_of(" \t\r");
        station.name = nameStart == std::string::npos || nameEnd < nameStart
                           ? station.url
                           : line.substr(nameStart, nameEnd - nameStart + 1);
        if (!IsWebAddress(station.url)) {
            log.Write("Radio stations: " + station.url + " is not a web address; skipped");
            continue;
        }
        stations.push_back(std::move(station));
    }
    return stations;
}

}  // namespace korvallo
