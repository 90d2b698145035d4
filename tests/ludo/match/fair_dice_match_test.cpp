// The match draws its dice from its seed: the faces played are the seed's rolls, the
// commitment shown at the start is the seed's SHA-256, the finish reveals the seed, and the
// recorded steps play the same match again to the same finish.
#include "core/store_keys.h"
#include "ludo/match/setup_values.h"
#include "ludo/rules/fair_dice.h"
#include "ludo/screen/fair_dice_view.h"
#include "match_fixture.h"
#include "platform/widgets/text.h"

namespace korvallo {
namespace {

using testing::Kind;
using testing::Match;

// Plays the match to its end with every seat of a person on the computer's policy.
void PlayToEnd(Match& m) {
    for (int i = 0; i < 20000 && m.game->State().winner == 0; ++i) {
        m.app.RunFor(0.5);
    }
    ASSERT_NE(m.game->State().winner, 0) << "the match did not end";
    m.app.RunFor(2.0);  // the remote finish comes a second after the arrival
}

struct MatchCase {
    const char* what;
    Kind kind;
    int sides;
};

class FairDiceMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(FairDiceMatch, PlayedRollsAreTheSeedsAndTheStepsReplayToTheSameFinish) {
    const MatchCase& c = GetParam();
    Match m(c.kind, c.sides, 7, 500, testing::FastAutoplay);
    auto* view = m.app.Scenes().ActiveRoot()->GetComponentInChildren<FairDiceView>(true);
    ASSERT_NE(view, nullptr);
    const std::string seed = m.game->DiceSeed();
    ASSERT_TRUE(ludo::NormalizeSeed(seed).has_value()) << seed;
    EXPECT_EQ(m.game->DiceCommitment(), ludo::Commitment(seed));
    EXPECT_EQ(view->badgeText->GetText(),
              "Fair dice lock " + ludo::ShortCommitment(ludo::Commitment(seed)));
    // Hidden until the end.
    EXPECT_EQ(view->seedText->GetText(), "");

    const ludo::RulesState start = m.game->State();
    PlayToEnd(m);

    const std::vector<int>& played = m.game->DrawnRolls();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played, ludo::FairRolls(seed, static_cast<std::uint32_t>(played.size())));
    EXPECT_EQ(view->seedText->GetText(), seed);
    EXPECT_EQ(view->verdictText->GetText(), "The seed matches the lock shown at the start.");
    EXPECT_EQ(view->finishSeedTexts[c.kind == Kind::kRemote ? 1 : 0]->GetText(), "Seed " + seed);

    const auto replayed = ludo::Replay(m.game->StartState(), seed, m.game->Steps());
    ASSERT_TRUE(replayed.has_value());
    EXPECT_EQ(replayed->state, m.game->State());
    EXPECT_EQ(replayed->state.winner, m.game->State().winner);
    EXPECT_EQ(m.game->StartState(), start);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FairDiceMatch,
                         ::testing::Values(MatchCase{"computer", Kind::kComputer, 2},
                                           MatchCase{"remote", Kind::kRemote, 2},
                                           MatchCase{"pass_and_play", Kind::kPassAndPlay, 4}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(FairDiceMatchTest, EveryFaceIsCountedForItsSeat) {
    Match m(Kind::kComputer);
    m.game->RollDice(0);
    const int mine = m.game->DrawnRolls().back();
    EXPECT_EQ(m.app.Store().GetInt(keys::kDiceFacesMine[mine - 1], 0), 1);
    int others = 0;
    for (auto key : keys::kDiceFacesOthers) {
        others += m.app.Store().GetInt(key, 0);
    }
    EXPECT_EQ(others, 0);
}

TEST(FairDiceMatchTest, EachMatchHasItsOwnSeed) {
    Match first(Kind::kComputer, 2, 1);
    Match second(Kind::kComputer, 2, 2);
    EXPECT_NE(first.game->DiceSeed(), second.game->DiceSeed());
}

}  // namespace
}  // namespace korvallo
