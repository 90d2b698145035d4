#pragma once
// The match screen's profile panel: the player's own statistics, or the simulated remote
// opponent's, whose statistics are invented once per match screen and kept in the store.

#include <string>

#include "platform/component.h"

namespace korvallo {

class Button;
class Image;
class Node;
class Random;
class Text;

// Made-up figures for the remote opponent; every count fits an int.
struct OpponentStats {
    int totalCoins = 0;    // 200,000 up to 49,999,999
    int currentCoins = 0;  // 30 % to 59 % of the total, rounded down
    int gamesPlayed = 0;   // more games for richer opponents
    int gamesWon = 0;
    int winRate = 0;  // per cent, 60 to 94
    int rank = 0;
};

// The games-played band that goes with an opponent's lifetime coins: [min, maxExclusive).
struct GamesBand {
    int min = 0;
    int maxExclusive = 0;
};
GamesBand GamesBandFor(int totalCoins);

// Draws in this order: total, share of it held now, games, win rate.
OpponentStats DrawOpponentStats(Random& random);

// The player's own win rate: "66.66667%" for 2 wins in 3 games, "0%" before any game.
std::string WinRateText(int gamesWon, int gamesPlayed);

class UserProfilegamplay : public Component {
  public:
    static constexpr const char* kNotOnlineToast = "You are not in Online Mode! :)";
    static constexpr const char* kRequestSent = "Request Sent";
    static constexpr const char* kRequestSentToast = "Request Sent :)";
    static constexpr double kRequestDelay = 2.0;

    Node* UserProfilePanel = nullptr;
    Image* profilePic = nullptr;
    Image* profileBadge = nullptr;
    Text* MyName = nullptr;
    Text* TotalCoins = nullptr;
    Text* CurrentMoney = nullptr;
    Text* GamesPlayed = nullptr;
    Text* GamesWon = nullptr;
    Text* WinRate = nullptr;
    Text* Rank = nullptr;
    Node* fbrequestobject = nullptr;
    Button* fbrequestbutton = nullptr;
    bool isotheruser = false;
    bool firstTime = true;

    // Bound to the seat pictures; `num` is the seat, 1 to 4.
    void LoadProfile(int num);
    void sendFbRequest();
    void updateotherProfile();
    void updatemyProfile();
    void CloseProfile();

    const char* TypeName() const override { return "UserProfilegamplay"; }

  protected:
    void Start() override;

  private:
    bool IsRemoteMatchAgainstComputer() const;
    // A picture that cannot be found leaves the slot as it was.
    void ShowPicture(Image* slot, const std::string& sprite);
    void ShowPanel();
};

// Builds the profile holder (active, so the opponent's figures are drawn when the match
// screen starts) with its panel hidden under `parent`.
UserProfilegamplay& BuildOpponentProfilePanel(Node& parent);

}  // namespace korvallo
