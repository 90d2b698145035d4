/*
 * Builds the match screen's node tree from the stored choices and wires it to the engine, which
 * plays, and the screen's controller, which presents. Each builder makes one part and leaves raw
 * pointers to it: in MatchViews for the engine, in the controller's public fields, or in
 * SeatParts, which the scene then shares out. Taps travel the other way, through button handlers
 * that call back into those components. Order matters throughout: later siblings lie over earlier
 * ones, and several builders read what an earlier one stored. The finish panels also carry a small
 * component that turns the result text into a coin display and a note.
 */
#include "ludo/screen/game_offline_scene.h"
#include "core/player_name.h"

#include <array>
#include <string>
#include <vector>

#include "core/game_context.h"
#include "core/number_format.h"
#include "core/number_label.h"
#include "core/sound/audio_manager.h"
#include "core/store_keys.h"
#include "core/ui/confetti.h"
#include "core/ui/pawn_mark.h"
#include "core/ui/ui_kit.h"
#include "core/wallet.h"
#include "ludo/geometry/board_geometry.h"
#include "ludo/match/dice_animation_trigger.h"
#include "ludo/match/offline_game_controller.h"
#include "ludo/match/path_object.h"
#include "ludo/match/pawn_controller.h"
#include "ludo/rules/board.h"
#include "ludo/screen/chat_panels.h"
#include "ludo/screen/fair_dice_view.h"
#include "ludo/screen/game_gui_controller_offline.h"
#include "ludo/screen/match_dressing.h"
#include "ludo/screen/match_layout.h"
#include "ludo/screen/match_rewards.h"
#include "ludo/screen/match_settings_panel.h"
#include "ludo/screen/online_network_checker.h"
#include "ludo/screen/opponent_profile.h"
#include "ludo/screen/pass_and_play_dressing.h"
#include "ludo/screen/round_image.h"
#include "ludo/screen/stack_fan.h"
#include "platform/app.h"
#include "platform/motion/particle_burst.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"

