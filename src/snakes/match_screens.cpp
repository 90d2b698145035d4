/*
 * Builds the node tree of the three match screens, which share one layout and differ by the kind
 * of match. The builders create widgets and wire them by raw pointer into the components that run
 * the match, so the game control comes first, the dice before the player panels whose timers need
 * it, and the result and exit panels last. Siblings created later draw on top, so creation order
 * is also the drawing order. Parts that appear only at certain moments are created inactive.
 */
#include "snakes/match_screens.h"

#include <string>

#include "core/opponent_roster.h"
#include "core/player_picture.h"
#include "core/ui/pawn_mark.h"
#include "core/ui/ui_kit.h"
#include "ludo/screen/round_image.h"
#include "platform/app.h"
#include "platform/motion/animator.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"
#include "shell/safe_area_fit.h"
#include "shell/screen_loading.h"
#include "snakes/board_rules.h"
#include "snakes/board_skins.h"
#include "snakes/follow_the_path.h"
#include "snakes/game_control.h"
#include "snakes/match_dressing.h"
#include "snakes/match_overlays.h"
#include "snakes/snakes_dice.h"
#include "snakes/turn_timer.h"

namespace korvallo::snakes {

namespace {

enum class MatchKind { kComputer, kTwoPlayers, kRemote };

// The board picture is 1000 px a side, 100 px a square, drawn at this scale.
constexpr float kBoardPixels = 1000.0f;
constexpr float kSquarePixels = 100.0f;
// The board is shown at 900 / 1000 = 0.9 scale, so a 74 px pawn covers 66.6 px on the screen.
constexpr float kBoardSide = 900.0f;
constexpr Vec2 kBoardCentre{540.0f, 935.0f};
constexpr float kPawnPixels = 74.0f;
constexpr float kPawnSpeed = 620.0f;  // board pixels a second: about six squares
// Two pawns on one square stand apart so both stay visible.
constexpr float kPawnOffset = 15.0f;
constexpr Vec2 kTopPanel{540.0f, 300.0f};
constexpr Vec2 kBottomPanel{540.0f, 1565.0f};
constexpr Vec2 kPanelSize{1000.0f, 200.0f};
constexpr Vec2 kDiceCentre{540.0f, 1775.0f};
constexpr float kDiceSide = 190.0f;

// Gives the centre of a square in board pixels, shifted by the pawn's offset. Rows count up from
// the bottom while y grows downwards, hence 9 - row: row 0, column 0 with offset 15 gives (65,
// 965), and row 9 lies at the top. The start spot spreads the pawns mostly vertically: offsets of
// -15 and 15 give (-58, 917) and (-46, 983), so they stand 66 px apart in height.
Vec2 SquarePoint(int square, float offset) {
    if (square == kStartSpot) {
        // Beside the board, left of square 1.
        return {-52.0f + offset * 0.4f, kBoardPixels - kSquarePixels / 2.0f + offset * 2.2f};
    }
    const SquareCell cell = CellOf(square);
    return {cell.col * kSquarePixels + kSquarePixels / 2.0f + offset,
            (9 - cell.row) * kSquarePixels + kSquarePixels / 2.0f + offset};
}

// Creates a pawn at the start spot together with its path. The offset is built into each waypoint,
// so the walking code needs no knowledge of the other pawn.
FollowThePath& AddPawn(Node& board, const std::string& name, const std::string& sprite,
                       float offset) {
    Node& node = board.CreateChild(name);
    node.Place(SquarePoint(kStartSpot, offset), {kPawnPixels, kPawnPixels});
    Image& picture = node.AddComponent<Image>(sprite);
    picture.SetRaycastTarget(false);
    AddPawnMark(node, picture, {0.5f, 0.5f}, kPawnPixels * 0.5f);
    FollowThePath& pawn = node.AddComponent<FollowThePath>();
    pawn.moveSpeed = kPawnSpeed;
    // Starts at 0, the start spot, so that a waypoint's index equals its square number. Skipping
    // it would shift each walk by one square.
    for (int square = 0; square < kWaypointCount; ++square) {
        pawn.waypoints.push_back(SquarePoint(square, offset));
    }
    return pawn;
}

// Pointers into one built panel, used to wire the other components. `bet` stays null outside a
// remote match, and `badge` is set only for player 1 of a remote match; code that takes them must
// accept null.
struct PlayerParts {
    Node* panel = nullptr;
    Image* picture = nullptr;
    Text* name = nullptr;
    Node* timer = nullptr;
    Node* prompt = nullptr;
    Node* emoji = nullptr;
    Image* badge = nullptr;
    Text* bet = nullptr;
};

// Builds one player's panel. Positions inside it are relative to the 1000 by 200 panel, so both
// players share them and only the centre differs. The timer keeps a pointer to the dice, which
// must therefore exist already.
PlayerParts BuildPlayerPanel(Node& root, int player, Vec2 centre, const std::string& colour,
                             const std::string& token, Dice& dice, bool remote) {
    PlayerParts parts;
    const std::string n = std::to_string(player);
    Node& panel = ui::Child(root, "Player" + n + "UI", centre, kPanelSize);
    panel.AddComponent<Image>("ui/seat_panel_" + colour).SetSliced(50.0f);
    panel.GetComponent<Image>()->SetRaycastTarget(false);
    parts.panel = &panel;
    const Vec2 avatarAt{120.0f, 100.0f};
    // The countdown ring around the picture, shown while this player is to throw.
    Node& timerNode = ui::Child(panel, "Timer" + n, avatarAt, {184.0f, 184.0f});
    // The ring is created before the picture and frame and is wider than both: 184 px against a
    // 156 px frame leaves a 14 px band visible around the edge. A larger frame would hide the
    // countdown.
    Image& ring = timerNode.AddComponent<Image>("ui/timer_ring", Color{0x5B, 0xF0, 0x8A, 0xFF});
    ring.SetFillMethod(FillMethod::kRadial360);
    ring.SetRaycastTarget(false);
    Timer& timer = timerNode.AddComponent<Timer>();
    timer.timerUI = &ring;
    timer.dice = &dice;
    timerNode.SetActive(false);
    parts.timer = &timerNode;

    Image& picture = ui::Child(panel, "Picture" + n, avatarAt, {128.0f, 128.0f})
                         .AddComponent<RoundImage>(kDefaultPlayerPicture);
    picture.SetRaycastTarget(false);
    parts.picture = &picture;
    // Added after the picture so that it covers the picture's rim, reaching 14 px beyond it on
    // each side.
    ui::AddImage(panel, "Frame" + n, "ui/avatar_frame_" + colour, avatarAt, {156.0f, 156.0f});
    Image& tokenPicture = ui::AddImage(panel, "Token", token, {250.0f, 100.0f}, {70.0f, 70.0f});
    tokenPicture.SetPreserveAspect(true);
    AddPawnMark(tokenPicture.GetNode(), tokenPicture, {0.5f, 0.5f}, 35.0f);
    // In a remote match the name moves up from y 100 to 70 to make room for the bet: the name then
    // ends at y 105 and the bet pill starts at 110.
    Text& name = ui::AddText(panel, "PlayerName" + n, player == 1 ? "Player 1" : "Player 2",
                             {490.0f, remote ? 70.0f : 100.0f}, {400.0f, 70.0f}, 46);
    name.SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    parts.name = &name;
    if (remote) {
        Node& bet = ui::Child(panel, "BetPill", {400.0f, 140.0f}, {220.0f, 60.0f});
        bet.AddComponent<Image>("ui/pill").SetSliced(30.0f);
        ui::AddImage(bet, "Coin", "ui/coin", {30.0f, 30.0f}, {50.0f, 50.0f});
        parts.bet =
            &ui::AddText(bet, "BetText" + n, "0", {125.0f, 30.0f}, {150.0f, 48.0f}, 34, ui::kGold);
        // Only the player's own badge is shown, so the opponent's `badge` pointer stays null.
        if (player == 1) {
            parts.badge =
                &ui::AddImage(panel, "Badge", "shop/Badges/0", {175.0f, 160.0f}, {64.0f, 64.0f});
        }
    }
    // The turn prompt on the far side of the panel.
    Node& prompt = ui::Child(panel, "P" + n + "Move", {840.0f, 100.0f}, {260.0f, 96.0f});
    prompt.AddComponent<Image>("ui/button_orange").SetSliced(40.0f);
    prompt.GetComponent<Image>()->SetRaycastTarget(false);
    ui::AddText(prompt, "Label", player == 1 ? "Your Turn" : "Their Turn", {130.0f, 44.0f},
                {230.0f, 70.0f}, 40);
    // Starts hidden like the timer, so neither player seems to be on turn before the match control
    // shows one.
    prompt.SetActive(false);
    parts.prompt = &prompt;
    // Shown beside the picture while this player's pawn slides down a snake.
    Node& emoji = ui::Child(panel, "P" + n + "Emoji", {205.0f, 40.0f}, {90.0f, 90.0f});
    emoji.AddComponent<Image>("Emojis/5").SetRaycastTarget(false);
    emoji.SetActive(false);
    parts.emoji = &emoji;
    return parts;
}

// Builds the dice as one tappable node with three layers over its box: the resting face, the roll
// animation and the grey cover. The images in these layers are not raycast targets, so a tap goes
// to the button on the node itself. The dice and the match control end up pointing at each other.
Dice& BuildDice(Node& root, GameControl& control) {
    Node& node = ui::Child(root, "Dice", kDiceCentre, {kDiceSide, kDiceSide});
    node.AddComponent<Image>("ui/dice_box_yellow");
    Dice& dice = node.AddComponent<Dice>();
    for (int face = 1; face <= 6; ++face) {
        // Faces count from 1 and the array from 0, so face 6 sits at index 5, the one shown before
        // the first throw.
        dice.diceSides[face - 1] = "DiceSides/1/" + std::to_string(face);
    }
    Button& tap = node.AddComponent<Button>();
    // Capturing by reference works because the dice component and the button sit on the same node;
    // moving the button elsewhere would need another look at lifetimes.
    tap.SetHandler(
        "RollDice()", [&dice] { dice.OnDiceTapped(); }, "Dice");
    Node& face = node.CreateChild("Face");
    face.Stretch(24.0f);
    dice.rend = &face.AddComponent<Image>(dice.diceSides[5]);
    dice.rend->SetRaycastTarget(false);
    Node& rolling = node.CreateChild("RollAnim");
    rolling.Stretch(24.0f);
    Image& frames = rolling.AddComponent<Image>("DiceRoll/1/0");
    frames.SetRaycastTarget(false);
    Animator& animator =
        rolling.AddComponent<Animator>([&frames](const std::string& s) { frames.SetSprite(s); });
    AnimationState roll;
    roll.name = "Roll";
    // Six frames at 16 a second make one pass of the roll last 0.375 seconds.
    for (int f = 0; f < 6; ++f) {
        roll.frames.push_back("DiceRoll/1/" + std::to_string(f));
    }
    roll.framesPerSecond = 16.0f;
    animator.AddState(roll);
    animator.AddTransition("*", "RollDice", "Roll");
    rolling.SetActive(false);
    dice.rollAnimation = &rolling;
    dice.anim = &animator;
    // Created after the face and the animation so that it darkens both when switched on.
    Node& fader = node.CreateChild("DiceFadder");
    fader.Stretch(10.0f);
    fader.AddComponent<RoundedRect>(Color{0x10, 0x12, 0x2A, 0x9C}, 30.0f).SetRaycastTarget(false);
    fader.SetActive(false);
    dice.diceFaderUISprite = &fader;
    dice.control = &control;
    control.dice = &dice;
    return dice;
}

// Builds the result panel, hidden and with its texts empty, and hands the match control the
// pointers it needs to fill and show it. The buttons differ by kind: a remote match offers a new
// bet, the others a replay of the same screen.
void BuildResultPanel(Node& root, GameControl& control, MatchKind kind) {
    Node& card = ui::AddModal(root, "GameOverUI", {540.0f, 960.0f}, {880.0f, 900.0f}, "Match Over");
    ui::AddImage(card, "Rays", "ui/rays", {440.0f, 340.0f}, {540.0f, 540.0f});
    Image& winner = ui::Child(card, "WinnerPicture", {440.0f, 340.0f}, {220.0f, 220.0f})
                        .AddComponent<RoundImage>(kDefaultPlayerPicture);
    winner.SetRaycastTarget(false);
    ui::AddImage(card, "WinnerFrame", "ui/avatar_frame", {440.0f, 340.0f}, {264.0f, 264.0f});
    ui::AddImage(card, "Crown", "ui/crown", {440.0f, 190.0f}, {150.0f, 110.0f});
    Text& winText =
        ui::AddText(card, "WinText", "", {440.0f, 530.0f}, {760.0f, 100.0f}, 64, ui::kInk);
    winText.SetOutline(0.0f);
    Node& coins = ui::Child(card, "WonCoins", {440.0f, 635.0f}, {340.0f, 86.0f});
    coins.AddComponent<Image>("ui/pill").SetSliced(40.0f);
    ui::AddImage(coins, "Coin", "ui/coin", {48.0f, 43.0f}, {66.0f, 66.0f});
    control.wonCoinsText =
        &ui::AddText(coins, "WonCoinsText", "", {195.0f, 43.0f}, {240.0f, 64.0f}, 46, ui::kGold);
    // Hidden by default, so a result without a payout shows no coin pill.
    coins.SetActive(false);
    control.wonCoins = &coins;
    control.winnerPicture = &winner;
    App& app = root.GetApp();
    Button& home =
        ui::AddButton(card, "HomeButton", "ui/button_green", "Home",
                      {kind == MatchKind::kRemote ? 250.0f : 250.0f, 770.0f}, {340.0f, 130.0f}, 50);
    home.SetHandler(
        "BackToMenu()", [&app] { app.Scenes().Load("S&L MainMenu"); }, "SceneChanger");
    if (kind == MatchKind::kRemote) {
        // A new remote match starts from a new bet; the pot of this one is spent.
        Button& again = ui::AddButton(card, "NewBetButton", "ui/button_blue", "New Bet",
                                      {630.0f, 770.0f}, {340.0f, 130.0f}, 50);
        again.SetHandler(
            "OnlineScene()", [&app] { app.Scenes().Load("CoinSelectionLobby"); }, "SceneChanger");
    } else {
        const std::string scene = kind == MatchKind::kComputer ? kComputerScene : kTwoPlayerScene;
        Button& again = ui::AddButton(card, "PlayAgainButton", "ui/button_blue", "Play Again",
                                      {630.0f, 770.0f}, {340.0f, 130.0f}, 46);
        // The scene name is copied into the handler, since the local string is gone by the time
        // the button is tapped.
        again.SetHandler(
            "PlayAgain()", [&app, scene] { app.Scenes().Load(scene); }, "SceneChanger");
    }
    // The card's parent is what gets switched, not the card, so that the whole modal appears and
    // disappears together. The match control receives that same parent.
    card.Parent()->SetActive(false);
    control.gameOverUI = card.Parent();
    control.winText = &winText;
}

// Builds the leave question, whose buttons call the same component that opens it. The remote text
// differs because leaving there costs the bet.
void BuildExitPanel(Node& root, ExitFromGame& exit, Button& diceTap, bool remote) {
    Node& card =
        ui::AddModal(root, "ExitGamePanel", {540.0f, 960.0f}, {820.0f, 640.0f}, "Leave Match?");
    Text& message = ui::AddText(
        card, "Message",
        remote ? "If you leave now, you lose your bet." : "The match will not be saved.",
        {410.0f, 260.0f}, {680.0f, 150.0f}, 40, ui::kInk);
    message.SetWrap(true);
    message.SetOutline(0.0f);
    Button& yes = ui::AddButton(card, "YesButton", "ui/button_red", "Yes", {230.0f, 500.0f},
                                {320.0f, 130.0f}, 52);
    yes.SetHandler(
        "OnClickYes()", [&exit] { exit.OnClickYes(); }, "ExitFromGame");
    Button& no = ui::AddButton(card, "NoButton", "ui/button_green", "No", {590.0f, 500.0f},
                               {320.0f, 130.0f}, 52);
    no.SetHandler(
        "OnClickNo()", [&exit] { exit.OnClickNo(); }, "ExitFromGame");
    Node& panel = *card.Parent();
    // The guard must sit on the node that is switched on and off, because it blocks and frees the
    // dice from its own enable and disable calls.
    panel.AddComponent<StopDiceSnake>().diceCollider = &diceTap;
    panel.SetActive(false);
    exit.exitGamePanel = &panel;
}

// Assembles a whole screen for one kind of match. The result and exit panels are children of the
// root rather than of the safe area, so they are not confined to it.
void BuildMatchScreen(Node& root, MatchKind kind) {
    App& app = root.GetApp();
    const bool remote = kind == MatchKind::kRemote;
    Image& background = root.AddComponent<Image>("Backgrounds/0");
    background.SetRaycastTarget(true);
    ApplyThemePicture(app, background);

    Node& controlNode = root.CreateChild("GameControl");
    GameControl& control = controlNode.AddComponent<GameControl>();
    ExitFromGame& exit = controlNode.AddComponent<ExitFromGame>();

    Node& safe = root.CreateChild("SafeArea");
    safe.AddComponent<SafeAreaPanel>();

    // Top bar: leave button, and the pot in a remote match.
    Button& back = ui::AddIconButton(safe, "BackButton", "ui/buttons/back", {90.0f, 90.0f}, 120.0f);
    back.SetHandler(
        "OnBackButtonClick()", [&exit] { exit.OnBackButtonClick(); }, "ExitFromGame");
    Text* winAmount = nullptr;
    if (remote) {
        Node& pot = ui::Child(safe, "PotPanel", {540.0f, 100.0f}, {420.0f, 110.0f});
        pot.AddComponent<RoundedRect>(Color{0x2A, 0x2F, 0x5A, 0xF0}, Color{0x14, 0x17, 0x30, 0xF0},
                                      55.0f);
        ui::AddImage(pot, "Coin", "ui/coin", {62.0f, 55.0f}, {80.0f, 80.0f});
        ui::AddText(pot, "Caption", "WIN", {155.0f, 55.0f}, {100.0f, 50.0f}, 34,
                    Color{0xB8, 0xC0, 0xE8, 0xFF});
        winAmount =
            &ui::AddText(pot, "WinAmount", "0", {300.0f, 55.0f}, {200.0f, 70.0f}, 52, ui::kGold);
    } else {
        ui::AddText(safe, "Title", "Snakes & Ladders", {540.0f, 95.0f}, {640.0f, 90.0f}, 60);
    }

    // The board, drawn in its own pixels; pawns walk in the same space.
    Node& board = ui::Child(safe, "Board", kBoardCentre, {kBoardSide, kBoardSide});
    // The size is set back to 1000 px after the scaling, so children are placed in picture pixels
    // while the board still covers 900 units. Changing one of the two lines alone would make the
    // board the wrong size or put the pawns off their squares.
    board.SetScale(kBoardSide / kBoardPixels);
    board.GetLayout().size = {kBoardPixels, kBoardPixels};
    Node& boardImageNode = board.CreateChild("BoardImage");
    boardImageNode.Stretch();
    Image& boardImage = boardImageNode.AddComponent<Image>(BoardSprite(0));
    boardImage.SetRaycastTarget(false);
    // Player 2 first, so player 1's pawn draws on top when both share a square.
    control.player2 = &AddPawn(board, "Player2", "Snakes/token_blue", kPawnOffset);
    control.player1 = &AddPawn(board, "Player1", "Snakes/token_red", -kPawnOffset);

    // The dice comes before the panels because each panel's timer takes a reference to it.
    Dice& dice = BuildDice(safe, control);
    const PlayerParts two =
        BuildPlayerPanel(safe, 2, kTopPanel, "blue", "Snakes/token_blue", dice, remote);
    const PlayerParts one =
        BuildPlayerPanel(safe, 1, kBottomPanel, "red", "Snakes/token_red", dice, remote);
    control.player1UI = one.panel;
    control.player2UI = two.panel;
    control.timer1 = one.timer;
    control.timer2 = two.timer;
    control.player1MoveUI = one.prompt;
    control.player2MoveUI = two.prompt;
    control.p1Emoji = one.emoji;
    // Player 1 first, so player p is found at index p - 1, as with the squares in the match state.
    control.playerPictures = {one.picture, two.picture};
    control.p2Emoji = two.emoji;

    Node& dressing = root.CreateChild("Dressing");
    // Present in each kind of match. Fields left null here are skipped when the names are filled
    // in, which is how each kind chooses what this component may change.
    SetPlayerNames& names = dressing.AddComponent<SetPlayerNames>();
    names.boardImage = &boardImage;
    names.playerOneText = one.name;
    names.playerOnePicture = one.picture;
    if (kind == MatchKind::kComputer) {
        names.playerTwoText = two.name;
        names.playerTwoPicture = two.picture;
    } else if (kind == MatchKind::kTwoPlayers) {
        // The second picture is left out on purpose of the wiring, so it keeps the default picture
        // the panel was built with.
        names.playerTwoText = two.name;
    } else {
        // The opponent's name arrives with its profile, not as "Computer".
        two.name->SetText("");
        // Shares the board image and player 1's name and picture with the component above; both
        // read them from the same store, so they agree. The opponent's widgets are given to this
        // one only.
        OnlinePlayerProfile& profile = dressing.AddComponent<OnlinePlayerProfile>();
        profile.names = OpponentRosterNames();
        profile.badge = one.badge;
        profile.boardImage = &boardImage;
        profile.myPicture = one.picture;
        profile.myName = one.name;
        profile.myBet = one.bet;
        profile.otherBet = two.bet;
        profile.winAmount = winAmount;
        profile.otherPicture = two.picture;
        profile.otherName = two.name;
    }

    BuildResultPanel(root, control, kind);
    // The exit panel comes after the result panel and so draws over it. The lookup relies on the
    // dice builder having put a button on the dice node; without it this would dereference null.
    BuildExitPanel(root, exit, *dice.GetNode().GetComponent<Button>(), remote);
}

}  // namespace

void BuildComputerSingleScreen(Node& root) {
    BuildMatchScreen(root, MatchKind::kComputer);
}

void BuildMainOfflineScreen(Node& root) {
    BuildMatchScreen(root, MatchKind::kTwoPlayers);
}

// The remote kind adds the pot, the bets, the badge and the opponent's profile to the shared
// layout, and changes the replay button and the leave warning.
void BuildOnlineBotScreen(Node& root) {
    BuildMatchScreen(root, MatchKind::kRemote);
}

}  // namespace korvallo::snakes
