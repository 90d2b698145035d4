/*
 * Converts the simulator settings to and from JSON and loads them from the data folder.
 * LoadSimulatorConfig prints the caller's defaults to JSON, lays the file's fields over them and
 * parses the result, so the printer and the parser have to agree on every key. Missing or
 * malformed files end in the defaults, with a log line for malformed text or a failed write.
 */
#include "services/desktop/simulator_config.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log.h"

namespace korvallo {

namespace {

// Upper limit in seconds for every time setting, ten minutes.
constexpr double kLongestSeconds = 600.0;

using Json = nlohmann::json;

// A missing field or one of another type leaves out untouched, so the caller's value survives.
// Numbers are clamped: a fill_rate of 1.7 becomes 1.0 and a load_seconds of -2 becomes 0.
void ReadNumber(const Json& json, const char* name, double low, double high, double& out) {
    const auto it = json.find(name);
    if (it != json.end() && it->is_number()) {
        out = std::clamp(it->get<double>(), low, high);
    }
}

void ReadText(const Json& json, const char* name, std::string& out) {
    const auto it = json.find(name);
    if (it != json.end() && it->is_string()) {
        out = it->get<std::string>();
    }
}

}  // namespace

SimulatorConfig ParseSimulatorConfig(const std::string& text, std::string& error) {
    SimulatorConfig config;
    // The last argument turns exceptions off, so bad text gives a discarded value that the next
    // test catches.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        // Set only on failure and not cleared on success, so callers should pass in an empty
        // string.
        error = "not a JSON object";
        return config;
    }
    ReadNumber(json, "load_seconds", 0.0, kLongestSeconds, config.loadSeconds);
    ReadNumber(json, "fill_rate", 0.0, 1.0, config.fillRate);
    ReadNumber(json, "fallback_fill_rate", 0.0, 1.0, config.fallbackFillRate);
    ReadNumber(json, "failure_rate", 0.0, 1.0, config.failureRate);
    ReadNumber(json, "video_seconds", 0.0, kLongestSeconds, config.videoSeconds);
    ReadNumber(json, "self_close_seconds", 0.0, kLongestSeconds, config.selfCloseSeconds);
    ReadNumber(json, "answer_seconds", 0.0, kLongestSeconds, config.answerSeconds);
    // Three cases: null means an account without a name, text replaces the name, and a missing
    // field or another type keeps the built-in one.
    if (const auto it = json.find("social_first_name"); it != json.end()) {
        if (it->is_null()) {
            config.socialFirstName.reset();
        } else if (it->is_string()) {
            config.socialFirstName = it->get<std::string>();
        }
    }
    ReadText(json, "social_picture_file", config.socialPictureFile);
    ReadText(json, "gallery_picture_file", config.galleryPictureFile);
    return config;
}

// A new setting must be added here as well as in ParseSimulatorConfig; otherwise the app's default
// for it is lost when LoadSimulatorConfig goes through this text.
std::string PrintSimulatorConfig(const SimulatorConfig& config) {
    Json json = {
        {"load_seconds", config.loadSeconds},
        {"fill_rate", config.fillRate},
        {"fallback_fill_rate", config.fallbackFillRate},
        {"failure_rate", config.failureRate},
        {"video_seconds", config.videoSeconds},
        {"self_close_seconds", config.selfCloseSeconds},
        {"answer_seconds", config.answerSeconds},
        {"social_first_name",
         config.socialFirstName ? Json(*config.socialFirstName) : Json(nullptr)},
        {"social_picture_file", config.socialPictureFile},
        {"gallery_picture_file", config.galleryPictureFile},
    };
    return json.dump(2) + "\n";
}

SimulatorConfig LoadSimulatorConfig(const std::filesystem::path& dataDir,
                                    const SimulatorConfig& defaults, Log& log) {
    // Without a data folder nothing is read or written.
    if (dataDir.empty()) {
        return defaults;
    }
    const std::filesystem::path file = dataDir / SimulatorConfig::kFileName;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // The app's stand-in pictures are not written: they live where the art pack is,
        // which may move; an empty picture setting keeps meaning "the stand-in".
        SimulatorConfig written = defaults;
        written.socialPictureFile.clear();
        written.galleryPictureFile.clear();
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << PrintSimulatorConfig(written);
        // Also true when the file could not be opened for writing. The failure is only logged,
        // because the defaults work without a file.
        if (!out) {
            log.Write("Services: could not write " + file.string());
        }
        return defaults;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // Fields the file leaves out keep the defaults the app chose (the picture files).
    Json merged = Json::parse(PrintSimulatorConfig(defaults));
    const Json given = Json::parse(text.str(), nullptr, false);
    if (given.is_discarded() || !given.is_object()) {
        log.Write("Services: " + file.string() + " is not a JSON object; using the defaults");
        return defaults;
    }
    // Replaces whole top-level fields and keeps a null as a value, so a null social_first_name
    // reaches the parser. A merge that treated null as removal would bring the built-in name back.
    merged.update(given);
    SimulatorConfig config = ParseSimulatorConfig(merged.dump(), error);
    // An empty path in the file has just overwritten the default one, so it is put back here. The
    // file written on first run relies on this, as both its picture fields are empty.
    if (config.socialPictureFile.empty()) {
        config.socialPictureFile = defaults.socialPictureFile;
    }
    if (config.galleryPictureFile.empty()) {
        config.galleryPictureFile = defaults.galleryPictureFile;
    }
    return config;
}

}  // namespace korvallo
