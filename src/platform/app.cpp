#include "platform/app.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "platform/http.h"
#include "platform/node.h"
#include "platform/radio/radio_player.h"
#include "platform/scene_walk.h"

namespace korvallo {

App::App() : App(Random()) {}

App::App(std::uint64_t seed) : App(Random(seed)) {}

App::App(Random random)
    : random_(std::move(random)),
      ownedManual_(std::make_unique<ManualClock>()),
      realClock_(std::make_unique<RealClock>()),
      http_(std::make_unique<HttpClient>(&reachability_)),
      video_(std::make_unique<NullVideoBackend>()),
      persistentRoot_(std::make_unique<Node>(*this, "Persistent", nullptr)) {
    radio_ = std::make_unique<RadioPlayer>(*http_, audio_, log_);
    manualClock_ = ownedManual_.get();
    clock_ = manualClock_;
    persistentRoot_->Activate();
}

App::~App() {
    scenes_.Unload();
    store_.Flush();
    if (persistentRoot_->ActiveInHierarchy()) {
        persistentRoot_->Deactivate();
    }
    persistentRoot_->RunDestroyCallbacks();
    persistentRoot_.reset();
    radio_.reset();
    http_.reset();
}

void App::SetVideo(std::unique_ptr<VideoBackend> video) {
    video_ = video ? std::move(video) : std::make_unique<NullVideoBackend>();
    renderedOnce_ = false;
}

void App::UseRealClock() {
    clock_ = realClock_.get();
    manualClock_ = nullptr;
}

void App::DeferDestroy(Node& node) {
    const Node* root = &node;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    // A node of a screen that is being unloaded goes with it; remembering it would
    // leave a pointer to freed memory.
    if (root != persistentRoot_.get() && root != scenes_.ActiveRoot()) {
        return;
    }
    if (!inFrame_ && root != &node) {
        node.DestroyNow();  // no walk is running, so nothing can see the tree change
        return;
    }
    pendingDestroy_.push_back(&node);
}

bool App::IsRootActive(const Node& root) const {
    // Scene roots are active while they are the shown scene; the persistent root always.
    return &root == persistentRoot_.get() || &root == scenes_.ActiveRoot();
}

void App::ForEachRoot(const std::function<void(Node&)>& visit) {
    if (Node* root = scenes_.ActiveRoot()) {
        visit(*root);
    }
    visit(*persistentRoot_);
}

void App::ShowStoreNotice() {
    switch (store_.TakeNotice()) {
        case StoreNotice::kNone:
            return;
        case StoreNotice::kCannotSave:
            toasts_.ShowPlatform(kCannotSaveText, true);
            return;
        case StoreNotice::kReadOnly:
            toasts_.ShowPlatform(kReadOnlyStoreText, true);
            return;
    }
}

void App::SetPaused(bool paused) {
    if (paused_ == paused) {
        return;
    }
    paused_ = paused;
    // Going to the background may be the last thing the app does.
    store_.Flush();
    std::vector<Component*> all;
    ForEachRoot([&](Node& root) { root.GetComponentsInChildren<Component>(all); });
    for (Component* c : all) {
        if (c->IsActiveAndEnabled()) {
            c->OnApplicationPause(paused);
        }
    }
    for (auto& hook : pauseHooks_) {
        hook(paused);
    }
}

void App::DispatchInput() {
    input_.BeginFrame();
    std::vector<InputEvent> events;
    video_->PollEvents(events);
    if (!queuedInput_.empty()) {
        events.insert(events.end(), queuedInput_.begin(), queuedInput_.end());
        queuedInput_.clear();
    }
    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputKind::kQuit:
                quitRequested_ = true;
                break;
            case InputKind::kFocusLost:
                SetPaused(true);
                break;
            case InputKind::kFocusGained:
                SetPaused(false);
                break;
            case InputKind::kResized:
                renderedOnce_ = false;
                break;
            default:
                input_.Handle(e);
                break;
        }
    }
}

