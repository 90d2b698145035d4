#include "platform/store/store_watchers.h"

#include <algorithm>

namespace korvallo {

void StoreWatch::Cancel() {
    if (entry_ != nullptr) {
        // The call itself is freed by the list once no delivery holds it: a watcher may end
        // its own watch from inside its call.
        entry_->live = false;
        entry_.reset();
    }
}

StoreWatch StoreWatchList::Add(std::function<void()> call) {
    auto entry = std::make_shared<StoreWatch::Entry>();
    entry->call = std::move(call);
    entries_.push_back(entry);
    return StoreWatch(std::move(entry));
}

void StoreWatchList::Notify() {
    // Walked by index up to the count at the start: watchers added meanwhile wait for the
    // next change, and an entry stays owned by the list (so alive) until the last delivery
    // ends, however the calls change the list.
    struct Delivery {
        explicit Delivery(StoreWatchList& list) : list(list) { ++list.delivering_; }
        ~Delivery() {
            if (--list.delivering_ == 0 && list.ended_) {
                list.Prune();
            }
        }
        StoreWatchList& list;
    } delivery(*this);
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        StoreWatch::Entry& entry = *entries_[i];
        if (entry.live) {
            entry.call();
        }
        // Looked at after the call, which may have ended it. A watch ended by a later call
        // of this delivery is seen, and let go, at the next one.
        ended_ = ended_ || !entry.live;
    }
}

void StoreWatchList::Prune() {
    std::erase_if(entries_, [](const auto& entry) { return !entry->live; });
    ended_ = false;
}

StoreWatch StoreWatchers::Add(std::string_view key, std::function<void()> call) {
    auto it = byKey_.find(key);
    if (it == byKey_.end()) {
        it = byKey_.emplace(std::string(key), StoreWatchList{}).first;
        ++layout_;
    }
    return it->second.Add(std::move(call));
}

StoreWatchList* StoreWatchers::Find(std::string_view key) {
    const auto it = byKey_.find(key);
    return it != byKey_.end() ? &it->second : nullptr;
}

void StoreWatchers::Notify(std::string_view key) {
    if (StoreWatchList* list = Find(key)) {
        Notify(*list, key);
    }
}

void StoreWatchers::Notify(StoreWatchList& list, std::string_view key) {
    // The list stays where it is while the calls add keys (the map may rehash, which moves
    // no list), and no one erases it while it delivers.
    list.Notify();
    if (list.Idle()) {
        byKey_.erase(byKey_.find(key));
        ++layout_;
    }
}

void StoreWatchers::NotifyAll() {
    std::vector<std::string> keys;
    keys.reserve(byKey_.size());
    for (const auto& [key, list] : byKey_) {
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
        Notify(key);
    }
}

}  // namespace korvallo
