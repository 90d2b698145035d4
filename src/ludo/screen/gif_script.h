#pragma once
// Chat stickers: the player's sticker flies from the player's seat to the board and plays
// there; the opponent's appears by its seat and plays now and then on its own.

#include <array>
#include <string>

#include "core/stickers.h"
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/motion/ease.h"

namespace korvallo {

class Animator;
class Image;
class Node;

// What both sticker objects share: the picture, its animation states and the flight.
class StickerObject : public Component {
  public:
    Vec2 StartingPosition;
    Vec2 FinalPosition;
    Ease easeType = Ease::kOutBack;
    std::array<std::string, stickers::kCount> FirstImages;
    // A sticker is playing (from its arrival until it ends).
    bool IsPlayingGif = false;

    Image* picture = nullptr;
    Animator* animator = nullptr;

    // Shows the object.
    void EnableImage();
    // Number of the sticker last sent, -1 before any.
    int Current() const { return current_; }

  protected:
    // Places sticker `num` at the start and sends it on its way; out-of-range numbers do
    // nothing.
    void Send(int num);
    virtual void OnPlaced() {}
    virtual void OnEnded() {}

  private:
    void Arrive(int num);

    int current_ = -1;
};

class GifScript : public StickerObject {
  public:
    void SendGif(int num) { Send(num); }
    const char* TypeName() const override { return "GifScript"; }

  protected:
    void OnEnded() override;
};

class OtherGifScript : public StickerObject {
  public:
    static constexpr const char* kLogPrefix = "Rand gif number is : ";

    int randGifNum = -1;

    void SendGif(int num) { Send(num); }
    const char* TypeName() const override { return "OtherGifScript"; }

  protected:
    void Start() override;
    void OnPlaced() override;
    void OnEnded() override;

  private:
    Task SendRandomGifs();
    void SetOpacity(float alpha);
};

// One sticker button of the match's sticker panel.
class GifButton : public Component {
  public:
    static constexpr const char* kWaitToast = "Wait for Gif to Finish";

    int GifNum = 0;
    Node* EmogiChatPanel = nullptr;
    GifScript* gifScript = nullptr;
    Node* lockMark = nullptr;

    void GifButtonPressed();
    const char* TypeName() const override { return "GifButton"; }

  protected:
    void Start() override;
};

// The animation states of every sticker, named as the stickers are, for an Animator.
void AddStickerStates(Animator& animator);

}  // namespace korvallo
