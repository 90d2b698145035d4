// Where the match screen's parts sit around the advert banner and each other: nothing of the
// match lies under the top banner's strip, and the autoplay panel takes the fair-dice badge's
// place while it shows.
#include <vector>

#include "ludo/screen/match_layout.h"
#include "match_screen_fixture.h"

namespace korvallo::testing {
namespace {

struct LayoutCase {
    const char* name;
    Kind kind;
    int sides;
};

const LayoutCase kLayouts[] = {
    {"Computer", Kind::kComputer, 2},
    {"FourOnOneDevice", Kind::kPassAndPlay, 4},
    {"Remote", Kind::kRemote, 2},
};

class MatchLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MatchLayout, NothingOfTheMatchLiesUnderTheTopBanner) {
    MatchScreen m(GetParam().kind, GetParam().sides);
    m.app.RunFor(1.0);
    std::vector<Component*> parts;
    m.app.Scenes().ActiveRoot()->GetComponentsInChildren<Component>(parts);
    std::vector<Node*> drawn;
    for (Component* part : parts) {
        if (dynamic_cast<Image*>(part) != nullptr || dynamic_cast<Text*>(part) != nullptr) {
            drawn.push_back(&part->GetNode());
        }
    }
    ASSERT_FALSE(drawn.empty());
    for (Node* node : drawn) {
        const RectF r = node->World().rect;
        const bool background = r.w >= 1080.0f && r.h >= 1920.0f;
        if (!background) {
            EXPECT_GE(r.y, static_cast<float>(match_layout::kTopBannerHeight)) << node->Name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MatchLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MatchLayoutTest, TheAutoplayPanelTakesTheFairDiceBadgesPlace) {
    MatchScreen m(Kind::kRemote);
    Node& badge = m.Find("FairDiceBadge");
    Node& autoplay = m.Find("AutoPlayPanel");
    EXPECT_TRUE(badge.ActiveSelf());
    autoplay.SetActive(true);
    EXPECT_FALSE(badge.ActiveSelf());
    autoplay.SetActive(false);
    EXPECT_TRUE(badge.ActiveSelf());
}

}  // namespace
}  // namespace korvallo::testing
