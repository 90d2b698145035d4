#pragma once
// The main menu's radio: the disk that spins while music plays and switches between the radio
// and the local track, and the radio button with its station, status and station steps.
// Both ask the menus' sound player, the one place that knows what plays, and show what the
// radio player reports rather than what they last asked for.

#include <cstdint>
#include <string>

#include "platform/component.h"

namespace korvallo {

class AudioMangerOverall;
class Image;
class Node;
class Text;

class RadioDiskManger : public Component {
  public:
    static constexpr float kDegreesPerFrame = 2.0f;

    Node* disk = nullptr;
    AudioMangerOverall* audiomanager = nullptr;

    // The disk's music switch: the radio when a station can be reached, else the local track.
    void ToggleMusic();
    // Spins while the radio or the local track plays.
    bool Spinning() const;

    const char* TypeName() const override { return "RadioDiskManger"; }
    bool NeedsEveryFrame() const override;

  protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
};

class RadioPlayerManager : public Component {
  public:
    AudioMangerOverall* audiomanager = nullptr;
    Text* stationText = nullptr;
    Text* statusText = nullptr;
    Image* buttonIcon = nullptr;
    std::string playIcon = "ui/glyph/play";
    std::string stopIcon = "ui/glyph/pause";

    // 1 while the radio connects or plays, 0 otherwise, as the player reports it.
    int status() const;

    void RadioButtonPressed();
    void StopRadio();
    void Playradio();
    void NextRadio();
    void PreviousRadio();

    const char* TypeName() const override { return "RadioPlayerManager"; }

  protected:
    void Start() override;
    void Update(float deltaTime) override;

  private:
    void Step(int by);
    void Refresh();
    std::uint64_t seenChanges_ = ~std::uint64_t{0};
    bool seenReachable_ = false;
};

// What the status line says for the radio's state (also for no station or no connection).
std::string RadioStatusText(class App& app);

}  // namespace korvallo
