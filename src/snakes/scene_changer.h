#pragma once
// The Snakes-and-Ladders menus' buttons: the three kinds of match, the bet screen and its
// confirmation, the way back to Ludo and the no-connection image. The balance labels follow
// the store by themselves.

#include <string>

#include "platform/component.h"

namespace korvallo {
class Node;
class Text;
}  // namespace korvallo

namespace korvallo::snakes {

class GameControl;

inline constexpr const char* kMenuScene = "S&L MainMenu";
inline constexpr const char* kBetScene = "CoinSelectionLobby";
inline constexpr const char* kSearchScene = "Online joiningLobby";
inline constexpr const char* kLuckyScene = "LuckyDiceRoll";

// The mode keys every handler that starts a match writes.
void WriteMatchMode(SettingsStore& store, bool computer, bool online);

class SceneChanger : public Component {
  public:
    static constexpr double kLudoCoverSeconds = 4.0;

    Node* noConnectionImage = nullptr;
    Node* loadingPanel = nullptr;

    void ComputerScene();
    void PlaywithFriendScene();
    void OfflinePlay();
    void OnlineScene();
    // Confirms the bet on the bet screen: once per bet, however often it is pressed.
    void OnlineLobby();
    void LuckySeven();
    void BackToMenu();
    void Ludo();
    void QuitBtn();

    bool BetPlaced() const { return betPlaced_; }
    const char* TypeName() const override { return "SceneChanger"; }

  protected:
    void OnEnable() override;

  private:
    void StartConnectivityWatch();
    Task ConnectivityWatch();
    Task LoadLudo();

    bool betPlaced_ = false;
};

}  // namespace korvallo::snakes
