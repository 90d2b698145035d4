#pragma once
// Named animation states over frame sequences and property tracks, switched by
// triggers: a die tumbling through its roll frames, a badge that pulses while idle.
// The frames are handed to whatever shows them (usually an Image's SetSprite).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/motion/frame_demand.h"

namespace korvallo {

struct FloatKey {
    float time = 0.0f;  // seconds since the state began
    float value = 0.0f;
};

struct Vec2Key {
    float time = 0.0f;
    Vec2 value;
};

struct AnimationState {
    std::string name;
    std::vector<std::string> frames;  // sprite names, shown in turn
    float framesPerSecond = 12.0f;
    bool loop = true;
    // Values between keys are interpolated in a straight line; keys are sorted by time.
    std::vector<Vec2Key> scale;
    std::vector<FloatKey> rotation;  // degrees
    std::vector<Vec2Key> offset;     // added to the node's position at rest
    // For a state that does not loop: called when it is done, then `next` (if named) plays.
    std::function<void()> onFinish;
    std::string next;
};

class Animator : public Component, private WatchedMotion {
  public:
    using SpriteSetter = std::function<void(const std::string&)>;

    Animator() = default;
    explicit Animator(SpriteSetter spriteSetter) : spriteSetter_(std::move(spriteSetter)) {}

    void SetSpriteSetter(SpriteSetter spriteSetter) { spriteSetter_ = std::move(spriteSetter); }
    // The first state added plays when the animator starts, unless another was played.
    // A state added under a name already used replaces it.
    Animator& AddState(AnimationState state);
    // `trigger` moves from state `from` ("*" for any state) to state `to`.
    Animator& AddTransition(std::string from, std::string trigger, std::string to);

    // Follows the transition the current state has for `trigger`; false when there is none
    // (the trigger is not kept for later).
    bool SetTrigger(const std::string& trigger);
    // Starts `state` from its first frame, also when it already plays; false (and a log
    // line) for an unknown name.
    bool Play(const std::string& state);

    const std::string& CurrentState() const { return current_; }
    // Index into the current state's frames.
    int CurrentFrame() const { return frame_; }
    // A non-looping state reached its end.
    bool IsFinished() const { return finished_; }
    // Runs on real time (on while the game's time scale is 0).
    void SetRealtime(bool realtime) { realtime_ = realtime; }

    const char* TypeName() const override { return "Animator"; }

  protected:
    void OnEnable() override;
    void Start() override;
    void Update(float deltaTime) override;

  private:
    struct Transition {
        std::string from;
        std::string trigger;
        std::string to;
    };
    struct Rest {
        Vec2 position;
        Vec2 scale{1.0f, 1.0f};
        float rotation = 0.0f;
    };

    const AnimationState* Find(const std::string& name) const;
    double Length(const AnimationState& state) const;
    void Show(const AnimationState& state);
    bool Busy() const;
    // Its event is a state's end (its call, the next state); looping states have none.
    int FramesUntilEvent(double realDelta, int maxFrames) const override;
    void CatchUp(int frames) override;
    bool Moving() const override { return Busy(); }
    // The current state, unless it stands still: not yet begun (the frame it was played in)
    // or already over.
    const AnimationState* Running() const;
    // Moves on by `frames` frames of this step's length.
    void MoveOn(int frames);

    SpriteSetter spriteSetter_;
    std::vector<AnimationState> states_;
    std::vector<Transition> transitions_;
    std::string current_;
    double elapsed_ = 0.0;
    std::uint64_t playFrame_ = 0;
    int frame_ = -1;
    bool finished_ = false;
    bool realtime_ = false;
    bool played_ = false;
    bool restTaken_ = false;
    Rest rest_;
    FrameDemand frames_;
    // The frame whose first `caughtUp_` frames CatchUp already moved.
    std::uint64_t caughtUpFrame_ = 0;
    int caughtUp_ = 0;
};

}  // namespace korvallo
