#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/settings_store.h"
#include "platform/store_watch_holder.h"

namespace korvallo {
namespace {

namespace fs = std::filesystem;

class StoreWatchTest : public ::testing::Test {
  protected:
    StoreWatchTest() { log.SetEcho(false); }

    // Records "Key=value" as the watcher sees it when called.
    StoreWatch Record(std::string key) {
        return store.Watch(key, [this, key] {
            seen.push_back(key + "=" + std::to_string(store.GetInt(key, -1)));
        });
    }

    Log log;
    SettingsStore store{log};
    std::vector<std::string> seen;
};

TEST_F(StoreWatchTest, EveryChangeOfTheKeyIsDeliveredAtOnceAndNothingElse) {
    StoreWatch watch = Record("Coins");
    store.SetInt("Coins", 10);
    store.SetInt("Coins", 10);  // the same value: no change
    store.SetInt("Gems", 5);    // another key
    store.SetString("Coins", "ten");
    store.SetString("Coins", "ten");
    store.DeleteKey("Coins");
    store.DeleteKey("Coins");  // already absent
    store.SetInt("Coins", 7);
    store.DeleteAll();
    EXPECT_EQ(seen, (std::vector<std::string>{"Coins=10", "Coins=-1", "Coins=-1", "Coins=7",
                                              "Coins=-1"}));
}

TEST_F(StoreWatchTest, AnEndedWatchIsNotCalled) {
    StoreWatch kept = Record("Coins");
    StoreWatch cancelled = Record("Coins");
    cancelled.Cancel();
    { StoreWatch scoped = Record("Coins"); }
    StoreWatch moved = Record("Gems");
    StoreWatch taker = std::move(moved);
    store.SetInt("Coins", 1);
    store.SetInt("Gems", 2);
    EXPECT_FALSE(moved.Watching());
    EXPECT_EQ(seen, (std::vector<std::string>{"Coins=1", "Gems=2"}));
}

TEST_F(StoreWatchTest, AWatcherMayEndWatchesAndWriteTheStoreWhileCalled) {
    StoreWatch first;
    StoreWatch second;
    first = store.Watch("Coins", [&] {
        first.Cancel();   // its own watch
        second.Cancel();  // one not yet called in this delivery
        store.SetInt("Gems", store.GetInt("Coins") * 2);
    });
    second = Record("Coins");
    StoreWatch gems = Record("Gems");
    store.SetInt("Coins", 3);
    store.SetInt("Coins", 4);
    EXPECT_EQ(seen, (std::vector<std::string>{"Gems=6"}));
}

TEST_F(StoreWatchTest, AWatcherMayWriteItsOwnKeyAndAddWatchersWhileCalled) {
    // The inner change is delivered inside the outer one; the watch ended there is freed only
    // once both are over, and a watch added meanwhile hears the next change, not this one.
    StoreWatch clamp;
    StoreWatch added;
    clamp = store.Watch("Coins", [&] {
        if (store.GetInt("Coins") > 100) {
            clamp.Cancel();
            store.SetInt("Coins", 100);
            added = Record("Coins");
        }
    });
    StoreWatch after = Record("Coins");
    store.SetInt("Coins", 500);
    store.SetInt("Coins", 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"Coins=100", "Coins=100", "Coins=7", "Coins=7"}));
}

TEST_F(StoreWatchTest, WritesThroughAKeyHandleReachTheKeysWatchersAsTheyComeAndGo) {
    // The handle keeps the key's watchers between writes: it must see the first watcher
    // arrive, the last one go, the list come back, and another store's own watchers.
    const SettingsStore::Key coins("Coins");
    store.SetInt(coins, 1);  // nobody watches yet
    StoreWatch first = Record("Coins");
    store.SetInt(coins, 2);
    StoreWatch gems = Record("Gems");  // another key's first watcher
    store.SetInt(coins, 3);
    first.Cancel();
    store.SetInt(coins, 4);  // the last watch ended: its list goes
    store.SetInt(coins, 5);
    StoreWatch again = Record("Coins");
    store.SetInt(coins, 6);
    // A watcher that ends itself and adds the next one: that one hears the next write only.
    StoreWatch relay;
    StoreWatch next;
    relay = store.Watch("Coins", [&] {
        relay.Cancel();
        next = Record("Coins");
    });
    again.Cancel();
    store.SetInt(coins, 7);
    store.SetInt(coins, 8);
    EXPECT_EQ(seen, (std::vector<std::string>{"Coins=2", "Coins=3", "Coins=6", "Coins=8"}));

    Log otherLog;
    otherLog.SetEcho(false);
    SettingsStore other(otherLog);
    int otherCalls = 0;
    StoreWatch otherWatch = other.Watch("Coins", [&] { ++otherCalls; });
    other.SetInt(coins, 1);
    next.Cancel();
    store.SetInt(coins, 9);
    other.SetInt(coins, 2);
    EXPECT_EQ(otherCalls, 2);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(StoreWatchTest, CommitHooksMayEndAndAddHooksWhileCalled) {
    std::vector<std::string> calls;
    StoreWatch once;
    StoreWatch later;
    once = store.BeforeCommit([&] {
        calls.push_back("once");
        once.Cancel();
        later = store.BeforeCommit([&] { calls.push_back("later"); });
    });
    StoreWatch every = store.BeforeCommit([&] { calls.push_back("every"); });
    store.CommitFrame();
    store.CommitFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "every", "every", "later"}));
}

TEST_F(StoreWatchTest, AWatchMayOutliveItsStore) {
    auto shortLived = std::make_unique<SettingsStore>(log);
    StoreWatch watch = shortLived->Watch("Coins", [] {});
    shortLived.reset();
    watch.Cancel();
    EXPECT_FALSE(watch.Watching());
}

TEST_F(StoreWatchTest, ValuesArrivingFromTheFileAreChanges) {
    std::string pattern = (fs::temp_directory_path() / "korvallo-watch-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    {
        SettingsStore writer(log);
        ASSERT_TRUE(writer.Open(dir));
        writer.SetInt("Coins", 900);
    }
    StoreWatch watch = Record("Coins");
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(seen, (std::vector<std::string>{"Coins=900"}));
    fs::remove_all(dir);
}

TEST(StoreWatchOnNode, EndsWithTheNode) {
    App app;
    app.GetLog().SetEcho(false);
    int calls = 0;
    Node* node = nullptr;
    app.Scenes().Register("Test", [&](Node& root) { node = &root.CreateChild("Label"); });
    app.Scenes().Load("Test");
    app.RunFrames(1);
    ASSERT_NE(node, nullptr);
    WatchStoreKey(*node, "Coins", [&calls] { ++calls; });
    WatchStoreKey(*node, "Gems", [&calls] { ++calls; });
    app.Store().SetInt("Coins", 1);
    app.Store().SetInt("Gems", 1);
    EXPECT_EQ(calls, 2);
    node->Destroy();
    app.RunFrames(1);
    app.Store().SetInt("Coins", 2);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace korvallo
