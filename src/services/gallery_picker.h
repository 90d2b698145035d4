#pragma once
// The device's gallery picker: the player chooses a picture and gets back its file. The
// answer arrives in a later frame on the main thread.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/liveness.h"

namespace korvallo {

class GalleryPicker {
  public:
    virtual ~GalleryPicker() = default;

    // `done` gets the chosen file (not yet checked to be a picture), or nothing when the
    // player cancelled. `mimeType` is "image/*" for pictures.
    virtual void Pick(const std::string& mimeType, const std::string& title, LivenessToken owner,
                      std::function<void(std::optional<std::filesystem::path>)> done) = 0;
};

}  // namespace korvallo
