#pragma once
// Everything process-wide lives here so every test can make a fresh App: time, timed
// steps, screens, random draws, clocks, the network, sound, log and the values that
// survive screen changes. The frame loop is RunFrame.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/device_services.h"
#include "platform/display_preferences.h"
#include "platform/draw_context.h"
#include "platform/draw_list.h"
#include "platform/frame_time.h"
#include "platform/input_event.h"
#include "platform/input_router.h"
#include "platform/log.h"
#include "platform/node_host.h"
#include "platform/process_values.h"
#include "platform/random.h"
#include "platform/reachability.h"
#include "platform/scene_manager.h"
#include "platform/scheduler.h"
#include "platform/settings_store.h"
#include "platform/toasts.h"
#include "platform/vibration.h"
#include "platform/video.h"

namespace korvallo {

class Node;
class HttpClient;
class RadioPlayer;

class App final : public NodeHost, public InputHost {
  public:
    static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
    // Told once per run when the store cannot keep what the player does.
    static constexpr const char* kCannotSaveText =
        "Progress cannot be saved: the device storage is full. It is kept until there is room.";
    static constexpr const char* kReadOnlyStoreText =
        "Your saved progress is shown, but changes will not be kept: the game's data folder "
        "cannot be written.";

    // A test-ready app: no window, silent audio, a manual clock, no store file.
    App();
    // The same, with every random draw following from `seed` (a simulated match: its seed
    // is known before the app is made, so no seed is asked of the operating system).
    explicit App(std::uint64_t seed);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Log& GetLog() { return log_; }
    FrameTime& Time() { return time_; }
    const FrameTime& Time() const { return time_; }
    Scheduler& Tasks() override { return scheduler_; }
    SceneManager& Scenes() { return scenes_; }
    Random& Rand() { return random_; }
    Audio& GetAudio() { return audio_; }
    SettingsStore& Store() { return store_; }
    const SettingsStore& Store() const { return store_; }
    Toasts& GetToasts() { return toasts_; }
    Vibration& GetVibration() { return vibration_; }
    DeviceServices& Device() { return device_; }
    SignInProvider& SignIn() { return signIn_; }
    // The folder of the store and the profile photo; empty when nothing is kept on disk.
    const std::filesystem::path& DataDir() const { return dataDir_; }
    void SetDataDir(std::filesystem::path dir) { dataDir_ = std::move(dir); }
    Reachability& Net() { return reachability_; }
    HttpClient& Http() { return *http_; }
    // The internet radio's one player, moved on after the HTTP client every frame.
    RadioPlayer& Radio() { return *radio_; }
    ProcessValues& Process() { return process_; }
    // Text scale and animation pace the screens draw with.
    DisplayPreferences& Display() { return display_; }
    const DisplayPreferences& Display() const { return display_; }
    VideoBackend& Video() { return *video_; }
    void SetVideo(std::unique_ptr<VideoBackend> video);
    InputRouter& Input() override { return input_; }

    // Device clocks: the manual one by default; the app switches to the system clock.
    DeviceClock& Clock() { return *clock_; }
    ManualClock* Manual() { return manualClock_; }
    void UseRealClock();

    // Objects that survive screen changes (audio players, the game context holder).
    Node& PersistentRoot() { return *persistentRoot_; }

    // --- frame loop ---
    // One frame: input, Update, due timed steps, LateUpdate, end-of-frame changes, store commit.
    void RunFrame(double realDelta = kHeadlessFrameSeconds);
    // Headless runs that draw nothing: runs as many frames of `frameDelta` (at most
    // `maxFrames`) as can pass with nothing due, as one frame that moves the clock straight
    // to the next due step; returns how many frames that was. Every step runs at the virtual
    // time single frames would run it, so results are the same as frame by frame. While
    // input is queued, a screen loads, a request runs or something needs every frame (a
    // tween, an animation, a walk, unless the picture is unseen), it is one frame.
    int RunAhead(double frameDelta, int maxFrames);
    // Nothing will ever look at this run's picture (no window, no screenshot: a simulation).
    // RunAhead then also jumps while tweens and particle bursts move, from one of their
    // events (a begin, a call, an end) to the next, and they land where single frames would
    // have put them.
    void SetPictureUnseen(bool unseen) { pictureUnseen_ = unseen; }
    bool PictureUnseen() const { return pictureUnseen_; }
    // Runs headless frames until `seconds` of game time passed (at least one frame); with
    // the time scale at 0 it runs the frames that much real time would take.
    void RunFor(double seconds);
    void RunFrames(int count);
    bool InFrame() const override { return inFrame_; }
    void QueueInput(const InputEvent& event) { queuedInput_.push_back(event); }

    // Builds this frame's picture; Render hands it to the video backend.
    const DrawList& BuildDrawList();
    void Render();
    // Draws the frame only when its picture differs from the last one drawn; true if it drew.
    bool RenderIfChanged();
    bool HasTimedWork() const;

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // The app went to the background (true) or returned (false); the store commits at once.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    // Called once per frame after the store's own commit; services hook in here.
    void AddEndOfFrameHook(std::function<void()> hook) {
        endOfFrameHooks_.push_back(std::move(hook));
    }
    void AddPauseHook(std::function<void(bool)> hook) { pauseHooks_.push_back(std::move(hook)); }
    // Drawn over every screen (toasts, the debug overlay).
    void AddOverlay(std::function<void(DrawContext&)> overlay) {
        overlays_.push_back(std::move(overlay));
    }

