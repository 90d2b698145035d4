// The one advertising object under the persistent root, and the screens' lookups of it.

#include "services/ads_manager.h"

#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {
namespace {

// Exercises the on-demand holder: EnsureAdsManager makes one under the persistent root when a
// lookup finds none and otherwise returns the existing one, while FindAdsManager only looks.
// Values written into Context() serve as markers, since a kept value means the same holder and a
// zero means a fresh one.
TEST(AdsManagerHolder, OneInstanceOnThePersistentRootSurvivesScreenLoads) {
    App app;
    app.GetLog().SetEcho(false);
    EXPECT_EQ(FindAdsManager(app), nullptr);
    AdsManager& first = EnsureAdsManager(app);
    first.Context().betamount = 500;
    EXPECT_EQ(&first.GetNode(), app.PersistentRoot().Find(AdsManager::kNodeName));

    app.Scenes().Register("A", [](Node& root) { root.CreateChild("Thing"); });
    app.Scenes().Register("B", [](Node& root) { root.CreateChild("Other"); });
    for (const char* scene : {"A", "B"}) {
        app.Scenes().Load(scene);
        app.RunFrames(2);
        AdsManager& again = EnsureAdsManager(app);
        EXPECT_EQ(&again, &first) << scene;
        EXPECT_EQ(again.Context().betamount, 500) << scene;
    }
    EXPECT_EQ(app.PersistentRoot().ChildCount(), 1u);
}

TEST(AdsManagerHolder, ReplacesAHolderThatIsBeingDestroyed) {
    App app;
    app.GetLog().SetEcho(false);
    AdsManager& first = EnsureAdsManager(app);
    first.Context().playercount = 4;
    app.PersistentRoot().Find(AdsManager::kNodeName)->Destroy();
    // Until the end of the frame the old holder is still there but no longer counts.
    EXPECT_EQ(FindAdsManager(app), nullptr);
    AdsManager& second = EnsureAdsManager(app);
    EXPECT_EQ(second.Context().playercount, 0);
    second.Context().playercount = 2;
    // The frame gives the destroyed node time to go. One child left, still holding the 2, means
    // the replacement was not taken along with it.
    app.RunFrames(1);
    EXPECT_EQ(app.PersistentRoot().ChildCount(), 1u);
    EXPECT_EQ(EnsureAdsManager(app).Context().playercount, 2);
}

TEST(AdsManagerHolder, AKeptLookupFollowsAReplacedHolder) {
    App app;
    app.GetLog().SetEcho(false);
    AdsManagerRef ref;
    AdsManager& first = ref.Get(app);
    EXPECT_EQ(&ref.Get(app), &first);
    app.PersistentRoot().Find(AdsManager::kNodeName)->Destroy();
    app.RunFrames(1);
    // Get() must notice that its remembered holder is gone. The result is compared with a plain
    // lookup, not with first, because a new object may reuse the freed address.
    AdsManager& second = ref.Get(app);
    EXPECT_EQ(&second, FindAdsManager(app));
}

}  // namespace
}  // namespace korvallo