namespace korvallo {

namespace {

using namespace match_layout;

// Seat k sits at the board side of the same number in the natural layout.
constexpr const char* kSeatColour[4] = {"yellow", "green", "red", "blue"};

// The result is in board pixels, the local space of the board node, so it only suits children that
// fill the board. Both whole ring cells and the yard spots of waiting pawns go through it.
Vec2 CellCentre(double col, double row) {
    return {static_cast<float>(BoardCellCentrePixels(col)),
            static_cast<float>(BoardCellCentrePixels(row))};
}

// The cell of a rules square id.
Vec2 SquareCentre(int square) {
    using namespace ludo;
    // Ids run through the ring first, then the home columns, then the home squares, so each test
    // relies on the earlier ones having taken the lower ids. Swapping them would send ring ids
    // into the home column arithmetic. The id must lie from 0 to kSquareCount - 1.
    if (square < kRingSquares) {
        const BoardCell c = kBoardRing[square];
        return CellCentre(c.col, c.row);
    }
    if (square < kFirstHomeSquare) {
        // The home columns follow one another seat by seat, so the quotient is the seat counted
        // from 0 and the remainder the step along its column. An offset of kHomeColumnLength + 1
        // gives seat index 1 and step 1, the second cell of seat 2's column.
        const int seat = (square - kFirstHomeColumnSquare) / kHomeColumnLength;
        const int step = (square - kFirstHomeColumnSquare) % kHomeColumnLength;
        const BoardCell c = kBoardHomeColumn[seat][step];
        return CellCentre(c.col, c.row);
    }
    const BoardCell c = kBoardHomeSquare[square - kFirstHomeSquare];
    return CellCentre(c.col, c.row);
}

// Makes one invisible node per rules square and returns the components indexed by square id. Both
// the engine and the pawns' paths rely on that index being the id. The pointers do not own
// anything; the components belong to their nodes.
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

// Makes the four pawns of each of the four seats and hands them out twice: the components to the
// engine through views.pawns, the pictures to the caller through bodies. The pictures are
// appended, so bodies has to arrive empty for each list to hold exactly four. The squares must be
// complete, since every pawn's path points into them.
void BuildPawns(Node& board, OfflineGameController& controller, MatchViews& views,
                const std::vector<PathObject*>& squares, int pawnSet,
                std::array<std::vector<Image*>, 4>& bodies) {
    for (int seat = 1; seat <= 4; ++seat) {
        Node& group = board.CreateChild("Pawn_" + std::to_string(seat));
        group.Stretch();
        for (int position = 0; position < 4; ++position) {
            Node& node = group.CreateChild("Pawn" + std::to_string(position));
            const BoardSpot spot = kBoardYardSpots[seat - 1][position];
            node.Place(CellCentre(spot.col, spot.row), kPawnSize);
            // The pivot is the point that rests on the cell centre: the middle across and 78% of
            // the way down, so the pawn stands on its cell instead of being centred over it. The
            // highlight below is anchored at the same fraction and would slip off the cell if only
            // one of them changed.
            node.GetLayout().pivot = {0.5f, 0.78f};
            Node& glow = node.CreateChild("Highlight");
            glow.Anchor({0.5f, 0.78f}, {}, {96.0f, 96.0f});
            glow.AddComponent<Image>("ui/highlight").SetRaycastTarget(false);
            glow.SetActive(false);
            Node& body = node.CreateChild("Body");
            body.Stretch();
            // The path is made of set and colour: set 0 and seat 1 give "Pawns/0/yellow". The set
            // is not checked here; the caller passes one within range.
            Image& picture = body.AddComponent<Image>("Pawns/" + std::to_string(pawnSet) + "/" +
                                                      kSeatColour[seat - 1]);
            picture.SetPreserveAspect(true);
            picture.SetRaycastTarget(false);
            bodies[seat - 1].push_back(&picture);
            // On the pawn's head, so a fanned stack still shows every pawn's mark.
            AddPawnMark(body, picture, kPawnMarkAnchor, kPawnMarkSide);
            Node& effect = node.CreateChild("KillEffect");
            effect.Anchor({0.5f, 0.5f}, {}, {120.0f, 120.0f});
            effect.AddComponent<Image>("ui/glow", Color{0xFF, 0x5A, 0x4E, 0xFF})
                .SetRaycastTarget(false);
            // The highlight and this effect both start hidden; the pawn received them in PlayIn's
            // arguments and is the one that works with them.
            effect.SetActive(false);
            // The touch area is larger than the picture so small pawns are easy to hit.
            node.AddComponent<RoundedRect>(Color{0, 0, 0, 0}).SetRaycastTarget(false);
            PawnController& pawn = node.AddComponent<PawnController>();
            pawn.PlayIn(controller, glow, effect);
            // Seats count from 1 and positions from 0, while the arrays use seat - 1. The last
            // pawn of seat 2 therefore has seat 2 and position 3 but is stored at
            // views.pawns[1][3].
            pawn.seat = seat;
            pawn.position = position;
            pawn.PawnIndexNum = ludo::PawnIndexNum(seat, position);
            pawn.Pawncolor = std::string(ludo::TagText(ludo::TagOfSeat(seat)));
            // Turns the seat's route, from its first index to its last, into pointers to the
            // shared square objects. Where the routes of two seats cross the same id, both pawns
            // point to the same object, so what is kept on a square is seen by either.
            for (int index = 0; index < ludo::kRouteLength; ++index) {
                pawn.Path[index] = squares[ludo::SquareAt(seat, index)];
            }
            Button& tap = node.AddComponent<Button>();
            tap.SetHandler(
                "MakePawnMove()", [&pawn] { pawn.MakePawnMove(); }, "PawnController");
            views.pawns[seat - 1][position] = &pawn;
        }
    }
}

// The parts of one seat that the scene passes on to the screen's controller and the pass-and-play
// components; what the engine needs goes into SeatView instead. The badge, rank and rankText stay
// null for seats 2 and 4.
struct SeatParts {
    Node* panel = nullptr;
    Image* avatar = nullptr;
    Text* name = nullptr;
    Image* badge = nullptr;
    Node* rank = nullptr;
    Text* rankText = nullptr;
    Node* dice = nullptr;
    Node* turnGlow = nullptr;
};

// Builds one seat panel, mirrored for the seats on the right, and fills two results: the view for
// the engine and the returned parts for the scene. The seat runs from 1 to 4, but the dice
// handlers and the dice trigger take the index i, one lower. The profile button goes into the
// separate buttons layer instead of the panel.
SeatParts BuildSeat(Node& players, Node& buttons, OfflineGameController& controller, SeatView& view,
                    int seat) {
    SeatParts seatOut;
    const int i = seat - 1;
    const bool left = SeatOnLeft(seat);
    const std::string colour = kSeatColour[i];
    // The seat on turn glows in its colour around its panel.
    Node& glow = ui::Child(players, "TurnGlow" + std::to_string(seat), SeatPanelCentre(seat),
                           {kSeatPanelSize.x + 24.0f, kSeatPanelSize.y + 24.0f});
    // Made before the panel, so the panel covers its middle and only a rim of 12 units shows on
    // each side. The colour comes from default seat colours and is a starting value, since the
    // controller recolours the glows when the yards change.
    glow.AddComponent<RoundedRect>(match_dressing::SeatGlowColour(
                                       match_dressing::SeatColours(ColorSelectPanelValues{})[i]),
                                   54.0f)
        .SetRaycastTarget(false);
    glow.SetActive(false);
    seatOut.turnGlow = &glow;
    Node& panel =
        ui::Child(players, "Player" + std::to_string(seat), SeatPanelCentre(seat), kSeatPanelSize);
    panel.AddComponent<Image>("ui/seat_panel_" + colour).SetSliced(50.0f);
    panel.GetComponent<Image>()->SetRaycastTarget(false);
    view.panel = &panel;

    const float w = kSeatPanelSize.x;
    const float h = kSeatPanelSize.y;
    // Both points are local to the panel. On a left seat the picture is 105 from the left edge and
    // the dice 100 from the right; on a right seat the same distances are taken from the opposite
    // edges.
    const Vec2 avatarAt{left ? 105.0f : w - 105.0f, h / 2};
    const Vec2 diceAt{left ? w - 100.0f : 100.0f, h / 2};
    // The name and rank fill the space between the countdown ring and the dice, a gap from
    // each, so a long name shrinks rather than running into the ring.
    constexpr float kRingSize = 176.0f;
    constexpr float kNameGap = 8.0f;
    // Measured from the picture's side: 105 to the picture's centre, 88 for half the ring and 8
    // for the gap put the start at 201. The width is the same for both sides; for a right seat
    // only the centre is mirrored, by taking it from w.
    const float nameFrom = 105.0f + kRingSize / 2.0f + kNameGap;
    const float nameTo = w - 100.0f - kDiceSize / 2.0f - kNameGap;
    const float nameWidth = nameTo - nameFrom;
    const Vec2 nameAt{left ? (nameFrom + nameTo) / 2.0f : w - (nameFrom + nameTo) / 2.0f, h / 2};

    Image& ring = ui::AddImage(panel, "Timer", "ui/timer_ring", avatarAt, {kRingSize, kRingSize});
    // A radial fill lets the ring be drawn as an arc, which is how it can show a countdown. It is
    // made before the picture, so the picture covers its middle, and it stays hidden until the
    // engine uses it through the view.
    ring.SetFillMethod(FillMethod::kRadial360);
    ring.SetColor(Color{0x5B, 0xF0, 0x8A, 0xFF});
    ring.GetNode().SetActive(false);
    view.ring = &ring;
    Node& avatarNode = ui::Child(panel, "Avatar", avatarAt, {kAvatarSize, kAvatarSize});
    Image& avatar = avatarNode.AddComponent<RoundImage>("Profile_images/user");
    avatar.SetRaycastTarget(false);
    Image& frame = ui::AddImage(panel, "AvatarFrame", "ui/avatar_frame_" + colour, avatarAt,
                                {kAvatarFrameSize, kAvatarFrameSize});
    // The seat's pawn mark on the frame's upper outer edge, so a seat and its pawns match
    // without their colour; the frame's picture follows the seat's colour.
    AddPawnMark(frame.GetNode(), frame, {left ? 0.12f : 0.88f, 0.12f}, kSeatMarkSide);
    // A starting text only: seat 1 gets the guest name and the others "Player 2" to "Player 4".
    // The same label later goes to the engine's view and to the pass-and-play name setter, both of
    // which can write to it.
    Text& name = ui::AddText(panel, "Name",
                             seat == 1 ? std::string(kGuestName) : "Player " + std::to_string(seat),
                             nameAt, {nameWidth, 64.0f}, 36);
    seatOut.avatar = &avatar;
    seatOut.name = &name;
    seatOut.panel = &panel;
    // Badge and rank of the two seats a remote match uses.
    if (seat == 1 || seat == 3) {
        // On the outer side of the picture, clear of the name and rank.
        const Vec2 badgeAt{avatarAt.x + (left ? -52.0f : 52.0f), avatarAt.y + 52.0f};
        seatOut.badge = &ui::AddImage(panel, seat == 1 ? "myBadge" : "OtherBadge", "shop/Badges/0",
                                      badgeAt, {64.0f, 64.0f});
        Node& rank = ui::Child(panel, seat == 1 ? "MyRankPanel" : "OtherRankPanel",
                               {nameAt.x, nameAt.y + 38.0f}, {nameWidth, 50.0f});
        rank.AddComponent<RoundedRect>(Color{0x2A, 0x2F, 0x5A, 0xE6}, Color{0x14, 0x17, 0x30, 0xE6},
                                       25.0f);
        ui::AddImage(rank, "Star", "ui/star", {28.0f, 25.0f}, {40.0f, 40.0f});
        // The star covers 8 to 48 across the strip. With this centre and width the text runs from
        // 52 to nameWidth - 4, so it clears the star by 4 units and leaves the same at the end.
        seatOut.rankText = &ui::AddText(rank, seat == 1 ? "MyRankText" : "OtherRankText", "",
                                        {(48.0f + nameWidth) / 2.0f, 25.0f},
                                        {nameWidth - 56.0f, 44.0f}, 32, ui::kGold);
        seatOut.rank = &rank;
        // The rank text is still empty here, so the strip stays hidden until the controller has a
        // rank to put in it.
        rank.SetActive(false);
    }

    // The profile button covers the picture.
    Node& profile = ui::Child(buttons, "ProfileButton" + std::to_string(seat),
                              {SeatPanelCentre(seat).x - w / 2 + avatarAt.x,
                               SeatPanelCentre(seat).y - h / 2 + avatarAt.y},
                              {kAvatarSize, kAvatarSize});
    // A fully transparent shape gives the button an area without drawing over the picture. As the
    // node lives in the buttons layer, its place is worked out from the panel's top left corner
    // plus the picture's offset within the panel.
    profile.AddComponent<RoundedRect>(Color{0, 0, 0, 0});
    // This empty handler only holds the place. The profile panel does not exist yet, and the scene
    // sets the real handler once it has been built.
    profile.AddComponent<Button>().SetHandler("ShowProfile(" + std::to_string(i) + ")", [] {});
    view.profileButton = &profile;

    Node& dice = ui::Child(panel, "Dice", diceAt, {kDiceSize, kDiceSize});
    dice.AddComponent<Image>("ui/dice_box_" + colour);
    Button& roll = dice.AddComponent<Button>();
    // The index is one below the seat, so seat 1's dice calls RollDice(0). It has to agree with
    // diceIndex on the trigger below, which reports for the same dice.
    roll.SetHandler(
        "RollDice(" + std::to_string(i) + ")", [&controller, i] { controller.RollDice(i); },
        "OfflineGameController");
    view.dice = &dice;
    view.diceButton = &roll;
    Node& rolling = dice.CreateChild("RollAnim");
    view.diceRolling = &rolling;
    // The rolling animation and the resting face have the same inset, so changing from one to the
    // other does not move or resize the dice. At the start the face shows and the animation is
    // hidden.
    rolling.Stretch(22.0f);
    rolling.AddComponent<Image>("DiceRoll/1/0").SetRaycastTarget(false);
    DiceAnimationTrigger& trigger = rolling.AddComponent<DiceAnimationTrigger>();
    trigger.offlinegameecontroller = &controller;
    // Only seat 1's dice counts as the device player's own.
    trigger.MyDice = seat == 1;
    trigger.diceIndex = i;
    view.diceAnimation = &trigger;
    rolling.SetActive(false);
    Node& face = dice.CreateChild("Face");
    face.Stretch(22.0f);
    Image& faceImage = face.AddComponent<Image>("DiceSides/1/6");
    faceImage.SetRaycastTarget(false);
    view.diceFace = &faceImage;
    Node& indicator = dice.CreateChild("TurnIndicator");
    // Straddles the panel's top edge without reaching the board above it.
    indicator.Anchor({0.5f, 0.0f}, {0.0f, -8.0f}, {50.0f, 50.0f});
    indicator.AddComponent<Image>("ui/glyph/arrow").SetRaycastTarget(false);
    indicator.SetRotation(90.0f);
    indicator.SetActive(false);
    view.turnIndicator = &indicator;
    // The last child of the dice, so when shown it dims the box, the face and the animation
    // together.
    Node& overlay = dice.CreateChild("NotInteractable");
    overlay.Stretch(8.0f);
    overlay.AddComponent<RoundedRect>(Color{0x10, 0x12, 0x2A, 0x8C}, 26.0f);
    overlay.SetActive(false);
    view.overlay = &overlay;
    view.avatar = &avatar;
    view.name = &name;
    seatOut.dice = &dice;
    return seatOut;
}

// Places the gem counter and the reroll window around seat 1's panel, because rerolling is offered
// for that seat only, as index 0. Both sit at offsets from the panel's centre and follow it if the
// layout moves the seat.
void BuildRerollWindow(Node& root, OfflineGameController& controller, RerollView& view) {
    const Vec2 seat1 = SeatPanelCentre(1);
    Node& counter =
        ui::Child(root, "GemCounter", {seat1.x + 10.0f, seat1.y + 150.0f}, {220.0f, 70.0f});
    counter.AddComponent<Image>("ui/pill").SetSliced(30.0f);
    ui::AddImage(counter, "Gem", "ui/gem", {40.0f, 35.0f}, {60.0f, 60.0f});
    // The amount is bound to the stored gems by their key. The view receives just the counter's
    // node, so the engine can show or hide it but is not handed the number's label.
    BindNumberLabel(ui::AddText(counter, "Totalgems", "0", {130.0f, 35.0f}, {130.0f, 56.0f}, 38),
                    keys::kGems, Gems, NumberForm::kPlain);
    view.gemCounter = &counter;

    Node& window =
        ui::Child(root, "RerollTimerObject", {seat1.x + 330.0f, seat1.y}, {170.0f, 170.0f});
    Image& ring =
        ui::AddImage(window, "RerollTimerImage", "ui/timer_ring", {85.0f, 85.0f}, {170.0f, 170.0f});
    ring.SetFillMethod(FillMethod::kRadial360);
    ring.SetColor(Color{0xFF, 0xC8, 0x3D, 0xFF});
    view.ring = &ring;
    Button& button = ui::AddIconButton(window, "RerollTimerButton", "ui/buttons/restart",
                                       {85.0f, 75.0f}, 110.0f);
    button.SetHandler(
        "RerollDice(0)", [&controller] { controller.RerollDice(0); }, "OfflineGameController");
    view.button = &button;
    Node& price = ui::Child(window, "Price", {85.0f, 150.0f}, {110.0f, 50.0f});
    price.AddComponent<Image>("ui/pill").SetSliced(20.0f);
    // The "2" is a starting text; the label is in the view so that the engine can write the price
    // of the next reroll.
    view.price = &ui::AddText(price, "gemsToDeductText", "2", {55.0f, 25.0f}, {90.0f, 44.0f}, 30);
    // Only the window with its ring, button and price starts hidden; the gem counter beside it is
    // left visible by this builder.
    window.SetActive(false);
    view.window = &window;
}

// Makes the notice with its stop button and stores it in the views. The fair dice view is later
// given this same panel, so this builder has to run before that one.
void BuildAutoPlayPanel(Node& root, OfflineGameController& controller, MatchViews& views) {
    // Below the gem counter of the first seat, which it would otherwise cover.
    Node& panel = ui::Child(root, "AutoPlayPanel", {540.0f, 1852.0f}, {760.0f, 120.0f});
    panel.AddComponent<Image>("ui/pill", Color{0x2C, 0x2F, 0x5E, 0xF0}).SetSliced(48.0f);
    ui::AddText(panel, "Label", "Autoplay is on", {250.0f, 60.0f}, {420.0f, 70.0f}, 40);
    Button& off = ui::AddButton(panel, "Disable", "ui/button_orange", "Stop", {620.0f, 60.0f},
                                {220.0f, 90.0f}, 40);
    off.SetHandler(
        "DisableMyAutoPlay()", [&controller] { controller.DisableMyAutoPlay(); },
        "OfflineGameController");
    panel.SetActive(false);
    views.autoPlayPanel = &panel;
}

// The line under the coins says what the device's player won or lost, so the panel reads at a
// glance even though the crown and the big picture belong to whoever won.
class FinishSummary : public Component {
  public:
    // The labels and the pill belong to the card of the same panel, so the references last as long
    // as this component. The coin source may be null or the very label in coins; in both cases
    // nothing is copied. The controller is taken as a plain Component because only Wake is needed
    // from it.
    FinishSummary(Text& status, Text* coinSource, Text& coins, Node& coinPill, Text& note,
                  Component& gui)
        : status_(status),
          coinSource_(coinSource),
          coins_(coins),
          pill_(coinPill),
          note_(note),
          gui_(gui) {}
    const char* TypeName() const override { return "FinishSummary"; }

