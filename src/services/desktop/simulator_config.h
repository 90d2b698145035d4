#pragma once
// How the desktop service simulators behave, from "services.json" in the data folder: a
// person testing in the window can make adverts slow, scarce or failing, and give the
// simulated social account a name and picture.

#include <filesystem>
#include <optional>
#include <string>

namespace korvallo {

class Log;

struct SimulatorConfig {
    static constexpr const char* kFileName = "services.json";

    double loadSeconds = 1.5;  // an advert or banner load takes this long
    double fillRate = 1.0;     // chance a primary load finds an advert, 0..1
    double fallbackFillRate = 1.0;
    double failureRate = 0.0;       // chance a loaded full-screen advert fails to show
    double videoSeconds = 5.0;      // the countdown of a full-screen advert; a rewarded video
                                    // earns its reward when it runs out
    double selfCloseSeconds = 8.0;  // a full-screen advert closes itself after this; 0: never
    double answerSeconds = 0.5;     // social, game services, review and gallery reply time
    // The social account; no first name is an account without one.
    std::optional<std::string> socialFirstName = std::string("Sam");
    // Image files. Empty in the file: the app's stand-in picture; empty here: none (the
    // account has no picture, the gallery nothing to pick).
    std::string socialPictureFile;
    std::string galleryPictureFile;
};

// Values outside their range are brought into it; unknown fields are ignored.
SimulatorConfig ParseSimulatorConfig(const std::string& json, std::string& error);
std::string PrintSimulatorConfig(const SimulatorConfig& config);

// Reads the file in `dataDir` over `defaults`; writes one when there is none, so a person
// can find and edit it. A broken file is logged and the defaults are used.
SimulatorConfig LoadSimulatorConfig(const std::filesystem::path& dataDir,
                                    const SimulatorConfig& defaults, Log& log);

}  // namespace korvallo