void App::CollectFrameComponents(const Node& node, std::vector<Component*>& out) {
    for (const auto& c : node.components_) {
        if (c->HasFrameCalls()) {
            out.push_back(c.get());
        }
    }
    for (const auto& child : node.children_) {
        CollectFrameComponents(*child, out);
    }
}

void App::MoveToLastSibling(Node& node) {
    const Node* parent = node.Parent();
    const bool listCurrent = updateListVersion_ == treeVersion_;
    const std::uint64_t before = treeVersion_;
    node.SetAsLastSibling();
    if (parent == nullptr || !listCurrent || treeVersion_ != before + 1) {
        return;  // it did not move, or the list is rebuilt anyway
    }
    // The list is in tree order, so the node's components are one run, followed by the
    // runs of the siblings it passed (all of the parent's later children); the node's run
    // now comes after those, and everything else keeps its place.
    const auto within = [](const Component* c, const Node* ancestor) {
        for (const Node* n = c->node_; n != nullptr; n = n->parent_) {
            if (n == ancestor) {
                return true;
            }
        }
        return false;
    };
    // The list rises by key, so the run starts at the key of the node's first listed
    // component in tree order, without asking of every component before it whether it is
    // the node's; none listed: the run is empty and the order holds.
    const Component* head = FirstListed(node);
    const auto first =
        head == nullptr ? updateList_.end()
                        : std::lower_bound(updateList_.begin(), updateList_.end(), head->frameKey_,
                                           [](const Component* c, std::uint64_t key) {
                                               return c->frameKey_ < key;
                                           });
    const auto movedEnd = std::find_if(first, updateList_.end(),
                                       [&](const Component* c) { return !within(c, &node); });
    const auto passedEnd = std::find_if(movedEnd, updateList_.end(),
                                        [&](const Component* c) { return !within(c, parent); });
    if (first != movedEnd && movedEnd != passedEnd) {
        const std::uint64_t low = (*first)->frameKey_;
        std::rotate(first, movedEnd, passedEnd);
        if (passDepth_ == 0) {
            RenumberRun(first, passedEnd, low);
        } else {
            AssignFrameKeys();  // a running pass orders its joiners by a numbering of its own
        }
    }
    updateListVersion_ = treeVersion_;
#ifndef NDEBUG
    std::vector<Component*> rebuilt;
    if (Node* root = scenes_.ActiveRoot()) {
        CollectFrameComponents(*root, rebuilt);
    }
    CollectFrameComponents(*persistentRoot_, rebuilt);
    assert(rebuilt == updateList_);
    // Keys rise along the list, and the roster is its members the loop calls, in its order.
    std::vector<FrameEntry> roster;
    std::uint64_t previous = 0;
    for (Component* c : updateList_) {
        assert(c->frameKey_ >= keyBase_ && c->frameKey_ > previous);
        assert(c->onRoster_ == WantsFrames(*c));
        previous = c->frameKey_;
        if (c->onRoster_) {
            roster.push_back({c->frameKey_, c});
        }
    }
    assert(std::equal(roster.begin(), roster.end(), roster_.begin(), roster_.end(),
                      [](const FrameEntry& a, const FrameEntry& b) {
                          return a.key == b.key && a.component == b.component;
                      }));
#endif
}

const Component* App::FirstListed(const Node& node) const {
    // With the list matching the tree, a component holds a key of this numbering exactly
    // while it is on the list; the list is in tree order, a node's components before its
    // children's.
    for (const auto& c : node.components_) {
        if (c->frameKey_ >= keyBase_) {
            return c.get();
        }
    }
    for (const auto& child : node.children_) {
        if (const Component* found = FirstListed(*child)) {
            return found;
        }
    }
    return nullptr;
}

void App::RenumberRun(std::vector<Component*>::iterator begin,
                      std::vector<Component*>::iterator end, std::uint64_t low) {
    // Keys are only compared, and with no pass running nothing holds one: the run takes
    // keys from the lowest it held up, in its new order, which stay below the keys after it
    // (it held as many, all different), so the rest of the list and of the roster keep
    // theirs. The run's roster entries are the roster's entries from `low` on, as many as
    // it has on the roster; they are written again in the run's new order.
    auto slot = std::lower_bound(
        roster_.begin(), roster_.end(), low,
        [](const FrameEntry& entry, std::uint64_t key) { return entry.key < key; });
    std::uint64_t key = low;
    for (auto it = begin; it != end; ++it) {
        Component* c = *it;
        c->frameKey_ = key++;
        if (c->onRoster_) {
            *slot++ = {c->frameKey_, c};
        }
    }
}