  protected:
    // The screen's controller tints the result from the frame the panel shows.
    void OnEnable() override { gui_.Wake(); }
    void Update(float /*deltaTime*/) override {
        // The match context is reached through the advertising manager. Without one there is
        // nothing to judge by, so the pill and the texts stay as they are.
        const AdsManager* ads = FindAdsManager(GetApp());
        if (ads == nullptr) {
            return;
        }
        const GameContext& context = ads->Context();
        // The result is read back from the status line, compared as exact text. These strings are
        // an agreement with whoever writes them: change the wording on one side only and the pill
        // stays hidden and the note empty.
        const bool won = status_.GetText() == "You Won";
        const bool lost = status_.GetText() == "You Lose";
        // The isbot flag decides here whether coins are at stake: when it is not set the match
        // counts as free, whatever the result.
        const bool freeMatch = !context.isbot;
        // Coins show only once a result is known and coins were at stake. While the status is
        // still empty, or after a replay, won and lost are both false and the pill is hidden.
        pill_.SetActive(!freeMatch && (won || lost));
        // In the offline panel the source is the online panel's label and the amount is copied on
        // each update. In the online panel source and target are the same label, which the engine
        // writes directly.
        if (coinSource_ != nullptr && &coins_ != coinSource_) {
            coins_.SetText(coinSource_->GetText());
        }
        std::string note;
        // The replay is tested first because it is neither won nor lost; any later branch would
        // leave its note empty.
        if (status_.GetText() == "Replay Over") {
            note = "A replay: nothing is paid or counted";
        } else if (freeMatch) {
            // Before the result is written the note stays empty, so a free match says nothing
            // about coins too early.
            note = won || lost ? "A free match: no coins at stake" : "";
        } else if (won) {
            note = context.isOnlinneMode ? "The pot is yours!" : "Coins won";
        } else if (lost) {
            note = context.isOnlinneMode ? "Your stake of " + FormatFullNumber(context.betamount) +
                                               " went to the winner"
                                         : "No coins this time";
        }
        note_.SetText(note);
    }

