#pragma once
// One pawn on screen: its route of squares, its yard spot, the flags the rules keep for it,
// and its moves as the player sees them (walks, stack shifts, the way back after a capture).

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/display_preferences.h"
#include "platform/geometry.h"
#include "platform/motion/tween_handle.h"
#include "services/ads_manager.h"

namespace korvallo {

class AudioManager;
class Button;
class GameGuiControllerOffline;
class Node;
class OfflineGameController;
class PathObject;
class TweenRunner;

class PawnController : public Component {
  public:
    // Route index 0..56 of this pawn's colour.
    std::array<PathObject*, 57> Path{};
    Vec2 initialposition;
    Vec2 Destination;
    // The rules' view of this pawn, read from the match's state (yard values before the
    // pawn has found its match): in the yard, its route index, home for good.
    bool ishome() const;
    int TotalStepsCount() const;
    bool Winner() const;
    // Whether a tap may move it now, as the move options left it.
    bool canmove = false;
    int PawnIndexNum = 0;
    std::string Pawncolor;
    bool justkilledOrReachedHome = false;
    std::vector<Vec2> waypoints;

    int seat = 1;      // 1..4
    int position = 0;  // 0..3 within the seat

    // The route index the held roll would bring this pawn to.
    int ReturnPathIndex() const;
    // The pawn's tap: moves it if the held roll allows (everything is re-checked).
    void MakePawnMove();
    // The same 2 s later (lone moves and autoplay).
    void MakePawnMovee();

    // The match this pawn plays in and the marks it shows, as the match screen's builder
    // hands them over; a pawn without them looks for them as it starts.
    void PlayIn(OfflineGameController& controller, Node& highlight, Node& killEffect);
    Node* Highlight() const;
    Node* KillEffect() const;
    void SetHighlight(bool shown);
    bool HighlightShown() const;

    // Animation of a move the rules made (called by the controller).
    void AnimateWalk(const std::vector<Vec2>& points, int pawnsBefore, Vec2 target);
    void AnimateLeaveYard(Vec2 target);
    void AnimateCapturedBack(std::vector<Vec2> wayBack);
    // Puts the pawn on a spot at once (set-up layouts).
    void PlaceAt(Vec2 spot);

    const char* TypeName() const override { return "PawnController"; }
    // Only Start runs per frame; once it has, the frame loop can leave the pawn out.
    bool HasFrameCalls() const override { return !startRan_; }

  protected:
    void Start() override;

  private:
    // One step sound per square, spread over the walk's time.
    Task StepSounds(int steps, float walkSeconds);
    // The remote opponent's pawn, which the player never taps.
    bool OpponentsPawn() const;
    // The animation pace the player chose.
    MotionPace Pace();
    // The runner of this pawn's motion, added with the pawn's start (or its first motion).
    TweenRunner& Runner();
    Task CapturedBack(std::vector<Vec2> wayBack);
    // What the board shows of this pawn changed: it was set down, or a motion ended.
    void Moved();
    // `motion` moves this pawn from the next frame on; the board hears of its start and end.
    void Moving(TweenHandle motion);
    // The node's first Button, as GetComponent finds it. Components are only ever added to
    // a node, so a found one stays first and only newly added ones need looking at.
    Button* OwnButton() { return button_ != nullptr ? button_ : FindButton(); }
    Button* FindButton();

    mutable AdsManagerRef ads_;
    OfflineGameController* controller_ = nullptr;
    Node* highlight_ = nullptr;
    Node* killEffect_ = nullptr;
    Button* button_ = nullptr;
    size_t componentsSearched_ = 0;
    // A node keeps its components while it lives.
    TweenRunner* runner_ = nullptr;
    bool startRan_ = false;
};

}  // namespace korvallo
