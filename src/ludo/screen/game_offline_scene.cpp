#include "ludo/screen/game_offline_scene.h"

#include <string>

#include "core/ads_manager.h"
#include "core/opponent_roster.h"
#include "core/sound/audio_manager.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "ludo/board_geometry.h"
#include "ludo/engine/board.h"
#include "ludo/engine/dice_animation_trigger.h"
#include "ludo/engine/offline_game_controller.h"
#include "ludo/engine/path_object.h"
#include "ludo/engine/pawn_controller.h"
#include "ludo/screen/match_layout.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"

namespace korvallo {

namespace {

using namespace match_layout;

// Seat k sits at the board side of the same number in the natural layout.
constexpr const char* kSeatColour[4] = {"yellow", "green", "red", "blue"};

Vec2 CellCentre(double col, double row) {
    return {static_cast<float>(BoardCellCentrePixels(col)),
            static_cast<float>(BoardCellCentrePixels(row))};
}

// The cell of a rules square id.
Vec2 SquareCentre(int square) {
    using namespace ludo;
    if (square < kRingSquares) {
        const BoardCell c = kBoardRing[square];
        return CellCentre(c.col, c.row);
    }
    if (square < kFirstHomeSquare) {
        const int seat = (square - kFirstHomeColumnSquare) / kHomeColumnLength;
        const int step = (square - kFirstHomeColumnSquare) % kHomeColumnLength;
        const BoardCell c = kBoardHomeColumn[seat][step];
        return CellCentre(c.col, c.row);
    }
    const BoardCell c = kBoardHomeSquare[square - kFirstHomeSquare];
    return CellCentre(c.col, c.row);
}

std::vector<PathObject*> BuildSquares(Node& board) {
    Node& squares = board.CreateChild("Squares");
    squares.Stretch();
    std::vector<PathObject*> out(ludo::kSquareCount, nullptr);
    for (int id = 0; id < ludo::kSquareCount; ++id) {
        Node& node = squares.CreateChild("Square" + std::to_string(id));
        node.Place(SquareCentre(id),
                   {static_cast<float>(kBoardCellPixels), static_cast<float>(kBoardCellPixels)});
        PathObject& square = node.AddComponent<PathObject>();
        square.squareId = id;
        square.ProtectedPlace = ludo::IsProtected(id);
        square.EndPoint = ludo::IsEndPoint(id);
        out[id] = &square;
    }
    return out;
}

void BuildPawns(Node& board, OfflineGameController& controller,
                const std::vector<PathObject*>& squares, int pawnSet) {
    for (int seat = 1; seat <= 4; ++seat) {
        Node& group = board.CreateChild("Pawn_" + std::to_string(seat));
        group.Stretch();
        for (int position = 0; position < 4; ++position) {
            Node& node = group.CreateChild("Pawn" + std::to_string(position));
            const BoardSpot spot = kBoardYardSpots[seat - 1][position];
            node.Place(CellCentre(spot.col, spot.row), kPawnSize);
            node.GetLayout().pivot = {0.5f, 0.78f};
            Node& glow = node.CreateChild("Highlight");
            glow.Anchor({0.5f, 0.78f}, {}, {96.0f, 96.0f});
            glow.AddComponent<Image>("ui/highlight").SetRaycastTarget(false);
            glow.SetActive(false);
            Node& body = node.CreateChild("Body");
            body.Stretch();
            body.AddComponent<Image>("Pawns/" + std::to_string(pawnSet) + "/" +
                                     kSeatColour[seat - 1])
                .SetPreserveAspect(true);
            body.GetComponent<Image>()->SetRaycastTarget(false);
            Node& effect = node.CreateChild("KillEffect");
            effect.Anchor({0.5f, 0.5f}, {}, {120.0f, 120.0f});
            effect.AddComponent<Image>("ui/glow", Color{0xFF, 0x5A, 0x4E, 0xFF})
                .SetRaycastTarget(false);
            effect.SetActive(false);
            // The touch area is larger than the picture so small pawns are easy to hit.
            node.AddComponent<RoundedRect>(Color{0, 0, 0, 0}).SetRaycastTarget(false);
            PawnController& pawn = node.AddComponent<PawnController>();
            pawn.seat = seat;
            pawn.position = position;
            pawn.PawnIndexNum = ludo::PawnIndexNum(seat, position);
            pawn.Pawncolor = std::string(ludo::TagText(ludo::TagOfSeat(seat)));
            for (int index = 0; index < ludo::kRouteLength; ++index) {
                pawn.Path[index] = squares[ludo::SquareAt(seat, index)];
            }
            Button& tap = node.AddComponent<Button>();
            tap.SetHandler(
                "MakePawnMove()", [&pawn] { pawn.MakePawnMove(); }, "PawnController");
            controller.PawnsOf(seat)[position] = &pawn;
        }
    }
}

void BuildSeat(Node& players, Node& buttons, OfflineGameController& controller, int seat) {
    const int i = seat - 1;
    const bool left = SeatOnLeft(seat);
    const std::string colour = kSeatColour[i];
    Node& panel =
        ui::Child(players, "Player" + std::to_string(seat), SeatPanelCentre(seat), kSeatPanelSize);
    panel.AddComponent<Image>("ui/seat_panel_" + colour).SetSliced(50.0f);
    panel.GetComponent<Image>()->SetRaycastTarget(false);
    controller.Players[i] = &panel;

    const float w = kSeatPanelSize.x;
    const float h = kSeatPanelSize.y;
    const Vec2 avatarAt{left ? 105.0f : w - 105.0f, h / 2};
    const Vec2 diceAt{left ? w - 100.0f : 100.0f, h / 2};
    const Vec2 nameAt{w / 2 + (left ? -5.0f : 5.0f), h / 2};

    Image& ring = ui::AddImage(panel, "Timer", "ui/timer_ring", avatarAt, {176.0f, 176.0f});
    ring.SetFillMethod(FillMethod::kRadial360);
    ring.SetColor(Color{0x5B, 0xF0, 0x8A, 0xFF});
    ring.GetNode().SetActive(false);
    controller.Timers[i] = &ring;
    Image& avatar =
        ui::AddImage(panel, "Avatar", "Profile_images/user", avatarAt, {kAvatarSize, kAvatarSize});
    ui::AddImage(panel, "AvatarFrame", "ui/avatar_frame_" + colour, avatarAt, {150.0f, 150.0f});
    Text& name = ui::AddText(panel, "Name", seat == 1 ? "User" : "Player " + std::to_string(seat),
                             nameAt, {170.0f, 70.0f}, 34);

    // The profile button covers the picture.
    Node& profile = ui::Child(buttons, "ProfileButton" + std::to_string(seat),
                              {SeatPanelCentre(seat).x - w / 2 + avatarAt.x,
                               SeatPanelCentre(seat).y - h / 2 + avatarAt.y},
                              {kAvatarSize, kAvatarSize});
    profile.AddComponent<RoundedRect>(Color{0, 0, 0, 0});
    profile.AddComponent<Button>().SetHandler("ShowProfile(" + std::to_string(i) + ")", [] {});
    controller.Playersprofilebtns[i] = &profile;

    Node& dice = ui::Child(panel, "Dice", diceAt, {kDiceSize, kDiceSize});
    dice.AddComponent<Image>("ui/dice_box_" + colour);
    Button& roll = dice.AddComponent<Button>();
    roll.SetHandler(
        "RollDice(" + std::to_string(i) + ")", [&controller, i] { controller.RollDice(i); },
        "OfflineGameController");
    controller.Dice[i] = &dice;
    Node& rolling = dice.CreateChild("RollAnim");
    rolling.Stretch(22.0f);
    rolling.AddComponent<Image>("DiceRoll/1/0").SetRaycastTarget(false);
    DiceAnimationTrigger& trigger = rolling.AddComponent<DiceAnimationTrigger>();
    trigger.offlinegameecontroller = &controller;
    trigger.MyDice = seat == 1;
    trigger.diceIndex = i;
    rolling.SetActive(false);
    Node& face = dice.CreateChild("Face");
    face.Stretch(22.0f);
    Image& faceImage = face.AddComponent<Image>("DiceSides/1/6");
    faceImage.SetRaycastTarget(false);
    controller.DiceFaceImage.push_back(&faceImage);
    Node& indicator = dice.CreateChild("TurnIndicator");
    indicator.Anchor({0.5f, 0.0f}, {0.0f, -28.0f}, {64.0f, 64.0f});
    indicator.AddComponent<Image>("ui/glyph/arrow").SetRaycastTarget(false);
    indicator.SetRotation(90.0f);
    indicator.SetActive(false);
    Node& overlay = dice.CreateChild("NotInteractable");
    overlay.Stretch(8.0f);
    overlay.AddComponent<RoundedRect>(Color{0x10, 0x12, 0x2A, 0x8C}, 26.0f);
    overlay.SetActive(false);
    controller.NotInteractable[i] = &overlay;

    if (seat == 2) {
        controller.Player2Avatar = &avatar;
        controller.Player2Name = &name;
    } else if (seat == 3) {
        controller.Player3Avatar = &avatar;
        controller.Player3Name = &name;
        controller.botPic = &avatar;
        controller.botPlayerName = &name;
    } else if (seat == 1) {
        controller.myPlayerName = &name;
    }
}

void BuildRerollWindow(Node& root, OfflineGameController& controller) {
    const Vec2 seat1 = SeatPanelCentre(1);
    Node& counter =
        ui::Child(root, "GemCounter", {seat1.x + 10.0f, seat1.y + 150.0f}, {220.0f, 70.0f});
    counter.AddComponent<Image>("ui/pill").SetSliced(30.0f);
    ui::AddImage(counter, "Gem", "ui/gem", {40.0f, 35.0f}, {60.0f, 60.0f});
    controller.Totalgems =
        &ui::AddText(counter, "Totalgems", "0", {130.0f, 35.0f}, {130.0f, 56.0f}, 38);
    controller.gemCounter = &counter;

    Node& window =
        ui::Child(root, "RerollTimerObject", {seat1.x + 330.0f, seat1.y}, {170.0f, 170.0f});
    Image& ring =
        ui::AddImage(window, "RerollTimerImage", "ui/timer_ring", {85.0f, 85.0f}, {170.0f, 170.0f});
    ring.SetFillMethod(FillMethod::kRadial360);
    ring.SetColor(Color{0xFF, 0xC8, 0x3D, 0xFF});
    controller.RerollTimerImage = &ring;
    Button& button = ui::AddIconButton(window, "RerollTimerButton", "ui/buttons/restart",
                                       {85.0f, 75.0f}, 110.0f);
    button.SetHandler(
        "RerollDice(0)", [&controller] { controller.RerollDice(0); }, "OfflineGameController");
    controller.RerollTimerButton = &button;
    Node& price = ui::Child(window, "Price", {85.0f, 150.0f}, {110.0f, 50.0f});
    price.AddComponent<Image>("ui/pill").SetSliced(20.0f);
    controller.gemsToDeductText =
        &ui::AddText(price, "gemsToDeductText", "2", {55.0f, 25.0f}, {90.0f, 44.0f}, 30);
    window.SetActive(false);
}

void BuildAutoPlayPanel(Node& root, OfflineGameController& controller) {
    Node& panel = ui::Child(root, "AutoPlayPanel", {540.0f, 1790.0f}, {760.0f, 120.0f});
    panel.AddComponent<Image>("ui/pill", Color{0x2C, 0x2F, 0x5E, 0xF0}).SetSliced(50.0f);
    ui::AddText(panel, "Label", "Autoplay is on", {250.0f, 60.0f}, {420.0f, 70.0f}, 40);
    Button& off = ui::AddButton(panel, "Disable", "ui/button_orange", "Stop", {620.0f, 60.0f},
                                {220.0f, 90.0f}, 40);
    off.SetHandler(
        "DisableMyAutoPlay()", [&controller] { controller.DisableMyAutoPlay(); },
        "OfflineGameController");
    panel.SetActive(false);
    controller.AutoPlayPanel = &panel;
}

void BuildFinishPanel(Node& root, OfflineGameController& controller, bool online) {
    const std::string suffix = online ? "online" : "Offline";
    Node& card = ui::AddModal(root, online ? "FinishPanelOnline" : "FinishPanelOffline",
                              {540.0f, 960.0f}, {900.0f, 1080.0f}, "Match Over");
    Node& panel = *card.Parent();
    ui::AddImage(card, "Rays", "ui/rays", {450.0f, 340.0f}, {560.0f, 560.0f});
    ui::AddImage(card, "Crown", "ui/crown", {450.0f, 170.0f}, {150.0f, 110.0f});
    Image& winner = ui::AddImage(card, "WinnerImage" + suffix, "Profile_images/user",
                                 {450.0f, 340.0f}, {220.0f, 220.0f});
    ui::AddImage(card, "WinnerFrame", "ui/avatar_frame", {450.0f, 340.0f}, {250.0f, 250.0f});
    Text& winnerName = ui::AddText(card, "WinnerName" + suffix, "", {450.0f, 500.0f},
                                   {700.0f, 80.0f}, 52, ui::kGold);
    Text& status = ui::AddText(card, online ? "WinstatusOnline" : "WinstatusOffline", "",
                               {450.0f, 585.0f}, {700.0f, 80.0f}, 60);
    Node& coins = ui::Child(card, "Coins", {450.0f, 680.0f}, {340.0f, 80.0f});
    coins.AddComponent<Image>("ui/pill").SetSliced(30.0f);
    ui::AddImage(coins, "Coin", "ui/coin", {45.0f, 40.0f}, {66.0f, 66.0f});
    Text* coinLabel = nullptr;
    if (online) {
        coinLabel = &ui::AddText(coins, "WinnerBetCoinsonline", "0", {190.0f, 40.0f},
                                 {230.0f, 64.0f}, 44, ui::kGold);
    } else {
        coins.SetActive(false);
    }
    Image& loser = ui::AddImage(card, "LooserImage" + suffix, "Profile_images/user",
                                {250.0f, 820.0f}, {120.0f, 120.0f});
    Text& loserName =
        ui::AddText(card, "LooserName" + suffix, "", {540.0f, 820.0f}, {440.0f, 70.0f}, 38);
    Button& home = ui::AddButton(card, "HomeButton", "ui/button_green", "Home", {450.0f, 970.0f},
                                 {420.0f, 130.0f}, 52);
    home.SetHandler("GoHome()", [&controller] {
        controller.GetApp().Time().SetTimeScale(1.0f);
        controller.GetApp().Scenes().Load("Splash");
    });
    panel.SetActive(false);
    if (online) {
        controller.FinishPanelOnline = &panel;
        controller.WinnerImageonline = &winner;
        controller.WinnerNameonline = &winnerName;
        controller.WinnerBetCoinsonline = coinLabel;
        controller.LooserImageonline = &loser;
        controller.LooserNameonline = &loserName;
        controller.WinstatusOnline = &status;
    } else {
        controller.FinishPanelOffline = &panel;
        controller.WinnerImageOffline = &winner;
        controller.WinnerNameOffline = &winnerName;
        controller.LooserImageOffline = &loser;
        controller.LooserNameOffline = &loserName;
        controller.WinstatusOffline = &status;
    }
}

void FillDiceSkins(OfflineGameController& controller) {
    for (int k = 1; k <= OfflineGameController::kDiceSkins; ++k) {
        const std::string base = "DiceSides/" + std::to_string(k) + "/";
        controller.DiceMainFace[k - 1] = base + "main";
        for (int v = 1; v <= 6; ++v) {
            controller.DiceFaces[k - 1][v - 1] = base + std::to_string(v);
        }
    }
}

}  // namespace

void BuildGameOfflineScene(Node& root) {
    App& app = root.GetApp();
    SettingsStore& store = app.Store();
    EnsureAdsManager(app);
    root.AddComponent<Image>("Backgrounds/" + std::to_string(store.GetInt(keys::kBgNum, 0)));

    Node& audio = root.CreateChild("AudioManager");
    AudioManager& sound = AudioManager::AddWithMatchClips(audio);

    Node& controllerNode = root.CreateChild("GameController");
    OfflineGameController& controller = controllerNode.AddComponent<OfflineGameController>();
    controller.audiomanager = &sound;
    controller.botnames = {"Rocky", "Luna", "Maximus"};
    controller.botpics = {"Avatars/1", "Avatars/5", "Avatars/9"};
    controller.OtherPlayerName = OpponentRosterNames();
    FillDiceSkins(controller);

    Node& board = ui::Child(root, "Board", kBoardCentre, {kBoardSize, kBoardSize});
    board.AddComponent<Image>("Boards/" + std::to_string(store.GetInt(keys::kBoardNum, 0)))
        .SetRaycastTarget(false);
    // Board pixels map one to one onto the reference space.
    board.SetScale(kBoardSize / static_cast<float>(kBoardPixels));
    board.GetLayout().size = {static_cast<float>(kBoardPixels), static_cast<float>(kBoardPixels)};
    std::vector<PathObject*> squares = BuildSquares(board);
    controller.SetSquareObjects(squares);
    BuildPawns(board, controller, squares, store.GetInt(keys::kPawnNum, 0));

    Node& players = root.CreateChild("Players");
    players.Stretch();
    Node& profileButtons = root.CreateChild("Playersprofilebtns");
    profileButtons.Stretch();
    for (int seat = 1; seat <= 4; ++seat) {
        BuildSeat(players, profileButtons, controller, seat);
    }

    Node& chat = ui::Child(root, "Textchatbtn", {80.0f, 1800.0f}, {110.0f, 110.0f});
    chat.AddComponent<Image>("ui/buttons/chat").SetPreserveAspect(true);
    chat.AddComponent<Button>().SetHandler("OpenChat()", [] {});
    controller.Textchatbtn = &chat;
    Node& stickers = ui::Child(root, "emogjchatbtn", {1000.0f, 1800.0f}, {110.0f, 110.0f});
    stickers.AddComponent<Image>("ui/buttons/sticker").SetPreserveAspect(true);
    stickers.AddComponent<Button>().SetHandler("OpenStickers()", [] {});
    controller.emogjchatbtn = &stickers;

    BuildRerollWindow(root, controller);
    BuildAutoPlayPanel(root, controller);
    BuildFinishPanel(root, controller, false);
    BuildFinishPanel(root, controller, true);
}

}  // namespace korvallo
