/*
 * Finds or adds the node's StoreWatchHolder and hands it each new watch, so repeated calls for one
 * node share a component.
 */
#include "platform/store_watch_holder.h"

#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {

void WatchStoreKey(Node& node, std::string_view key, std::function<void()> onChange) {
    StoreWatchHolder* holder = node.GetComponent<StoreWatchHolder>();
    if (holder == nullptr) {
        holder = &node.AddComponent<StoreWatchHolder>();
    }
    holder->Keep(node.GetApp().Store().Watch(key, std::move(onChange)));
}

}  // namespace korvallo
