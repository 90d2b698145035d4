#pragma once
// The shop's sticker panel: every sticker with the rewarded videos it still needs; a watched
// video counts one, the last one unlocks the sticker.

#include "platform/component.h"

namespace korvallo {

class Image;
class Node;
class Text;

class GifDetails : public Component {
  public:
    static constexpr const char* kOfflineToast = "Internet Not Connected!";
    // Said when no video could be had, so the press is not met with silence.
    static constexpr const char* kNoVideoToast = "No video right now, try again soon";
    // The game-services achievement for a sticker unlocked by videos.
    static constexpr const char* kAchievement = "achievement_sticker_unlocked";

    int GifNum = 0;
    int Price = 1;
    int CurrentWatchedVideos = 0;

    Text* counterText = nullptr;
    Node* counter = nullptr;
    Node* watchButton = nullptr;
    Node* unlockedMark = nullptr;
    Image* background = nullptr;

    void WatchVideoNow();
    // Reads the stored progress and shows it.
    void Refresh();
    bool Unlocked() const;

    const char* TypeName() const override { return "GifDetails"; }

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    void Success();
    void Failure(bool sayWhy);
};

// Builds the panel (hidden) under `parent`; returns the panel node.
Node& BuildStickerUnlockPanel(Node& parent);

}  // namespace korvallo