bool App::WantsFrames(const Component& c) const {
    return c.frameKey_ >= keyBase_ && c.enabledCalled_ && !c.destroyed_ &&
           (!c.asleep_ || !c.started_);
}

void App::AssignFrameKeys() {
    // Fresh keys every time: a key left on a component that is no longer on the list (it
    // went, or lost its frame calls) is below keyBase_ and counts for nothing.
    keyBase_ = nextKey_;
    roster_.clear();
    lateCallers_ = 0;
    for (Component* c : updateList_) {
        c->frameKey_ = nextKey_++;
        c->onRoster_ = WantsFrames(*c);
        if (c->onRoster_) {
            roster_.push_back({c->frameKey_, c});
            lateCallers_ += c->lateUnused_ ? 0 : 1;
        }
    }
}

void App::RefreshUpdateList() {
    if (updateListVersion_ == treeVersion_) {
        return;
    }
    updateList_.clear();
    if (Node* root = scenes_.ActiveRoot()) {
        CollectFrameComponents(*root, updateList_);
    }
    CollectFrameComponents(*persistentRoot_, updateList_);
    AssignFrameKeys();
    updateListVersion_ = treeVersion_;
}

void App::FrameStateChanged(Component& c) {
    const bool wants = WantsFrames(c);
    // The roster follows only a list that matches the tree; otherwise the next pass makes
    // both again (and the components it held may be gone).
    if (updateListVersion_ == treeVersion_ && wants != c.onRoster_) {
        c.onRoster_ = wants;
        const auto at = std::lower_bound(
            roster_.begin(), roster_.end(), c.frameKey_,
            [](const FrameEntry& entry, std::uint64_t key) { return entry.key < key; });
        if (wants) {
            roster_.insert(at, {c.frameKey_, &c});
        } else if (at != roster_.end() && at->component == &c) {
            roster_.erase(at);
        }
        // A component of this numbering was counted exactly while it was on the roster.
        if (!c.lateUnused_ && c.frameKey_ >= keyBase_) {
            lateCallers_ = wants ? lateCallers_ + 1 : lateCallers_ - 1;
        }
    }
    if (wants) {
        JoinPasses(c);
    }
}

void App::JoinPasses(Component& c) {
    for (size_t depth = 0; depth < passDepth_; ++depth) {
        FramePass& pass = *passes_[depth];
        // Keys of another numbering say nothing about this pass's order.
        if (pass.keyBase != keyBase_ || c.frameKey_ <= pass.currentKey) {
            continue;
        }
        const auto begin = pass.joiners.begin() + static_cast<std::ptrdiff_t>(pass.nextJoiner);
        const auto at = std::lower_bound(
            begin, pass.joiners.end(), c.frameKey_,
            [](const FrameEntry& entry, std::uint64_t key) { return entry.key < key; });
        if (at == pass.joiners.end() || at->key != c.frameKey_) {
            pass.joiners.insert(at, {c.frameKey_, &c});
        }
    }
}

bool App::CountsForLate(const Component& c, bool lateUnusedSinceCounted) const {
    return c.onRoster_ && c.frameKey_ >= keyBase_ && (lateUnusedSinceCounted || !c.lateUnused_);
}

