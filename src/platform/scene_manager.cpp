/*
 * Swaps one screen's node tree for another in two steps: Load, or AdvanceAsync once a background
 * load is ready, leaves a name in pending_, and ApplyPending turns it into a tree through
 * Activate. Both routes share pending_, so the last name written wins. Names are checked when
 * requested, because Activate calls the builder without checking.
 */
#include "platform/scene_manager.h"

#include "platform/log.h"
#include "platform/node.h"

namespace korvallo {

namespace {
// A background load takes a few frames, like reading a scene from disk would, so
// loading screens get to show their progress.
constexpr float kAsyncProgressPerSecond = 3.0f;
constexpr float kHeldProgress = 0.9f;
}  // namespace

SceneManager::~SceneManager() {
    Unload();
}

void SceneManager::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) {
        names.push_back(name);
    }
    return names;
}

bool SceneManager::Load(const std::string& name) {
    if (!Has(name)) {
        log_.Write("Scene '" + name + "' couldn't be loaded: it is not registered");
        return false;
    }
    pending_ = name;
    if (!host_.InFrame()) {
        ApplyPending();
    }
    return true;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadAsync(const std::string& name) {
    auto op = std::make_shared<AsyncLoad>();
    op->scene = name;
    if (!Has(name)) {
        log_.Write("Scene '" + name + "' couldn't be loaded: it is not registered");
        // An unknown name gets a finished handle with progress still 0, so a caller waiting on
        // isDone doesn't wait forever.
        op->isDone = true;
        return op;
    }
    async_ = op;
    return op;
}

void SceneManager::AdvanceAsync(float realDelta) {
    if (!async_) {
        return;
    }
    AsyncLoad& op = *async_;
    // At 3 per second, progress goes from 0 to 0.9 in about 0.3 seconds.
    op.progress = std::min(kHeldProgress, op.progress + realDelta * kAsyncProgressPerSecond);
    if (op.progress >= kHeldProgress && op.allowSceneActivation) {
        pending_ = op.scene;
    }
}

void SceneManager::ApplyPending() {
    if (pending_.empty()) {
        return;
    }
    // Emptied before Activate, so a Load made during a frame by the screen being built isn't wiped
    // afterwards.
    const std::string name = std::move(pending_);
    pending_.clear();
    std::shared_ptr<AsyncLoad> finished;
    if (async_ && async_->scene == name) {
        // Taken out first because Activate drops async_, and the caller's handle must still be
        // marked done.
        finished = std::move(async_);
        async_.reset();
    }
    Activate(name);
    if (finished) {
        finished->progress = 1.0f;
        finished->isDone = true;
    }
}

void SceneManager::Unload() {
    if (root_) {
        host_.TreeChanged();
        // root_ is emptied before the teardown, so ActiveRoot returns null to code that runs
        // during DestroyNow.
        std::unique_ptr<Node> old = std::move(root_);
        old->DestroyNow();
    }
    activeName_.clear();
}

void SceneManager::Activate(const std::string& name) {
    Unload();
    // A load replaces any background load still in progress.
    async_.reset();
    root_ = std::make_unique<Node>(host_, name, nullptr);
    host_.TreeChanged();
    activeName_ = name;
    log_.Write("Scene loaded: " + name);
    // Build inactive, then show, so every component sees a complete tree in Awake.
    root_->activeSelf_ = false;
    builders_[name](*root_);
    root_->activeSelf_ = true;
    root_->Activate();
    host_.ScreenChanged();
}

}  // namespace korvallo
