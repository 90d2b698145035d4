/*
 * Moves a pawn over its waypoints in two ways. Update walks towards waypoints[waypointIndex] while
 * moveAllowed is set and walkLimit is not passed, and a tagged task slides the pawn straight to
 * one square. A finished walk leaves waypointIndex one past the square reached. A slide does not
 * touch waypointIndex, so its caller must set it.
 */
#include "snakes/follow_the_path.h"

#include <algorithm>
#include <cmath>

#include "platform/app.h"
#include "platform/node.h"
#include "snakes/sound_cue.h"

namespace korvallo::snakes {

namespace {
constexpr const char* kSlideTag = "SnakeAndLadderMovement";
}  // namespace

void FollowThePath::OnEnable() {
    checkPoint = 0;
    // A pawn first shown stands on the position it is to walk to.
    if (!placed_ && waypointIndex >= 0 && waypointIndex < static_cast<int>(waypoints.size())) {
        GetNode().SetPosition(waypoints[waypointIndex]);
        placed_ = true;
    }
}

void FollowThePath::PlaceOn(int square) {
    if (square < 0 || square >= static_cast<int>(waypoints.size())) {
        return;
    }
    // A slide still running would pull the pawn off the square it is put on here.
    StopTasksTagged(kSlideTag);
    GetNode().SetPosition(waypoints[square]);
    waypointIndex = square + 1;
    // The limit stays below waypointIndex, so the pawn cannot walk until its owner raises it.
    walkLimit = square;
    moveAllowed = false;
    placed_ = true;
}

bool FollowThePath::NeedsEveryFrame() const {
    return moveAllowed &&
           waypointIndex <= std::min(walkLimit, static_cast<int>(waypoints.size()) - 1);
}

void FollowThePath::Update(float deltaTime) {
    // The clamp keeps waypointIndex inside the list even when walkLimit is larger; an empty list
    // gives -1 and the walk never starts.
    const int last = std::min(walkLimit, static_cast<int>(waypoints.size()) - 1);
    if (!moveAllowed || waypointIndex > last) {
        return;
    }
    const Vec2 at = GetNode().Position();
    const Vec2 target = waypoints[waypointIndex];
    const float dx = target.x - at.x;
    const float dy = target.y - at.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The same walk in the time the player's animation pace gives it.
    const float step = moveSpeed * deltaTime / PacedSeconds(GetApp().Display().motion, 1.0f);
    // A step that would overshoot snaps to the waypoint, and the rest of it is dropped. The tiny
    // limit avoids dividing by zero when the pawn already stands there.
    if (distance <= step || distance < 1e-5f) {
        GetNode().SetPosition(target);
        ++waypointIndex;
        // The first waypoint reached is silent. A new pawn first "reaches" waypoint 0, where it
        // already stands, so an opening throw of 3 cues three steps, not four.
        if (checkPoint > 0) {
            PlayCue(GetApp(), kStepSound);
        }
        ++checkPoint;
        return;
    }
    GetNode().SetPosition({at.x + dx / distance * step, at.y + dy / distance * step});
}

// A square outside the waypoints returns without calling done.
void FollowThePath::SlideTo(int square, std::function<void()> done) {
    if (square < 0 || square >= static_cast<int>(waypoints.size())) {
        return;
    }
    StopTasksTagged(kSlideTag);
    StartTask(SnakeAndLadderMovement(waypoints[square], std::move(done)), kSlideTag);
}

bool FollowThePath::Sliding() const {
    return HasTaskTagged(kSlideTag);
}

Task FollowThePath::SnakeAndLadderMovement(Vec2 posB, std::function<void()> done) {
    const double start = Clock().GameTime();
    const double slide = PacedSeconds(GetApp().Display().motion, static_cast<float>(kSlideSeconds));
    for (;;) {
        const double elapsed = Clock().GameTime() - start;
        if (elapsed > slide) {
            break;
        }
        // Closes most of the gap early and eases into the destination.
        const float t = static_cast<float>(std::clamp(elapsed / slide, 0.0, 1.0));
        const Vec2 at = GetNode().Position();
        // The fraction applies to the gap still left, not to the whole distance: a gap of 80
        // becomes 60 at t = 0.25, then 30 at t = 0.5.
        GetNode().SetPosition({at.x + (posB.x - at.x) * t, at.y + (posB.y - at.y) * t});
        co_await NextFrame();
    }
    // One long frame can end the slide early; the pawn still rests exactly on its square.
    GetNode().SetPosition(posB);
    if (done) {
        done();
    }
}

}  // namespace korvallo::snakes
