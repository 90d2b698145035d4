#pragma once
// The player's switches: sound, music, vibration, notifications, the accessibility choices
// and, on the match screen, the paid re-roll. Each shows "on" or "off" from its stored key
// and flips on a tap; the parts that act on a switch read the key when they act, or follow it
// through the store's change signal (the accessibility choices apply at once).

#include <array>
#include <functional>
#include <string>

#include "platform/component.h"

namespace korvallo {

class AudioMangerOverall;
class Image;
class Node;

class SettingHandler : public Component {
  public:
    // --- set up with the panel ---
    Image* soundImage = nullptr;
    Image* musicImage = nullptr;
    Image* vibrationImage = nullptr;
    Image* notificationImage = nullptr;
    // Accessibility (absent is off): a shape on every pawn, larger text, and the animation
    // pace's three choices, whose pictures show which is chosen.
    Image* pawnMarksImage = nullptr;
    Image* largerTextImage = nullptr;
    std::array<Image*, 3> speedImages{};
    std::string chosen = "ui/button_orange_small";
    std::string notChosen = "ui/button_grey";
    // Only on the match screen's settings.
    Image* undoImage = nullptr;
    Node* rerollButton = nullptr;
    Node* gemCounter = nullptr;
    // Whether the screen holds a simulated remote match (the only kind with the re-roll).
    std::function<bool()> inRemoteMatch;
    std::string on = "ui/toggle_on";
    std::string off = "ui/toggle_off";
    // The menu's music; found on the screen when not set.
    AudioMangerOverall* audiomanager = nullptr;

    // Each flips the switch whose picture currently shows it on.
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibrate();
    void ToggleNotification();
    void ToggleUndo();
    void TogglePawnMarks();
    void ToggleLargerText();
    // 0 normal, 1 fast, 2 reduced motion; any other choice is refused.
    void SetAnimationSpeed(int choice);
    // The pace choice whose picture shows it chosen, or -1.
    int ShownSpeed() const;

    bool Shows(const Image* image) const;

    const char* TypeName() const override { return "SettingHandler"; }

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    bool OnMainMenu() const;
    bool InRemoteMatch();
    AudioMangerOverall* Music();
    void Put(Image* image, bool shownOn);
    // Writes the switch's new value and flips its picture; the new value.
    bool Flip(Image* image, std::string_view key);
    void ShowReroll(bool shown);
    void ShowSpeed(int choice);
};

}  // namespace korvallo
