#pragma once
// The main menu's controller: balances, name, rank and picture, the first-run values, the
// three kinds of Ludo start, the remote bet, the back key, the outward links and log-out.

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "services/ads_manager.h"
#include "shell/menu_hooks.h"
#include "shell/menu_rules.h"

namespace korvallo {

class AudioMangerOverall;
class AvatarGrid;
class BottomTabs;
class Button;
class Image;
class Node;
class ShopHandler;
class Text;
class UserProfile;
class WelcomeScreen;
struct GameContext;

// The addresses the links open; settings of the menu.
struct OutwardLinks {
    std::string storeListingPrefix = "https://play.google.com/store/apps/details?id=";
    std::string applicationId = "com.korvallo.ludo";
    std::string privacyPolicy = "https://korvallo.example/privacy-policy.html";
    std::string developerPage = "https://play.google.com/store/apps/developer?id=Korvallo";
    std::string StoreListing() const { return storeListingPrefix + applicationId; }
};

class Launcher : public Component {
  public:
    // --- references set by the screen (names as on the screen) ---
    AudioMangerOverall* audiomanager = nullptr;
    BottomTabs* botSetter = nullptr;
    Image* BgImage = nullptr;
    Text* PlayerCoins = nullptr;
    Text* PlayerCoinsBetPanel = nullptr;
    Text* playercoinsFortuneWheel = nullptr;
    Text* PlayerGemsMenu = nullptr;
    Text* PlayerGemsProfile = nullptr;
    Text* playerName = nullptr;
    Text* PlayerRank = nullptr;
    Node* splashscreen = nullptr;
    // Before a match: shows `splashscreen` and asks the advertising adapter for an
    // interstitial. Null: the plain cover.
    Node* loadingPanel = nullptr;
    Node* FishPanel = nullptr;
    Node* LoginPanel = nullptr;
    Node* AvatarPanel = nullptr;
    // The profile's dice statistics.
    Node* DiceStatsPanel = nullptr;
    Node* UserProfilePanel = nullptr;
    Node* Modeselectpanel = nullptr;
    Node* namePanel = nullptr;
    Node* PlayerSelectorpanel = nullptr;
    Node* computerpanel = nullptr;
    std::vector<Button*> ComputerButtons;
    std::vector<Button*> OffineButtons;
    std::vector<Button*> OnilneButtons;
    Node* shoppanel = nullptr;
    Node* shopDPB = nullptr;
    ShopHandler* shopHandler = nullptr;
    AvatarGrid* avatarGrid = nullptr;
    UserProfile* userProfile = nullptr;
    WelcomeScreen* welcomeScreen = nullptr;
    Node* settingpanel = nullptr;
    Node* midPanel = nullptr;
    Node* eventPanel = nullptr;
    Node* rewardPanel = nullptr;
    Node* watchVideoPanel = nullptr;
    Node* piggyBankPanel = nullptr;
    Node* featurePanel = nullptr;
    Node* LogoutPanel = nullptr;
    Node* SelectColorPanel = nullptr;
    Node* NotenoughcoinsPanel = nullptr;
    Node* OnlinePlaceBetPanel = nullptr;
    Node* OnlinePlayerFinderPanel = nullptr;
    Node* TournamentSelectionPanel = nullptr;
    Node* TournamentUsersPanel = nullptr;
    Node* internetnotconnectedImage = nullptr;
    Node* dailyrewards = nullptr;  // the seven-day reward; its first child is its panel
    Node* FortuneWheelPanel = nullptr;
    Node* SpinWheelPanel = nullptr;  // the weighted spin wheel
    Image* MenuprofilePic = nullptr;
    Image* userprofilepic = nullptr;
    Image* welcomePicture = nullptr;
    Image* playerfinderpic = nullptr;
    Button* BetPlusbtn = nullptr;
    Button* BetMinusbtn = nullptr;
    Text* Bettext = nullptr;

    OutwardLinks links;

    // --- handlers bound to the menu's buttons ---
    void OnlinePlaybtnpressed();
    void BetPlacedNFindPlayerPanel(const std::string& bet);
    // Takes the stake through the wallet: a balance short of it is refused and nothing moves.
    bool reduceCoins(int coins);
    void PlayerSelectorComputer();
    void PlayerSelectorOffline(int val);
    void OpenTournamentScreen(int totalPrize);
    void GoldenDiceBTN();
    void MenuBtnSetter();
    void OpenDailyRewards();
    void OpenPanelAfterLoading(Node& panel);
    void ShowComingSoonToast();
    // Another game's screen ("LuckyDiceRoll") behind the loading cover; once under way it
    // cannot be cancelled, like a match start.
    void LoadGameScreen(const std::string& scene);
    // The Snakes-and-Ladders tile: the menu banner hears a game was opened, then its menu loads.
    void SnakeAndLadder();
    void GuestLoginButtonclicked();
    // The name panel accepted and stored a name: the menu shows it, greets a new player and
    // the hooks hear of it.
    void NameAccepted(const std::string& name);
    void LogOut();
    void Quit();
    void Rateus();
    void Rateussimple();
    void ZentaroOpen();
    void PrivcyPolicy();
    void MoreGames();
    void ShareUs();
    void dontratebutsave();
    void SetPlayerNameText();
    void UpdateCoins();
    void ChangeAllAvatars();
    void profileUploaded();
    // The device back key (also tested every frame in Update).
    void BackKey();

    // A start or bet is under way: every start, bet and the back key wait for the next screen.
    bool StartInProgress() const { return startInProgress_; }
    // The panels the back key sees.
    MenuVisibility Visibility() const;

    void SetHooks(std::unique_ptr<MenuHooks> hooks) { hooks_ = std::move(hooks); }
    MenuHooks& Hooks() { return *hooks_; }

    const char* TypeName() const override { return "Launcher"; }

  protected:
    void OnEnable() override;
    void Start() override;
    void Update(float deltaTime) override;

  private:
    mutable AdsManagerRef ads_;
    GameContext& Context();
    void ButtonSound();
    void ErrorVibration();
    // Applies the pending context reset at once so a start never inherits a finished match,
    // and so the reset can no longer wipe the stake about to be written.
    void SettleContextReset();
    void SetButtons(const std::vector<Button*>& buttons, bool interactable);
    void OpenLink(const std::string& address);
    void PutPicture(const std::string& sprite);
    void ShowWelcome();
    void ApplyBackRule(BackRule rule);
    void ShowPreMatchCover(bool shown);

    Task SplashStep();
    Task NetworkCheck();
    Task StartStep(Node* startedFrom);
    Task BetTransition();
    Task CoverThenShow(Node* panel);
    Task PhotoLoad(std::string sprite);

    std::unique_ptr<MenuHooks> hooks_ = std::make_unique<MenuHooks>();
    bool startInProgress_ = false;
};

}  // namespace korvallo
