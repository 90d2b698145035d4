#pragma once
// The match screen's own controller: dresses the screen from the stored choices, and offers
// pause, restart, leave, rematch and share, the home-arrival celebration and the badges of
// the remote finish panel. The engine plays; this component only presents around it.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ludo/match/match_hooks.h"
#include "ludo/screen/match_banners.h"
#include "platform/component.h"
#include "services/ads_manager.h"

namespace korvallo {

class AudioManager;
class ChatController;
class Button;
class Image;
class Node;
class OfflineGameController;
class Text;
struct GameContext;
class ParticleBurst;

// One cosmetic pawn style: its four pictures by picture index (0 blue, 1 green, 2 red,
// 3 yellow).
struct PinsSprites {
    std::array<std::string, 4> pinSprite;
};

class GameGuiControllerOffline : public Component, public MatchScreenHooks {
  public:
    // Where the share text points by default; the package id is the listing's "id".
    static constexpr const char* kStoreListing =
        "https://play.google.com/store/apps/details?id=com.korvallo.ludo";
    static constexpr const char* kShareSubject = "Share";
    static constexpr const char* kShareText = "I am playing Zentaro, Availabe on : ";
    static constexpr double kSceneWait = 0.5;
    static constexpr double kLeaveDelay = 1.0;
    static constexpr double kRankDelay = 0.25;
    static constexpr double kWinParticleSeconds = 5.0;

    OfflineGameController* offlineGameController = nullptr;
    AudioManager* audiomanager = nullptr;
    // A remote match's chat, whose open panel the back key closes before it pauses.
    ChatController* chat = nullptr;
    Node* PausePanel = nullptr;
    Node* OnlineQuitPanel = nullptr;
    Node* RestartButton = nullptr;
    Button* rematchbutton = nullptr;
    Node* BetPanel = nullptr;
    Text* BetText = nullptr;
    Image* BgImage = nullptr;
    Image* splashimage = nullptr;
    Node* BoardImage = nullptr;
    Image* MyProfie = nullptr;
    Image* myBadge = nullptr;
    Image* OtherBadge = nullptr;
    Node* MyRankPanel = nullptr;
    Node* OtherRankPanel = nullptr;
    Text* MyRankText = nullptr;
    Text* OtherRankText = nullptr;
    Node* FinishPanelOnline = nullptr;
    Image* WinnerBorderImageonline = nullptr;
    Image* LooserBorderImageonline = nullptr;
    Node* FinishPanelOffline = nullptr;
    // Pawn pictures of each engine side.
    std::vector<Image*> tops_Yellow;
    std::vector<Image*> tops_Green;
    std::vector<Image*> tops_Red;
    std::vector<Image*> tops_Blue;
    Node* WinParticle = nullptr;
    // The confetti inside it; looked for in it when not given.
    ParticleBurst* WinBurst = nullptr;
    // The styles offered; the art pack's (ArtPackPinsSprites) in a match screen.
    std::span<const PinsSprites> pinsSprites;
    // The listing the share text links to (a setting); only http and https are sent.
    std::string storeListing = kStoreListing;
    // Our own: the glow around the seat on turn, and the seat name labels (seat 1..4).
    std::array<Node*, 4> turnGlows{};
    std::array<Node*, 4> seatNames{};
    // The finish panels' status lines, coloured by the result the engine writes into them.
    std::array<Text*, 2> statusTexts{};

    // Every style of the art pack, in "PawnNum" order: spelled out once for the whole run
    // and shared by every match screen.
    static const std::vector<PinsSprites>& ArtPackPinsSprites();

    // The banner adverts; the advertising adapter's unless a test puts others in.
    void SetBanners(std::unique_ptr<MatchBanners> banners);
    MatchBanners& Banners();

    // --- handlers ---
    void Pause();
    void Resume();
    void Restart();
    void LoadMainMenu();
    void LoadMainMenuOnline();
    void LoadMainMenuOffline();
    void rematch();
    void shareFromFinishscreen();
    void nextpin();

    // --- called by the engine ---
    void WinParticleOn() override;
    void LoadBadgesForGameFinishPanel(int i) override;
    int OpponentPawnSet() const override { return opponentPawnSet_; }
    void SetOpponentPawnSet(int set) override;

    // --- steps ---
    void setbackgroundNBaord();
    void setProfilePic();
    void setPins();
    void SetPinsForAll(int pinNumber);
    void SetPinsForOnlineEnemy(int pinNumber);
    void SetBoardOrientation(int position);
    void LoadBadgesForAvatars();
    void giveRankstoProfile();

    bool IsRemote() const;
    // A screen change has been asked for; later navigation is ignored.
    bool Leaving() const { return leaving_; }

    const char* TypeName() const override { return "GameGuiControllerOffline"; }

  protected:
    void OnEnable() override;
    void Start() override;
    void Update(float deltaTime) override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    int opponentPawnSet_ = 0;
    mutable AdsManagerRef ads_;
    GameContext& Context() const;
    bool SetPicture(Image* image, const std::string& sprite);
    void HideBanners();
    void ShowTurn(const GameContext& context);
    // Seat panels, picture frames, dice boxes and turn glows take the colour of the yard
    // their pawns now stand in.
    void DressSeatColours();
    void TintStatus();
    Task LoadTheme();
    Task LoadScene(std::string scene);
    Task turnonwinparticle();

    std::unique_ptr<MatchBanners> banners_;  // made on first use
    bool leaving_ = false;
    bool bannersHidden_ = false;
    int glowingSeat_ = 0;
    // The match is over or its result shows: the frame calls no longer sleep.
    bool Ended(const GameContext& context) const;
};

}  // namespace korvallo
