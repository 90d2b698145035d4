#pragma once
// The one-time feature announcements after matches: one picture a time, in order, each with
// a button that takes the player to what it shows; the panel stops for good after the last.

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

namespace korvallo {

class Image;
class Node;
class Text;

struct FeatureAnnouncement {
    std::string picture;
    std::string title;
    std::string message;
};

class FeaturePanelScript : public Component {
  public:
    // --- set up with the panel ---
    std::vector<FeatureAnnouncement> features;
    Image* picture = nullptr;
    Text* title = nullptr;
    Text* message = nullptr;
    // Opens what announcement `index` shows.
    std::function<void(int index)> openFeature;

    // The picture's button: opens announcement "CurrentFeature" and moves to the next.
    void OnUIButtonClick();
    // The close button: moves to the next announcement.
    void OnPanelClose();

    const char* TypeName() const override { return "FeaturePanelScript"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void OnEnable() override;
};

// The announcements the main menu shows, in order.
std::vector<FeatureAnnouncement> MenuFeatureAnnouncements();

}  // namespace korvallo
