/*
 * Plays named states on a node, each made of sprite frames and of scale, rotation and offset
 * tracks. Play makes a state current and shows it at time zero. Update then adds frame time, shows
 * the pose reached and, when a state that does not loop ends, runs its callback and moves on to
 * its next state. FramesUntilEvent counts the frames up to that end, and CatchUp moves through
 * frames ahead of Update, which then adds only the rest.
 */
#include "platform/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {

namespace {

// Slack in seconds for the rounding that builds up as frame times are added, so that a state does
// not end one frame late.
constexpr double kTimeEpsilon = 1e-6;

float Mix(float a, float b, float t) {
    return std::lerp(a, b, t);
}

Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
}

// The track's value at `time`: held before the first key and after the last.
template <typename Key>
auto Sample(const std::vector<Key>& keys, double time) {
    // The keys must be sorted and not empty, as front() has no meaning on an empty track; Show
    // tests for that before each call.
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time < keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const double span = b.time - a.time;
            // Keys of 0 at 1 s and 10 at 3 s give t = 0.25 at 1.5 s, so the value is 2.5.
            const float t = span > 0.0 ? static_cast<float>((time - a.time) / span) : 1.0f;
            return Mix(a.value, b.value, t);
        }
    }
    return keys.back().value;
}

// Stable, so of two keys at the same time the one given later stays later and its value holds
// after that time, which makes a jump.
template <typename Key>
void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Animator& Animator::AddState(AnimationState state) {
    SortKeys(state.scale);
    SortKeys(state.rotation);
    SortKeys(state.offset);
    // A state of the same name is replaced in place, so the first state, which Start plays, keeps
    // its position.
    for (auto& existing : states_) {
        if (existing.name == state.name) {
            existing = std::move(state);
            return *this;
        }
    }
    states_.push_back(std::move(state));
    return *this;
}

Animator& Animator::AddTransition(std::string from, std::string trigger, std::string to) {
    transitions_.push_back({std::move(from), std::move(trigger), std::move(to)});
    return *this;
}

// The pointer leads into states_, so adding a state may void it; callers that run callbacks copy
// what they need first.
const AnimationState* Animator::Find(const std::string& name) const {
    for (const auto& state : states_) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

// The longest part decides: 12 frames at 8 per second last 1.5 s, but a last scale key at 2 s
// makes it 2. Reading only the last key relies on AddState's sorting.
double Animator::Length(const AnimationState& state) const {
    double length = 0.0;
    if (state.framesPerSecond > 0.0f && !state.frames.empty()) {
        length = static_cast<double>(state.frames.size()) / state.framesPerSecond;
    }
    if (!state.scale.empty()) {
        length = std::max(length, static_cast<double>(state.scale.back().time));
    }
    if (!state.rotation.empty()) {
        length = std::max(length, static_cast<double>(state.rotation.back().time));
    }
    if (!state.offset.empty()) {
        length = std::max(length, static_cast<double>(state.offset.back().time));
    }
    return length;
}

bool Animator::SetTrigger(const std::string& trigger) {
    // The current state's own transitions come before the "any state" ones.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : transitions_) {
            const bool fromMatches = pass == 0 ? t.from == current_ : t.from == "*";
            if (fromMatches && t.trigger == trigger) {
                // A copy: Play may run callbacks that add transitions.
                const std::string to = t.to;
                return Play(to);
            }
        }
    }
    return false;
}

bool Animator::Play(const std::string& name) {
    const AnimationState* state = Find(name);
    if (state == nullptr) {
        GetLog().Write("Animator on " + GetNode().Path() + ": no state '" + name + "'");
        return false;
    }
    Node& node = GetNode();
    // Rest is taken once, before any state has moved the node. Offsets are added to it, so taking
    // it again in mid-motion would make the node drift.
    if (!restTaken_) {
        restTaken_ = true;
        rest_ = {node.Position(), node.GetLayout().scale, node.GetLayout().rotation};
    }
    // What the previous state moved but this one does not goes back to rest.
    if (state->offset.empty()) {
        node.SetPosition(rest_.position);
    }
    if (state->scale.empty()) {
        node.GetLayout().scale = rest_.scale;
    }
    if (state->rotation.empty()) {
        node.SetRotation(rest_.rotation);
    }
    played_ = true;
    current_ = name;
    elapsed_ = 0.0;
    // Running returns null during this frame, so a new state does not lose time to an Update still
    // to come in it.
    playFrame_ = Clock().Frame();
    // No frame has index -1, so Show hands over the sprite even when the new state begins at index
    // 0.
    frame_ = -1;
    finished_ = false;
    Show(*state);
    if (IsActiveAndEnabled() && Busy()) {
        frames_.Request(*this, *this);
    }
    return true;
}

