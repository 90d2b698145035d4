#pragma once
// The game-services adapter: achievements and the leaderboard screens, achievement reports
// from the rest of the game, the sign-in label and the leaderboard button's attention
// animation; and the store's review prompt.

#include <array>
#include <string>

#include "platform/component.h"

namespace korvallo {

class App;
class Node;
class PlatformServices;
class Text;

// The sticker unlock's achievement identifier on the game services; a setting.
inline constexpr const char* kStickerAchievement = "achievement_sticker_collector";

// Reports `id` as complete (progress 100) when the player is signed in to the game
// services; otherwise nothing. The answer is ignored.
void ReportAchievement(App& app, const std::string& id);

class GameServicesMan : public Component {
  public:
    static constexpr const char* kOffline = "Internet Not connected :(";
    static constexpr double kToastSeconds = 2.0;

    void ShowAchievement();
    void ShowLeaderBoard();

    const char* TypeName() const override { return "GameServicesMan"; }
    bool HasFrameCalls() const override { return false; }

  private:
    // Opens the screen when signed in; otherwise only starts the sign-in.
    bool ReadyToOpen();
};

// The sign-in state label: read each time it shows.
class GameServicesStatus : public Component {
  public:
    Text* gameServicesStatus = nullptr;

    const char* TypeName() const override { return "GameServicesStatus"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void OnEnable() override;
};

// Three pictures shown one after another, a second each, then a second with none, over and
// over while the button shows.
class LeaderboardButtonAnimation : public Component {
  public:
    static constexpr double kStepSeconds = 1.0;
    std::array<Node*, 3> images{};

    const char* TypeName() const override { return "leaderbaordButton"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void OnEnable() override;

  private:
    void ShowOnly(int index);  // -1: none
    Task Cycle();
};

class InAppReviewManager : public Component {
  public:
    // Asks the store for its review flow and launches it; whether a prompt shows is the
    // store's decision, and errors are silent.
    void RequestReview();

    const char* TypeName() const override { return "InAppReviewManager"; }
    bool HasFrameCalls() const override { return false; }
};

}  // namespace korvallo
