#pragma once
// Who is told when a stored key changes: the watchers of each key and the handle that ends a watch.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/store/string_hash.h"

namespace korvallo {

class StoreWatchers;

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
    friend class StoreWatchers;
    struct Entry {
        std::function<void()> call;
        bool live = true;
    };
    explicit StoreWatch(std::shared_ptr<Entry> entry) : entry_(std::move(entry)) {}
    std::shared_ptr<Entry> entry_;
};

class StoreWatchers {
  public:
    StoreWatch Add(std::string_view key, std::function<void()> call);
    // Calls the key's live watchers in the order they were added. A watcher may write the
    // store, add watchers or end watches (its own included) while it is called.
    void Notify(std::string_view key);
    void NotifyAll();
    bool Empty() const { return byKey_.empty(); }

  private:
    using Entries = std::vector<std::shared_ptr<StoreWatch::Entry>>;
    void Deliver(const Entries& entries);
    void Prune(std::string_view key);

    std::unordered_map<std::string, Entries, StringHash, std::equal_to<>> byKey_;
};

}  // namespace korvallo
