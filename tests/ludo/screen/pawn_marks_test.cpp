// Pawn marks: with the setting on every pawn and its seat's picture carry the colour's shape,
// the seats' shapes differ, and switching the setting shows or hides them at once.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <variant>

#include "core/store_keys.h"
#include "core/ui/pawn_mark.h"
#include "match_screen_fixture.h"

namespace korvallo::testing {
namespace {

// Judges the marks by what is drawn as well as by the components: DrawnMarks goes through the
// app's draw list and keeps the sprites whose path begins with the marks folder. A multiset keeps
// duplicates, so a shape drawn five times counts five times. The first test compares that list
// with the marks found on the pawns and picture frames of a four-seat match, and the second
// compares its size before and after the stored setting changes.
std::multiset<std::string> DrawnMarks(App& app) {
    std::multiset<std::string> marks;
    for (const DrawCommand& command : app.BuildDrawList().commands) {
        if (const auto* sprite = std::get_if<SpriteCommand>(&command);
            sprite != nullptr && sprite->sprite.rfind("Pawns/marks/", 0) == 0) {
            marks.insert(sprite->sprite);
        }
    }
    return marks;
}

TEST(PawnMarks, EverySeatHasItsOwnShapeOnEachOfItsPawns) {
    MatchScreen screen(Kind::kPassAndPlay, 4,
                       [](App& app) { app.Store().SetInt(keys::kPawnMarks, 1); });
    // Equal marks collapse in a set, so four pawns with one shape leave a size of 1, and a single
    // odd pawn would make it 2.
    std::map<int, std::set<std::string>> bySeat;
    for (int seat = 1; seat <= 4; ++seat) {
        for (int position = 0; position < 4; ++position) {
            const PawnMark* mark =
                screen.game->PawnAt(seat, position)->GetNode().GetComponentInChildren<PawnMark>();
            ASSERT_NE(mark, nullptr);
            EXPECT_TRUE(mark->Shown());
            bySeat[seat].insert(std::string(mark->Mark()));
        }
    }
    std::set<std::string> shapes;
    for (const auto& [seat, marks] : bySeat) {
        EXPECT_EQ(marks.size(), 1u) << "seat " << seat << " carries one shape";
        shapes.insert(*marks.begin());
        // The seat's picture frame shows the same shape as its pawns.
        Node* frame = screen.Find("Player" + std::to_string(seat)).Find("AvatarFrame");
        ASSERT_NE(frame, nullptr);
        const PawnMark* seatMark = frame->GetComponentInChildren<PawnMark>();
        ASSERT_NE(seatMark, nullptr);
        EXPECT_EQ(seatMark->Mark(), *marks.begin()) << "seat " << seat;
    }
    // Every seat has added its one shape, so two seats sharing a shape would leave at most three
    // here.
    EXPECT_EQ(shapes.size(), 4u) << "no two seats share a shape";
    const std::multiset<std::string> drawn = DrawnMarks(screen.app);
    // Four seats with four pawns and one frame each make 4 * 5 = 20 marks.
    EXPECT_EQ(drawn.size(), 20u);
    for (const std::string& shape : shapes) {
        EXPECT_EQ(drawn.count(shape), 5u) << shape << ": four pawns and the seat's frame";
    }
}

TEST(PawnMarks, TheSettingShowsAndHidesThemAtOnce) {
    // Of the values tried here only a stored 1 draws marks; an absent key and a 9 both count as
    // off.
    const struct {
        const char* what;
        int before;  // -1: absent
        int after;   // -1: deleted
        size_t shownBefore;
        size_t shownAfter;
    } cases[] = {
        // Two seats: eight pawns and two picture frames.
        {"a fresh install shows none, switching on shows them", -1, 1, 0, 10},
        {"switching off hides them", 1, 0, 10, 0},
        {"a damaged value shows none", 9, 1, 0, 10},
        {"a deleted key hides them", 1, -1, 10, 0},
    };
    for (const auto& c : cases) {
        MatchScreen screen(Kind::kComputer, 2, [&](App& app) {
            if (c.before >= 0) {
                app.Store().SetInt(keys::kPawnMarks, c.before);
            }
        });
        EXPECT_EQ(DrawnMarks(screen.app).size(), c.shownBefore) << c.what;
        if (c.after >= 0) {
            // The draw list is built again right after this change with no frame run between, so
            // the marks have to follow the store itself rather than a later update.
            screen.app.Store().SetInt(keys::kPawnMarks, c.after);
        } else {
            screen.app.Store().DeleteKey(keys::kPawnMarks);
        }
        EXPECT_EQ(DrawnMarks(screen.app).size(), c.shownAfter) << c.what;
    }
}

}  // namespace
}  // namespace korvallo::testing
