#pragma once
// The gallery picker on the desktop: a dialog on the service overlay offers the picture
// automation named for the next pick, else the one in the settings; accepting hands back
// its file, closing picks nothing.

#include "services/desktop/simulator_kit.h"
#include "services/gallery_picker.h"

namespace korvallo {

class SimulatedGallery final : public GalleryPicker {
  public:
    explicit SimulatedGallery(SimulatorKit kit) : kit_(kit) {}

    void Pick(const std::string& mimeType, const std::string& title, LivenessToken owner,
              std::function<void(std::optional<std::filesystem::path>)> done) override;

  private:
    SimulatorKit kit_;
    SimulatorLife life_;
};

}  // namespace korvallo