  private:
    Text& status_;
    Text* coinSource_;
    Text& coins_;
    Node& pill_;
    Text& note_;
    Component& gui_;  // on the same screen
};

// Builds either finish panel from one layout. The flag picks the node names, the badges, the two
// main buttons and the fields that receive the parts. Call it with true before false: the online
// call stores the coin label that the offline panel copies from.
void BuildFinishPanel(Node& root, MatchViews& views, GameGuiControllerOffline& gui, bool online) {
    // The difference in case ends up in node names such as "WinnerNameonline" and
    // "WinnerNameOffline", so a lookup by name has to spell it the same way.
    const std::string suffix = online ? "online" : "Offline";
    Node& card = ui::AddModal(root, online ? "FinishPanelOnline" : "FinishPanelOffline",
                              {540.0f, 960.0f}, {900.0f, 1320.0f}, "Match Over");
    // AddModal returns the inner card; its parent is the whole panel. Showing or hiding has to act
    // on the parent, or whatever surrounds the card would stay behind.
    Node& panel = *card.Parent();
    // The player's own result first and largest; below it the winner, crowned.
    Text& status = ui::AddText(card, online ? "WinstatusOnline" : "WinstatusOffline", "",
                               {450.0f, 135.0f}, {760.0f, 96.0f}, 76);
    status.SetOutline(4.0f, ui::kWhite);
    // Slot 1 is the online line and slot 0 the offline one. The controller tints whichever of them
    // carries a result.
    gui.statusTexts[online ? 1 : 0] = &status;
    constexpr Vec2 kWinner{450.0f, 420.0f};
    ui::AddImage(card, "Rays", "ui/rays", kWinner, {560.0f, 560.0f});
    Image& winner = ui::Child(card, "WinnerImage" + suffix, kWinner, {230.0f, 230.0f})
                        .AddComponent<RoundImage>("Profile_images/user");
    winner.SetRaycastTarget(false);
    ui::AddImage(card, "WinnerFrame", "ui/avatar_frame", kWinner, {270.0f, 270.0f});
    ui::AddImage(card, "Crown", "ui/crown", {kWinner.x, kWinner.y - 155.0f}, {150.0f, 110.0f});
    // Below the ring and the badge on its lower edge in a remote match; the tag right under it.
    Text& winnerName = ui::AddNameUnderRing(card, "WinnerName" + suffix, "", kWinner.x,
                                            kWinner.y + 140.0f, 700.0f, 52);
    winnerName.SetBestFit(true, 30);
    // The tag is placed from the name's actual box, since the helper decides where that box ends
    // up. Its centre lies 26 below the box's lower edge and its half height is 22, which leaves a
    // gap of 4.
    const Layout& nameBox = winnerName.GetNode().GetLayout();
    Text& winnerTag = ui::AddText(card, "WinnerTag", "WINNER",
                                  {450.0f, nameBox.position.y + nameBox.size.y / 2.0f + 26.0f},
                                  {400.0f, 44.0f}, 34, ui::kGold);
    winnerTag.SetOutline(2.0f, Color{0x8A, 0x5A, 0x00, 0xFF});
    Node& coins = ui::Child(card, "Coins", {450.0f, 752.0f}, {360.0f, 86.0f});
    coins.AddComponent<Image>("ui/pill").SetSliced(40.0f);
    ui::AddImage(coins, "Coin", "ui/coin", {48.0f, 43.0f}, {66.0f, 66.0f});
    Text& coinLabel = ui::AddText(coins, online ? "WinnerBetCoinsonline" : "WinnerCoinsOffline",
                                  "0", {205.0f, 43.0f}, {240.0f, 64.0f}, 46, ui::kGold);
    Text& note =
        ui::AddText(card, "ResultNote", "", {450.0f, 830.0f}, {800.0f, 54.0f}, 36, ui::kInk);
    note.SetOutline(0.0f);
    note.SetBold(false);
    note.SetBestFit(true, 26);
    // The other side below: a smaller round picture with its name beside it.
    Node& row = ui::Child(card, "LooserRow", {450.0f, 945.0f}, {760.0f, 150.0f});
    row.AddComponent<Image>("ui/panel_plain", Color{0xE4, 0xE8, 0xF2, 0xFF}).SetSliced(40.0f);
    Image& loser = ui::Child(row, "LooserImage" + suffix, {90.0f, 75.0f}, {104.0f, 104.0f})
                       .AddComponent<RoundImage>("Profile_images/user");
    loser.SetRaycastTarget(false);
    ui::AddImage(row, "LooserFrame", "ui/avatar_frame_blue", {90.0f, 75.0f}, {122.0f, 122.0f});
    Text& loserName =
        ui::AddText(row, "LooserName" + suffix, "", {390.0f, 75.0f}, {420.0f, 64.0f}, 40, ui::kInk);
    loserName.SetOutline(0.0f);
    loserName.SetBestFit(true, 26);
    // Only the online panel has badges. Offline both pointers stay null and are not passed to the
    // controller, so its fields keep what the online call stored.
    Image* winnerBadge = nullptr;
    Image* loserBadge = nullptr;
    if (online) {
        winnerBadge = &ui::AddImage(card, "WinnerBorderImageonline", "shop/Badges/0",
                                    {kWinner.x + 105.0f, kWinner.y + 95.0f}, {90.0f, 90.0f});
        loserBadge = &ui::AddImage(row, "LooserBorderImageonline", "shop/Badges/0", {680.0f, 75.0f},
                                   {84.0f, 84.0f});
    }
    // The offline panel's coins mirror the label the match writes for every kind of match.
    panel.AddComponent<FinishSummary>(status, online ? &coinLabel : views.finishCoins, coinLabel,
                                      coins, note, gui);
    // Buttons: share on the left, the main action on the right, a small gap between the two
    // wide ones so their rims do not overlap.
    Button& share =
        ui::AddIconButton(card, "ShareButton", "ui/buttons/share", {140.0f, 1185.0f}, 120.0f);
    share.SetHandler(
        "shareFromFinishscreen()", [&gui] { gui.shareFromFinishscreen(); },
        "GameGuiControllerOffline");
    // Both variants use the same places: share covers 80 to 200 across, the left button 220 to 510
    // and the right one 520 to 810. The actions differ: online they are rematch and the online way
    // home, offline a restart and the plain way home.
    if (online) {
        Button& again = ui::AddButton(card, "rematchbutton", "ui/button_blue", "Rematch",
                                      {365.0f, 1185.0f}, {290.0f, 126.0f}, 46);
        again.SetHandler(
            "rematch()", [&gui] { gui.rematch(); }, "GameGuiControllerOffline");
        gui.rematchbutton = &again;
        Button& home = ui::AddButton(card, "HomeButton", "ui/button_green", "Home",
                                     {665.0f, 1185.0f}, {290.0f, 126.0f}, 50);
        home.SetHandler(
            "LoadMainMenuOnline()", [&gui] { gui.LoadMainMenuOnline(); },
            "GameGuiControllerOffline");
    } else {
        Button& again = ui::AddButton(card, "PlayAgainButton", "ui/button_blue", "Play Again",
                                      {365.0f, 1185.0f}, {290.0f, 126.0f}, 44);
        again.SetHandler(
            "Restart()", [&gui] { gui.Restart(); }, "GameGuiControllerOffline");
        Button& home = ui::AddButton(card, "HomeButton", "ui/button_green", "Home",
                                     {665.0f, 1185.0f}, {290.0f, 126.0f}, 50);
        home.SetHandler(
            "LoadMainMenu()", [&gui] { gui.LoadMainMenu(); }, "GameGuiControllerOffline");
    }
    panel.SetActive(false);
    (online ? views.finishOnline : views.finishOffline) =
        FinishView{&panel, &winner, &winnerName, &loser, &loserName, &status};
    // Only the online call sets finishCoins. If the offline panel were built first it would find a
    // null source and its coins would stay at "0".
    if (online) {
        views.finishCoins = &coinLabel;
        gui.FinishPanelOnline = &panel;
        gui.WinnerBorderImageonline = winnerBadge;
        gui.LooserBorderImageonline = loserBadge;
    } else {
        gui.FinishPanelOffline = &panel;
    }
}

void BuildTopBar(Node& root, GameGuiControllerOffline& gui) {
    Button& pause =
        ui::AddIconButton(root, "PauseButton", "ui/buttons/pause", kPauseButtonCentre, 120.0f);
    pause.SetHandler(
        "Pause()", [&gui] { gui.Pause(); }, "GameGuiControllerOffline");

    Node& pot = ui::Child(root, "BetPanel", kPotCentre, {380.0f, 110.0f});
    pot.AddComponent<RoundedRect>(Color{0x2A, 0x2F, 0x5A, 0xF0}, Color{0x14, 0x17, 0x30, 0xF0},
                                  55.0f);
    ui::AddImage(pot, "Coin", "ui/coin", {62.0f, 55.0f}, {80.0f, 80.0f});
    ui::AddText(pot, "Caption", "POT", {150.0f, 55.0f}, {90.0f, 50.0f}, 32,
                Color{0xB8, 0xC0, 0xE8, 0xFF});
    gui.BetText =
        &ui::AddText(pot, "BetText", "0", {275.0f, 55.0f}, {170.0f, 70.0f}, 52, ui::kGold);
    // The pot starts hidden with "0" in it; the controller holds both the panel and the label and
    // shows them when a match has a bet.
    pot.SetActive(false);
    gui.BetPanel = &pot;
}

// Builds the pause panel together with the match settings panel it leads to. The settings panel
// needs the pause node to exist, and the settings button needs the finished settings panel, so its
// handler is set last.
void BuildPausePanel(Node& root, GameGuiControllerOffline& gui, OfflineGameController& controller) {
    Node& card = ui::AddModal(root, "PausePanel", {540.0f, 960.0f}, {760.0f, 920.0f}, "Paused");
    const std::string owner = "GameGuiControllerOffline";
    // The four centres at 250, 420, 590 and 760 match the start of 250 and step of 170 given to
    // the button column below; change them together. With the restart hidden, settings moves to
    // 420 and leave to 590.
    Button& resume = ui::AddButton(card, "ResumeButton", "ui/button_green", "Resume",
                                   {380.0f, 250.0f}, {540.0f, 140.0f}, 54);
    resume.SetHandler(
        "Resume()", [&gui] { gui.Resume(); }, owner);
    Button& restart = ui::AddButton(card, "RestartButton", "ui/button_blue", "Restart",
                                    {380.0f, 420.0f}, {540.0f, 140.0f}, 54);
    restart.SetHandler(
        "Restart()", [&gui] { gui.Restart(); }, owner);
    Button& settings = ui::AddButton(card, "SettingsButton", "ui/button_purple", "Settings",
                                     {380.0f, 590.0f}, {540.0f, 140.0f}, 54);
    Button& home = ui::AddButton(card, "HomeButton", "ui/button_red", "Leave Match",
                                 {380.0f, 760.0f}, {540.0f, 140.0f}, 54);
    home.SetHandler(
        "LoadMainMenu()", [&gui] { gui.LoadMainMenu(); }, owner);
    Node& pause = *card.Parent();
    // A remote match hides the restart; the buttons below it close up.
    AddButtonColumn(card,
                    {&resume.GetNode(), &restart.GetNode(), &settings.GetNode(), &home.GetNode()},
                    250.0f, 170.0f);
    Node& settingsPanel = BuildMatchSettingsPanel(root, pause, controller);
    // The two panels change places rather than stack, so only one of them is open at a time.
    settings.SetHandler("Hide(PausePanel);Show(MatchSettingsPanel)", [&pause, &settingsPanel] {
        pause.SetActive(false);
        settingsPanel.SetActive(true);
    });
    pause.SetActive(false);
    gui.PausePanel = &pause;
    // The controller gets the button's node, not the button, because it hides the whole button.
    gui.RestartButton = &restart.GetNode();
}

// Asks before leaving a match with a bet. Leave goes through the controller, while stay only hides
// the panel and leaves the match untouched.
void BuildOnlineQuitPanel(Node& root, GameGuiControllerOffline& gui) {
    Node& card =
        ui::AddModal(root, "OnlineQuitPanel", {540.0f, 960.0f}, {820.0f, 640.0f}, "Leave Match?");
    Text& message = ui::AddText(card, "Message", "If you leave now, you lose your bet.",
                                {410.0f, 260.0f}, {680.0f, 150.0f}, 40, ui::kInk);
    message.SetWrap(true);
    message.SetOutline(0.0f);
    Button& leave = ui::AddButton(card, "LeaveButton", "ui/button_red", "Leave", {230.0f, 500.0f},
                                  {320.0f, 130.0f}, 52);
    leave.SetHandler(
        "LoadMainMenuOnline()", [&gui] { gui.LoadMainMenuOnline(); }, "GameGuiControllerOffline");
    Node& panel = *card.Parent();
    Button& stay = ui::AddButton(card, "StayButton", "ui/button_green", "Stay", {590.0f, 500.0f},
                                 {320.0f, 130.0f}, 52);
    stay.SetHandler("Hide(OnlineQuitPanel)", [&panel] { panel.SetActive(false); });
    panel.SetActive(false);
    gui.OnlineQuitPanel = &panel;
}

// Drawn over the board picture and under the pawns, so the celebration never hides a pawn.
void BuildWinParticle(Node& board, GameGuiControllerOffline& gui) {
    // The effect is a child of the board, so its centre is given in board pixels and it scales
    // along with the board.
    const float centre = static_cast<float>(kBoardPixels) / 2.0f;
    Node& effect = ui::Child(board, "WinParticle", {centre, centre}, {600.0f, 600.0f});
    Image& rays = ui::AddImage(effect, "Rays", "ui/rays", {300.0f, 300.0f}, {600.0f, 600.0f});
    rays.SetColor(Color{0xFF, 0xFF, 0xFF, 0x90});
    ui::AddImage(effect, "Trophy", "ui/star", {300.0f, 300.0f}, {180.0f, 180.0f});
    gui.WinBurst = &effect.CreateChild("Confetti")
                        .Stretch()
                        .AddComponent<ParticleBurst>(ui::CelebrationConfetti());
    effect.SetActive(false);
    gui.WinParticle = &effect;
}

}  // namespace

// Puts the screen together in dependency and drawing order. Moving a step can cover a panel with
// another or hand a later builder a null pointer, so check both before reordering.
void BuildGameOfflineScene(Node& root) {
    App& app = root.GetApp();
    SettingsStore& store = app.Store();
    // Done before any component is added, since parts of the screen, such as the finish summary,
    // reach the match context through this manager.
    EnsureAdsManager(app);
    // Out-of-range stored choices fall back to the first picture of their catalogue; the
    // screen's controller applies the checked choice again when it starts.
    auto orFirst = [](std::string picture, std::string first) {
        return picture.empty() ? first : picture;
    };
    Node& background = root.CreateChild("BgImage");
    background.Stretch();
    Image& bgImage = background.AddComponent<Image>(
        orFirst(match_dressing::ThemePicture(store.GetInt(keys::kBgNum, 0)),
                match_dressing::ThemePicture(0)));
    bgImage.SetRaycastTarget(false);

    Node& audio = root.CreateChild("AudioManager");
    AudioManager& sound = AudioManager::AddWithMatchClips(audio);

    Node& controllerNode = root.CreateChild("GameController");
    OfflineGameController& controller = controllerNode.AddComponent<OfflineGameController>();
    // The builders below fill this bit by bit and ShowOn passes it to the engine, so every part
    // meant for the engine has to be in it before that call.
    MatchViews views;
    views.sound = &sound;

    // After the engine's node, so its start (names, seats) has run when these dress the seats.
    Node& guiNode = root.CreateChild("GameGui");
    GameGuiControllerOffline& gui = guiNode.AddComponent<GameGuiControllerOffline>();
    gui.offlineGameController = &controller;
    gui.audiomanager = &sound;
    gui.pinsSprites = GameGuiControllerOffline::ArtPackPinsSprites();
    gui.BgImage = &bgImage;
    // This is how the engine reaches the screen: it calls the controller through the hooks, for
    // instance for the celebration and the finish panel's badges.
    controller.Attach(gui);
    controller.Attach(controllerNode.AddComponent<MatchRewards>());
    // Watches reachability in remote matches and long absences in every match.
    root.CreateChild("OnlineNetworkChecker").AddComponent<OnlineNetworkChecker>();

    Node& board = ui::Child(root, "Board", kBoardCentre, {kBoardSize, kBoardSize});
    // Board pixels map one to one onto the reference space.
    board.SetScale(kBoardSize / static_cast<float>(kBoardPixels));
    // Children work in board pixels, so the node takes that size after it has been placed.
    // Multiplied by the scale of kBoardSize / kBoardPixels, it still covers kBoardSize on the
    // screen.
    board.GetLayout().size = {static_cast<float>(kBoardPixels), static_cast<float>(kBoardPixels)};
    // Only the picture turns with a colour choice: squares and pawns keep their places.
    Node& boardImage = board.CreateChild("BoardImage");
    boardImage.Stretch();
    boardImage
        .AddComponent<Image>(orFirst(match_dressing::BoardPicture(store.GetInt(keys::kBoardNum, 0)),
                                     match_dressing::BoardPicture(0)))
        .SetRaycastTarget(false);
    gui.BoardImage = &boardImage;
    // This call has to stay between the board picture and the pawns, as siblings are drawn in the
    // order they are made.
    BuildWinParticle(board, gui);
    std::vector<PathObject*> squares = BuildSquares(board);
    // The engine and the pawns' paths must work on the same square objects, so the one list goes
    // to both.
    controller.SetSquareObjects(squares);
    const int pawnSet = store.GetInt(keys::kPawnNum, 0);
    std::array<std::vector<Image*>, 4> bodies;
    // The stored set is checked against the number of sets and falls back to 0, because BuildPawns
    // puts it straight into picture paths.
    BuildPawns(board, controller, views, squares,
               match_dressing::InRange(pawnSet, match_dressing::kPawnSets) ? pawnSet : 0, bodies);
    BuildStackFan(board, controller);
    // The lists are indexed by seat - 1, in the order of kSeatColour. The controller and the
    // pass-and-play setter below each get a copy of the pointers, so both change the same sixteen
    // pictures.
    gui.tops_Yellow = bodies[0];
    gui.tops_Green = bodies[1];
    gui.tops_Red = bodies[2];
    gui.tops_Blue = bodies[3];

    Node& players = root.CreateChild("Players");
    players.Stretch();
    // A layer of its own, made after the players, so the profile buttons lie above the seat
    // panels.
    Node& profileButtons = root.CreateChild("Playersprofilebtns");
    profileButtons.Stretch();
    std::array<SeatParts, 4> seats;
    for (int seat = 1; seat <= 4; ++seat) {
        seats[seat - 1] =
            BuildSeat(players, profileButtons, controller, views.seats[seat - 1], seat);
    }
    for (int i = 0; i < 4; ++i) {
        gui.turnGlows[i] = seats[i].turnGlow;
        gui.seatNames[i] = &seats[i].name->GetNode();
    }
    // "My" parts come from seat 1 and "Other" parts from seat 3, the only two seats for which
    // BuildSeat makes a badge and a rank. Taking them from another index would store null
    // pointers.
    gui.MyProfie = seats[0].avatar;
    gui.myBadge = seats[0].badge;
    gui.OtherBadge = seats[2].badge;
    gui.MyRankPanel = seats[0].rank;
    gui.MyRankText = seats[0].rankText;
    gui.OtherRankPanel = seats[2].rank;
    gui.OtherRankText = seats[2].rankText;

    Node& passAndPlay = root.CreateChild("PassAndPlay");
    OfflinePinSetter& pins = passAndPlay.AddComponent<OfflinePinSetter>();
    // The corners follow the seats around the board: seat 1 is down left, seat 2 up left, seat 3
    // up right and seat 4 down right.
    pins.downLeft = bodies[0];
    pins.upLeft = bodies[1];
    pins.upRight = bodies[2];
    pins.downRight = bodies[3];
    pins.board = &boardImage;
    // The numbers in these two names match the array index, not the seat: dice1 is the dice of
    // seat 2 and dice2 that of seat 3.
    pins.dice1 = seats[1].dice;
    pins.dice2 = seats[2].dice;
    LudoPlayerNameSetter& names = passAndPlay.AddComponent<LudoPlayerNameSetter>();
    names.playerOneText = seats[0].name;
    names.playerTwoText = seats[1].name;
    names.playerThreeText = seats[2].name;
    names.playerFourText = seats[3].name;

    ChatButtons chatButtons;
    // BuildMatchChat fills chatButtons while it builds, so the buttons can be copied into the
    // views only after this line.
    gui.chat = &BuildMatchChat(root, chatButtons);
    views.chat = {chatButtons.chat, chatButtons.emoji, chatButtons.sticker};

    BuildTopBar(root, gui);
    BuildRerollWindow(root, controller, views.reroll);
    BuildAutoPlayPanel(root, controller, views);
    // The seat pictures open the profile panel of that seat. It lies below the finish, pause
    // and leave panels: a match that ends or a back key while it is open shows on top.
    UserProfilegamplay& profile = BuildOpponentProfilePanel(root);
    for (int i = 0; i < 4; ++i) {
        if (auto* button = views.seats[i].profileButton->GetComponent<Button>()) {
            // Replaces the empty handler from BuildSeat. The index is captured by value, because
            // the loop variable is gone when the button is tapped, and raised by one, because
            // LoadProfile counts seats from 1.
            button->SetHandler(
                "LoadProfile(" + std::to_string(i + 1) + ")",
                [&profile, i] { profile.LoadProfile(i + 1); }, "UserProfilegamplay");
        }
    }

    // The online panel first: the offline one mirrors the coin label it holds.
    BuildFinishPanel(root, views, gui, true);
    BuildFinishPanel(root, views, gui, false);
    // Comes after both finish panels, whose views and coin label the engine needs. The pause and
    // leave panels may follow, since they report to the controller alone.
    controller.ShowOn(views);
    // The cards are looked up by path, so both finish panels must already exist under exactly
    // these names.
    BuildFairDiceView(root, controller,
                      {root.Find("FinishPanelOffline/Card"), root.Find("FinishPanelOnline/Card")},
                      views.autoPlayPanel);
    BuildPausePanel(root, gui, controller);
    BuildOnlineQuitPanel(root, gui);

    // The loading cover, shown while the screen changes.
    Node& splash = root.CreateChild("splashimage");
    splash.Stretch();
    Image& splashImage = splash.AddComponent<Image>(bgImage.Sprite());
    // While the cover shows, taps stop here and cannot reach the buttons under it. It is created
    // last, so it also lies over every panel.
    splash.SetBlocksInput(true);
    splash.SetActive(false);
    gui.splashimage = &splashImage;
}

}  // namespace korvallo