    // Moves `node` after its siblings (it draws above them) and keeps the frame loop's list
    // in step with the tree instead of rebuilding it from the whole tree.
    void MoveToLastSibling(Node& node);

    // --- used by Node and SceneManager ---
    // Nodes or components were added, removed or reordered: the update list is rebuilt.
    void TreeChanged() override { ++treeVersion_; }
    void FrameStateChanged(Component& component) override;
    void DeferDestroy(Node& node) override;
    bool IsRootActive(const Node& root) const override;
    void ScreenChanged() override;
    App& OwnerApp() override { return *this; }

    // --- used by InputRouter ---
    Node* PersistentRootNode() override { return persistentRoot_.get(); }
    Node* ActiveSceneRoot() override;
    void StartTextInput() override;
    void StopTextInput() override;
    // Visits every node of the active scene and the persistent root in drawing order.
    void ForEachRoot(const std::function<void(Node&)>& visit);

  private:
    explicit App(Random random);
    void DispatchInput();
    // One frame that stands for `frames` frames of `realDelta` (RunAhead), or a plain one.
    void RunFrameSpan(double realDelta, int frames);
    bool AnyoneNeedsEveryFrame() const;
    void ShowStoreNotice();
    void UpdateComponents(bool late, float delta);
    // Whether a pass may call anyone: with a list that matches the tree, an empty roster (or
    // nobody with late work, for the late pass) makes a pass that does nothing.
    bool PassHasWork(bool late) const {
        return updateListVersion_ != treeVersion_ || (late ? lateCallers_ > 0 : !roster_.empty());
    }
    // Appends the components of `node`'s subtree that take frame calls, in tree order.
    static void CollectFrameComponents(const Node& node, std::vector<Component*>& out);
    // The update list again from the tree, when the tree changed since it was made.
    void RefreshUpdateList();
    // The first component of `node`'s subtree on the update list, if any.
    const Component* FirstListed(const Node& node) const;
    // Numbers a stretch of the update list that changed order again in its new order,
    // from `low` (the lowest key it held) up, and puts its roster entries in that order.
    void RenumberRun(std::vector<Component*>::iterator begin, std::vector<Component*>::iterator end,
                     std::uint64_t low);
    // Numbers the update list in its order and picks the roster out of it.
    void AssignFrameKeys();
    // Whether the frame loop calls `component` now: on the update list, shown and enabled,
    // and awake (or not yet started).
    bool WantsFrames(const Component& component) const;
    // Whether `component` is one of lateCallers_ (`lateUnusedSinceCounted`: its LateUpdate
    // was just found to be the empty one).
    bool CountsForLate(const Component& component, bool lateUnusedSinceCounted) const;
    // A component that joined the roster during a pass gets that pass's call if its turn
    // has not come yet.
    void JoinPasses(Component& component);
    void ApplyDeferred();
    void Present();

    Log log_;
    SettingsStore store_{log_};
    std::filesystem::path dataDir_;
    FrameTime time_;
    Scheduler scheduler_{time_};
    Random random_;
    std::unique_ptr<ManualClock> ownedManual_;
    std::unique_ptr<DeviceClock> realClock_;
    ManualClock* manualClock_ = nullptr;
    DeviceClock* clock_ = nullptr;
    Reachability reachability_;
    Toasts toasts_{&log_};
    Vibration vibration_{&log_};
    DeviceServices device_{&log_};
    LocalSignIn signIn_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<RadioPlayer> radio_;
    Audio audio_;
    DisplayPreferences display_;
    ProcessValues process_;
    std::unique_ptr<VideoBackend> video_;
    InputRouter input_{*this};
    std::unique_ptr<Node> persistentRoot_;
    SceneManager scenes_{*this, log_};
    std::vector<Node*> pendingDestroy_;
    std::vector<InputEvent> queuedInput_;
    std::vector<std::function<void()>> endOfFrameHooks_;
    std::vector<std::function<void(bool)>> pauseHooks_;
    std::vector<std::function<void(DrawContext&)>> overlays_;
    // Every component of the tree with frame calls, hidden and sleeping ones too, in tree
    // order; rebuilt only when the tree changed.
    std::vector<Component*> updateList_;
    // Its components the frame loop calls now (shown, enabled, awake), by frame key; kept
    // in step as they sleep, wake, show and hide, so an idle one costs nothing per frame.
    struct FrameEntry {
        std::uint64_t key;
        Component* component;
    };
    std::vector<FrameEntry> roster_;
    // How many of the roster may have a LateUpdate of their own (one not yet found to be the
    // empty one): with none, the late pass has nobody to call.
    size_t lateCallers_ = 0;
    // The keys of the update list as last numbered: from keyBase_ up, never reused.
    std::uint64_t keyBase_ = 1;
    std::uint64_t nextKey_ = 1;
    // One pass per nesting depth (a frame may run from inside a pass), kept between frames
    // so the roster's copy costs no allocation.
    struct FramePass {
        std::vector<FrameEntry> snapshot;  // the roster as the pass began
        std::vector<FrameEntry> joiners;   // woken or shown during it, after its turn
        size_t nextJoiner = 0;
        std::uint64_t keyBase = 0;  // the numbering its keys come from
        std::uint64_t currentKey = 0;
    };
    std::vector<std::unique_ptr<FramePass>> passes_;
    size_t passDepth_ = 0;
    std::uint64_t treeVersion_ = 1;
    std::uint64_t updateListVersion_ = 0;
    DrawList drawList_;
    DrawList lastRendered_;
    bool renderedOnce_ = false;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool pictureUnseen_ = false;
};

}  // namespace korvallo
