#pragma once
// Who is told when a stored key changes: the watchers of each key and the handle that ends a watch.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/store/string_hash.h"

namespace korvallo {

class StoreWatchList;

// Ends its watch when destroyed or cancelled, so a component that keeps it as a member is
// called only while it exists. Moving hands the watch over.
class StoreWatch {
  public:
    StoreWatch() = default;
    ~StoreWatch() { Cancel(); }
    StoreWatch(StoreWatch&& other) noexcept = default;
    StoreWatch& operator=(StoreWatch&& other) noexcept {
        if (this != &other) {
            Cancel();
            entry_ = std::move(other.entry_);
        }
        return *this;
    }
    StoreWatch(const StoreWatch&) = delete;
    StoreWatch& operator=(const StoreWatch&) = delete;

    void Cancel();
    bool Watching() const { return entry_ != nullptr; }

  private:
    friend class StoreWatchList;
    struct Entry {
        std::function<void()> call;
        bool live = true;
    };
    explicit StoreWatch(std::shared_ptr<Entry> entry) : entry_(std::move(entry)) {}
    std::shared_ptr<Entry> entry_;
};

// The watchers of one event, called in the order they were added. A watcher may write the
// store, add watchers or end watches (its own included) while it is called: ended watches
// leave the list only once no call of it is under way, so a call is never freed while it runs.
class StoreWatchList {
  public:
    StoreWatch Add(std::function<void()> call);
    // Calls the watchers that are live and were added before the call began.
    void Notify();
    // No watcher is left and no call is under way: the list may go.
    bool Idle() const { return entries_.empty() && delivering_ == 0; }

  private:
    void Prune();

    std::vector<std::shared_ptr<StoreWatch::Entry>> entries_;
    int delivering_ = 0;
    // A delivery met an ended watch: the list lets go of them once no delivery is under way.
    bool ended_ = false;
};

class StoreWatchers {
  public:
    StoreWatch Add(std::string_view key, std::function<void()> call);
    // Calls the key's live watchers in the order they were added.
    void Notify(std::string_view key);
    void NotifyAll();
    bool Empty() const { return byKey_.empty(); }

    // The key's watchers, to keep for later Notify calls while Layout() stays the same;
    // nullptr when it has none.
    StoreWatchList* Find(std::string_view key);
    // Changes whenever a key gets its first watcher or loses its last one.
    std::uint64_t Layout() const { return layout_; }
    // Notify(key) for the key's watchers as Find gave them.
    void Notify(StoreWatchList& list, std::string_view key);

  private:
    // Node-based, so a list stays where it is while a watcher adds the first watch of a key.
    std::unordered_map<std::string, StoreWatchList, StringHash, std::equal_to<>> byKey_;
    std::uint64_t layout_ = 1;
};

}  // namespace korvallo
