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

StoreWatch StoreWatchers::Add(std::string_view key, std::function<void()> call) {
    auto entry = std::make_shared<StoreWatch::Entry>();
    entry->call = std::move(call);
    auto it = byKey_.find(key);
    if (it == byKey_.end()) {
        it = byKey_.emplace(std::string(key), Entries{}).first;
    }
    it->second.push_back(entry);
    return StoreWatch(std::move(entry));
}

void StoreWatchers::Deliver(const Entries& entries) {
    for (const auto& entry : entries) {
        if (entry->live) {
            entry->call();
        }
    }
}

void StoreWatchers::Prune(std::string_view key) {
    const auto it = byKey_.find(key);
    if (it == byKey_.end()) {
        return;
    }
    std::erase_if(it->second, [](const auto& entry) { return !entry->live; });
    if (it->second.empty()) {
        byKey_.erase(it);
    }
}

void StoreWatchers::Notify(std::string_view key) {
    const auto it = byKey_.find(key);
    if (it == byKey_.end()) {
        return;
    }
    if (it->second.size() == 1) {
        // The common case, called every frame: one watcher, held without copying a list.
        const std::shared_ptr<StoreWatch::Entry> only = it->second.front();
        if (only->live) {
            only->call();
        }
        Prune(key);
        return;
    }
    // A copy: the calls may change the lists.
    const Entries snapshot = it->second;
    Deliver(snapshot);
    Prune(key);
}

void StoreWatchers::NotifyAll() {
    std::vector<std::string> keys;
    keys.reserve(byKey_.size());
    for (const auto& [key, entries] : byKey_) {
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
        Notify(key);
    }
}

}  // namespace korvallo