void App::UpdateComponents(bool late, float delta) {
    RefreshUpdateList();
    // A late pass with nobody to call would only put to sleep a component that has nothing
    // to do in any frame; the next pass does that before anything can tell the difference.
#ifndef NDEBUG
    if (updateListVersion_ == treeVersion_) {
        assert(lateCallers_ == static_cast<size_t>(std::count_if(
                                   roster_.begin(), roster_.end(), [](const FrameEntry& entry) {
                                       return !entry.component->lateUnused_;
                                   })));
    }
#endif
    if (late && lateCallers_ == 0) {
        return;
    }
    // The pass walks a copy of the roster, so components created during it start next
    // frame and the walk never sees the tree change under it; those woken or shown during
    // it join it in their turn.
    if (passes_.size() <= passDepth_) {
        passes_.push_back(std::make_unique<FramePass>());
    }
    FramePass& pass = *passes_[passDepth_];
    pass.snapshot.assign(roster_.begin(), roster_.end());
    pass.joiners.clear();
    pass.nextJoiner = 0;
    pass.keyBase = keyBase_;
    pass.currentKey = 0;
    ++passDepth_;
    // The copy does not change during the pass; only joiners arrive.
    const FrameEntry* copied = pass.snapshot.data();
    const FrameEntry* const copiedEnd = copied + pass.snapshot.size();
    for (;;) {
        const FrameEntry* next = nullptr;
        if (pass.nextJoiner != pass.joiners.size() &&
            (copied == copiedEnd || pass.joiners[pass.nextJoiner].key <= copied->key)) {
            next = &pass.joiners[pass.nextJoiner++];
            if (copied != copiedEnd && copied->key == next->key) {
                ++copied;  // it was in the copy all along
            }
        } else if (copied != copiedEnd) {
            next = copied++;
        } else {
            break;
        }
        // Read before the component runs: a joiner arriving may move the joiners' storage.
        pass.currentKey = next->key;
        Component* c = next->component;
        // IsActiveAndEnabled and IsDestroyPending, read in place.
        const Node* node = c->node_;
        if (!c->enabled_ || c->destroyed_ || node == nullptr || !node->activeInHierarchy_ ||
            node->destroyPending_) {
            continue;
        }
        if (c->updateUnused_ && c->lateUnused_ && !c->NeedsEveryFrame() && c->everyFrameUnused_) {
            c->Sleep();  // nothing of its own to do in any frame
            continue;
        }
        if (late) {
            if (c->started_ && !c->asleep_ && !c->lateUnused_) {
                c->LateUpdate(delta);
                if (c->lateUnused_ && CountsForLate(*c, true)) {
                    --lateCallers_;  // it was the empty one
                }
            }
            continue;
        }
        if (!c->started_) {
            c->started_ = true;
            c->Start();
            // A component may need its Start only (its frame calls are the empty ones):
            // from now on the list, as a rebuild would make it, leaves it out.
            if (!c->HasFrameCalls()) {
                if (CountsForLate(*c, false)) {
                    --lateCallers_;
                }
                std::erase(updateList_, c);
                std::erase_if(roster_,
                              [c](const FrameEntry& entry) { return entry.component == c; });
                c->onRoster_ = false;
                c->frameKey_ = 0;
            } else if (c->asleep_) {
                FrameStateChanged(*c);  // it slept before its Start: off the roster now
            }
            if (!c->IsActiveAndEnabled()) {
                continue;
            }
        }
        if (!c->asleep_ && !c->updateUnused_) {
            c->Update(delta);
        }
    }
    --passDepth_;
}

void App::ApplyDeferred() {
    // Destroying may queue more destroys (OnDestroy handlers), so drain until quiet.
    while (!pendingDestroy_.empty()) {
        std::vector<Node*> batch;
        batch.swap(pendingDestroy_);
        for (Node* node : batch) {
            // A node whose ancestor went first is already gone; only destroy live ones.
            bool underDying = false;
            for (Node* other : batch) {
                if (other == node) {
                    break;
                }
                for (Node* p = node->Parent(); p != nullptr; p = p->Parent()) {
                    if (p == other) {
                        underDying = true;
                    }
                }
            }
            if (!underDying) {
                node->DestroyNow();
            }
        }
    }
    if (scenes_.HasPendingWork()) {
        scenes_.ApplyPending();
    }
}

void App::RunFrame(double realDelta) {
    RunFrameSpan(realDelta, 1);
}

