#pragma once
// The fixed waits and distances of a match, in game seconds and board units, for the
// components that schedule the rules' steps and animate their results.

#include <array>

namespace korvallo::ludo {

// The rolled face counts this long after the tap.
inline constexpr float kDiceFaceDelay = 0.45f;
// A pass started by the rules hands the turn on after this wait.
inline constexpr float kTurnPassDelay = 0.5f;
// A lone possible move (one pawn out, the others in the yard) makes itself after this wait.
inline constexpr float kLoneMoveDelay = 2.0f;
// Pass-and-play turns the rolled dice back on this long after a move.
inline constexpr float kActivateDiceDelay = 1.5f;
// Autoplay's look at the move options, and its roll after arming or an expired countdown.
inline constexpr float kAutoplayDelay = 0.25f;

// A pawn walks its waypoints in this time, then (onto a stack) shifts aside in the same again;
// leaving the yard is one straight move of the same length.
inline constexpr float kPawnWalkTime = 0.3f;
inline constexpr float kPawnStackShiftTime = 0.3f;
// Horizontal offset of a pawn arriving on a square that already holds 1, 2 or 3 pawns;
// with 4 or more it is not shifted.
inline constexpr std::array<float, 3> kStackOffsets = {6.0f, 12.0f, 18.0f};
constexpr float StackOffset(int pawnsBefore) {
    return pawnsBefore >= 1 && pawnsBefore <= 3 ? kStackOffsets[pawnsBefore - 1] : 0.0f;
}
// One step sound per square, each followed by this share of the walk (of `walkSeconds` when
// the animation pace changes the walk's time).
constexpr float StepSoundWait(int roll, float walkSeconds = kPawnWalkTime) {
    return roll > 0 ? walkSeconds / static_cast<float>(roll) : 0.0f;
}

// A captured pawn: waits, runs its way back to the yard, then its capture effect stays a while.
inline constexpr float kCaptureStartWait = 0.5f;
inline constexpr float kCaptureRunTime = 1.0f;
inline constexpr float kCaptureEffectHold = 2.0f;

// Countdown rings drain from 1 by this much per step; a turn step waits 0.007 s, a move step
// 0.014 s, and the ring is empty after 286 steps.
inline constexpr float kCountdownFillStep = 0.0035f;
inline constexpr float kTurnCountdownStepWait = 0.007f;
inline constexpr float kMoveCountdownStepWait = 0.014f;
inline constexpr int kCountdownSteps = 286;

// The re-roll window drains 0.025 per 0.007 s step and closes on the 41st.
inline constexpr float kRerollFillStep = 0.025f;
inline constexpr float kRerollStepWait = 0.007f;
inline constexpr int kRerollSteps = 41;

// A remote match ends this long after the finishing arrival; the other finish waits 3 s.
inline constexpr float kRemoteEndDelay = 1.0f;
inline constexpr float kOfflineFinishWait = 3.0f;

}  // namespace korvallo::ludo
