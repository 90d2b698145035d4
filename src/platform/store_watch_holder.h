#pragma once
// Ties store watches to a node's lifetime: WatchStoreKey(node, key, call) runs `call` after
// every change of the key for as long as the node exists.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/store/store_watchers.h"

namespace korvallo {

class Node;

class StoreWatchHolder : public Component {
  public:
    bool HasFrameCalls() const override { return false; }
    void Keep(StoreWatch watch) { watches_.push_back(std::move(watch)); }
    const char* TypeName() const override { return "StoreWatchHolder"; }

  private:
    std::vector<StoreWatch> watches_;
};

void WatchStoreKey(Node& node, std::string_view key, std::function<void()> onChange);

}  // namespace korvallo