void Animator::Show(const AnimationState& state) {
    const double length = Length(state);
    double t = elapsed_;
    if (state.loop && length > 0.0) {
        // Wraps the time: 2.25 s into a state 1 s long is 0.25. The epsilon lets a time just short
        // of a full turn wrap to the start.
        t = std::fmod(elapsed_ + kTimeEpsilon, length);
    } else if (t > length) {
        t = length;
    }
    if (!state.frames.empty()) {
        int index = 0;
        if (state.framesPerSecond > 0.0f) {
            // At 8 frames per second, 0.3 s gives 2.4 and so index 2. At the end of 4 frames, 0.5
            // s gives 4, which the clamp brings back to index 3.
            const double exact = t * state.framesPerSecond + (state.loop ? 0.0 : kTimeEpsilon);
            const double last = static_cast<double>(state.frames.size() - 1);
            index = static_cast<int>(std::floor(std::clamp(exact, 0.0, last)));
        }
        index = std::clamp(index, 0, static_cast<int>(state.frames.size()) - 1);
        if (index != frame_) {
            frame_ = index;
            if (spriteSetter_) {
                spriteSetter_(state.frames[static_cast<size_t>(index)]);
            }
        }
    }
    Node& node = GetNode();
    // Reduced motion holds the tracks' first pose: nothing sways, bobs, pulses or spins, while
    // the frames, the state's length and its end stay as they are.
    const double pose = ReducedMotion(GetApp().Display().motion) ? 0.0 : t;
    if (!state.scale.empty()) {
        node.GetLayout().scale = Sample(state.scale, pose);
    }
    if (!state.rotation.empty()) {
        node.SetRotation(Sample(state.rotation, pose));
    }
    if (!state.offset.empty()) {
        node.SetPosition(rest_.position + Sample(state.offset, pose));
    }
}

bool Animator::Busy() const {
    const AnimationState* state = Find(current_);
    if (state == nullptr) {
        return false;
    }
    // Even a still state stays busy until it has finished, because its callback and next state
    // depend on Update.
    if (!state->loop) {
        return !finished_;
    }
    // A single still frame without tracks never changes.
    return state->frames.size() > 1 || !state->scale.empty() || !state->rotation.empty() ||
           !state->offset.empty();
}

// A state played while the node was inactive asked for no frames, so they are requested here.
void Animator::OnEnable() {
    if (played_ && Busy()) {
        frames_.Request(*this, *this);
    }
}

void Animator::Start() {
    if (!played_ && !states_.empty()) {
        // A copy: Play may run callbacks that add states.
        const std::string entry = states_.front().name;
        Play(entry);
    }
}

const AnimationState* Animator::Running() const {
    const AnimationState* state = Find(current_);
    if (state == nullptr || finished_ || Clock().Frame() <= playFrame_) {
        return nullptr;
    }
    return state;
}

int Animator::FramesUntilEvent(double realDelta, int maxFrames) const {
    const AnimationState* state = Find(current_);
    if (state == nullptr || finished_ || state->loop) {
        return maxFrames;
    }
    // Counted as MoveOn adds the frames up, so the end lands on its own frame.
    const float delta = realtime_ ? static_cast<float>(realDelta)
                                  : static_cast<float>(realDelta * Clock().TimeScale());
    // While time stands still the end never comes, so the full allowance is returned.
    if (!(delta > 0.0f)) {
        return maxFrames;
    }
    // With a length of 0.1 and a delta of 0.04 the sums are 0.04, 0.08 and 0.12, so the answer is
    // 3.
    const double length = Length(*state);
    double elapsed = elapsed_;
    int frames = 0;
    while (frames < maxFrames) {
        elapsed += delta;
        ++frames;
        if (elapsed + kTimeEpsilon >= length) {
            break;
        }
    }
    return frames;
}

void Animator::CatchUp(int frames) {
    const std::uint64_t frame = Clock().Frame();
    // Works once per clock frame; a second call would move the same frames again.
    if (caughtUpFrame_ == frame || frames <= 0) {
        return;
    }
    caughtUpFrame_ = frame;
    caughtUp_ = frames;
    if (const AnimationState* state = Running()) {
        // No end comes in these frames (FramesUntilEvent): only the values move.
        MoveOn(frames);
        Show(*state);
    }
}

void Animator::MoveOn(int frames) {
    const FrameTime& time = Clock();
    const float delta = realtime_ ? time.FrameUnscaledDeltaTime() : time.FrameDeltaTime();
    // Added one by one and not multiplied, so the rounding matches that of single updates.
    for (int i = 0; i < frames; ++i) {
        elapsed_ += delta > 0.0f ? delta : 0.0f;
    }
}

void Animator::Update(float /*deltaTime*/) {
    const AnimationState* state = Running();
    if (state == nullptr) {
        return;
    }
    // A frame that stands for several (nothing drawn, no end between) moves through each.
    int frames = Clock().StepFrames();
    // Of 5 step frames with 4 already caught up, only 1 is left to add.
    if (caughtUpFrame_ == Clock().Frame()) {
        frames -= caughtUp_;
    }
    MoveOn(frames);
    Show(*state);
    if (state->loop || elapsed_ + kTimeEpsilon < Length(*state)) {
        return;
    }
    finished_ = true;
    // Copies: the callback may replace the states or play another one.
    const std::function<void()> onFinish = state->onFinish;
    const std::string next = state->next;
    const std::string finishedState = current_;
    if (onFinish) {
        onFinish();
    }
    // If the callback played another state, current_ differs; if it restarted this one, finished_
    // is false again. Either way its choice stands and next is dropped.
    if (!next.empty() && current_ == finishedState && finished_) {
        Play(next);
    }
}

}  // namespace korvallo