bool App::AnyoneNeedsEveryFrame() const {
    if (updateListVersion_ != treeVersion_) {
        return true;  // the tree changed: a new component may not have started yet
    }
    // Sleeping and hidden components are not on the roster, and say no by being asleep.
    for (const FrameEntry& entry : roster_) {
        const Component* c = entry.component;
        const Node* node = c->node_;
        if (!c->enabled_ || c->destroyed_ || node == nullptr || !node->activeInHierarchy_) {
            continue;
        }
        if (!c->started_ || c->NeedsEveryFrame()) {
            return true;
        }
    }
    return false;
}

int App::RunAhead(double frameDelta, int maxFrames) {
    int frames = 1;
    if (maxFrames > 1 && queuedInput_.empty() && !scenes_.HasPendingWork() &&
        !http_->HasPending() && !signIn_.Busy() && pendingDestroy_.empty() &&
        !AnyoneNeedsEveryFrame()) {
        frames = scheduler_.FramesUntilDue(frameDelta, maxFrames, pictureUnseen_);
    }
    RunFrameSpan(frameDelta, frames);
    return frames;
}

void App::RunFrameSpan(double realDelta, int frames) {
    inFrame_ = true;
    DispatchInput();
    const double realBefore = time_.RealTime();
    time_.AdvanceFrames(realDelta, frames);
    const double realStep = frames > 1 ? time_.RealTime() - realBefore : realDelta;
    // Services with nothing to do are not asked: most frames of a match ask none of them.
    if (scenes_.HasPendingWork()) {
        scenes_.AdvanceAsync(static_cast<float>(realStep));
    }
    if (frames > 1 && pictureUnseen_) {
        scheduler_.CatchUpMotion(frames - 1);
    }
    if (PassHasWork(false)) {
        UpdateComponents(false, time_.DeltaTime());
    }
    scheduler_.Tick();
    if (PassHasWork(true)) {
        UpdateComponents(true, time_.DeltaTime());
    }
    if (!pendingDestroy_.empty() || scenes_.HasPendingWork()) {
        ApplyDeferred();
    }
    inFrame_ = false;
    store_.CommitFrame();
    if (store_.HasNotice()) {
        ShowStoreNotice();
    }
    if (!toasts_.Empty()) {
        toasts_.Advance(realStep);
    }
    if (signIn_.Busy()) {
        signIn_.Advance(realStep);
    }
    if (http_->HasPending()) {
        http_->Poll();
    }
    radio_->Poll(realStep);
    for (auto& hook : endOfFrameHooks_) {
        hook();
    }
}

void App::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) {
        RunFrame(kHeadlessFrameSeconds);
    }
}

void App::RunFor(double seconds) {
    const double scale = time_.TimeScale();
    const double step = kHeadlessFrameSeconds * (scale > 0.0 ? scale : 1.0);
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / step - 1e-9)));
    RunFrames(frames);
}

const DrawList& App::BuildDrawList() {
    drawList_.Clear();
    DrawContext context;
    context.list = &drawList_;
    context.video = video_.get();
    ForEachRoot([&](Node& root) { DrawTree(root, context); });
    for (auto& overlay : overlays_) {
        overlay(context);
    }
    return drawList_;
}

bool App::RenderIfChanged() {
    BuildDrawList();
    if (renderedOnce_ && drawList_ == lastRendered_) {
        return false;
    }
    Present();
    return true;
}

void App::Render() {
    BuildDrawList();
    Present();
}

void App::Present() {
    video_->Render(drawList_);
    lastRendered_ = drawList_;
    renderedOnce_ = true;
}

bool App::HasTimedWork() const {
    return scheduler_.HasPendingWork() || scenes_.HasPendingWork() || http_->HasPending() ||
           !toasts_.Empty() || signIn_.Busy();
}

void App::ScreenChanged() {
    video_->ScreenChanged();
}

Node* App::ActiveSceneRoot() {
    return scenes_.ActiveRoot();
}

void App::StartTextInput() {
    video_->StartTextInput();
}

void App::StopTextInput() {
    video_->StopTextInput();
}

}  // namespace korvallo
