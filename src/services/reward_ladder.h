#pragma once
// The reward ladder's rules as plain values: what each step pays and how each button looks
// for a ladder position.

namespace korvallo {

inline constexpr int kLadderSteps = 6;

// Coins paid at `position` (1 to 6); nothing elsewhere.
constexpr int LadderPayout(int position) {
    constexpr int kPayouts[kLadderSteps] = {300, 500, 800, 1000, 1200, 1500};
    return position >= 1 && position <= kLadderSteps ? kPayouts[position - 1] : 0;
}

// Where the ladder stands after paying at `position`: the last step starts it over.
constexpr int LadderAfterPayout(int position) {
    return position >= kLadderSteps ? 0 : position;
}

struct LadderButtonLook {
    bool visible = false;
    bool interactable = false;
    bool reached = false;    // the "reached" background instead of "ahead"
    bool collected = false;  // its reward has been paid
};

// Button `index` (from 0) for the ladder at `position`.
constexpr LadderButtonLook LadderButton(int index, int position) {
    return {index <= position, index == position, index <= position, index < position};
}

// The process-wide ladder position (the last pressed reward button); it starts at 0 with
// each launch and is never stored.
struct RewardLadderValues {
    int rewardStaticBtn = 0;
};

}  // namespace korvallo
