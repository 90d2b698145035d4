#include "ludo/screen/stack_fan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "core/ui/ui_kit.h"
#include "ludo/match/offline_game_controller.h"
#include "ludo/match/path_object.h"
#include "ludo/match/pawn_controller.h"
#include "ludo/rules/board.h"
#include "ludo/rules/rules_state.h"
#include "platform/motion/tween_runner.h"
#include "platform/node.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"

namespace korvallo {

namespace {

// A pawn that is on its way somewhere keeps its picture on itself.
constexpr float kRestingDistance = 24.0f;
constexpr float kSpread = 17.0f;
constexpr int kMostStacks = ludo::kSeatCount * ludo::kPawnsPerSeat / 2;

}  // namespace

Vec2 StackFan::FanOffset(int i, int count) {
    switch (count) {
        case 2:
            return {i == 0 ? -kSpread : kSpread, 0.0f};
        case 3: {
            constexpr std::array<Vec2, 3> kThree{
                {{-kSpread, 6.0f}, {kSpread, 6.0f}, {0.0f, -kSpread}}};
            return kThree[static_cast<size_t>(i % 3)];
        }
        default: {
            if (count < 2) {
                return {};
            }
            // Four (and, in the home triangle, more): a ring around the centre.
            const float angle =
                6.2831853f * static_cast<float>(i) / static_cast<float>(count) + 0.7853982f;
            return {kSpread * 1.2f * std::cos(angle), kSpread * std::sin(angle)};
        }
    }
}

void StackFan::Update(float /*deltaTime*/) {
    // Runs only when the controller says the board changed (a move, a walk that starts or
    // ends, pawns set down), and then places again only the squares a changed pawn left or
    // came to rest on: the pictures are this component's alone, so every other square still
    // shows what it showed. A walking pawn is left out until its walk ends, which wakes this
    // again.
    Place();
    Sleep();
}

void StackFan::Place() {
    // Only the pawns the controller says changed are looked at again, and those seen walking
    // (a walk's end only wakes this): a pawn's square, place and walk change only through
    // moves, walks and set-downs, which the controller reports. A new position (or the first
    // look) places every pawn from scratch.
    const std::uint64_t board = controller_.BoardVersion();
    const bool everyPawn = !placed_ || board != seenBoard_;
    seenBoard_ = board;
    const ludo::RulesState& state = controller_.State();
    // The pawns to look at again: the changed ones and the walking ones.
    std::uint32_t look = walking_;
    const std::array<std::uint64_t, ludo::kPawnCount>& versions = controller_.PawnVersions();
    // One pass that finds the changed pawns and takes their versions.
    for (size_t index = 0; index < versions.size(); ++index) {
        if (versions[index] != seenPawns_[index]) {
            seenPawns_[index] = versions[index];
            look |= std::uint32_t{1} << index;
        }
    }
    if (everyPawn) {
        look = (std::uint32_t{1} << ludo::kPawnCount) - 1;
    }
    SquareSet touched{};
    bool sameNodes = true;
    for (; look != 0; look &= look - 1) {
        const int index = std::countr_zero(look);
        PawnController* pawn = controller_.PawnsOf(
            ludo::SeatOfPawn(index))[static_cast<size_t>(ludo::PositionOfPawn(index))];
        sameNodes = LookAt(index, pawn, state, touched) && sameNodes;
    }
    bool countsChanged = false;
    if (everyPawn || !sameNodes) {
        placed_ = true;
        for (size_t i = 0; i < bodies_.size(); ++i) {
            Whole(static_cast<int>(i));
        }
        resting_.fill(0);
        stacked_.Clear();
        touched.Clear();
        onSquare_.fill(0);
        for (int i = 0; i < ludo::kPawnCount; ++i) {
            if (Rests(i)) {
                const int square = restingAt_[static_cast<size_t>(i)].square;
                touched.Set(square, true);
                onSquare_[static_cast<size_t>(square)] |= static_cast<std::uint16_t>(1U << i);
            }
        }
        countsChanged = true;
    }
    touched.ForEach([&](int square) { countsChanged = Fan(square) || countsChanged; });
    if (countsChanged) {
        ShowCounts();
    }
}

bool StackFan::LookAt(int index, PawnController* pawn, const ludo::RulesState& state,
                      SquareSet& touched) {
    const auto i = static_cast<size_t>(index);
    const bool rested = Rests(index);
    const Resting was = restingAt_[i];
    const Node* node = pawnNodes_[i];
    const bool rests = pawn != nullptr && Rests(index, *pawn, state, restingAt_[i]);
    const std::uint32_t bit = std::uint32_t{1} << index;
    rests_ = rests ? rests_ | bit : rests_ & ~bit;
    if (rested == rests && (!rested || was == restingAt_[i])) {
        return node == pawnNodes_[i];
    }
    if (rested) {
        touched.Set(was.square, true);  // it left a square: the others there close up
        onSquare_[static_cast<size_t>(was.square)] &= static_cast<std::uint16_t>(~bit);
    }
    if (rests) {
        touched.Set(restingAt_[i].square, true);
        onSquare_[static_cast<size_t>(restingAt_[i].square)] |= static_cast<std::uint16_t>(bit);
    } else {
        Whole(index);  // on its way, or off the board: its picture goes back onto it
    }
    return node == pawnNodes_[i];
}

bool StackFan::Fan(int square) {
    const std::uint16_t here = onSquare_[static_cast<size_t>(square)];
    const int count = std::popcount(here);
    if (count >= 2) {
        const Vec2 centre = controller_.SquareObject(square)->GetNode().Position();
        int k = 0;
        for (std::uint32_t bits = here; bits != 0; bits &= bits - 1, ++k) {
            const auto index = static_cast<size_t>(std::countr_zero(bits));
            if (Node* body = bodies_[index]) {
                body->SetPosition(centre + FanOffset(k, count) - pawnNodes_[index]->Position());
                body->SetScale(kSharedScale);
            }
        }
    } else if (count == 1) {
        Whole(std::countr_zero(here));
    }
    auto& before = resting_[static_cast<size_t>(square)];
    const bool changed = before != count && (before >= 2 || count >= 2);
    before = static_cast<std::uint8_t>(count);
    stacked_.Set(square, count >= 2);
    return changed;
}

void StackFan::ShowCounts() {
    size_t used = 0;
    stacked_.ForEach([&](int square) {
        if (used < badges_.size()) {
            ShowCount(badges_[used++], square);
        }
    });
    for (size_t i = used; i < badges_.size(); ++i) {
        badges_[i].node->SetActive(false);
    }
}

void StackFan::ShowCount(Badge& badge, int square) {
    const int count = resting_[static_cast<size_t>(square)];
    badge.node->SetPosition(controller_.SquareObject(square)->GetNode().Position() +
                            Vec2{28.0f, -64.0f});
    // Spelled only when the count it shows changes.
    if (badge.count != nullptr && badge.shown != count) {
        badge.shown = count;
        badge.count->SetText(std::to_string(count));
    }
    badge.node->SetActive(true);
}

void StackFan::Whole(int index) {
    if (Node* body = bodies_[static_cast<size_t>(index)]) {
        body->SetPosition({});
        body->SetScale(1.0f);
    }
}

bool StackFan::Rests(int index, PawnController& pawn, const ludo::RulesState& state, Resting& out) {
    Body(index, pawn);
    const std::uint32_t bit = std::uint32_t{1} << index;
    walking_ &= ~bit;
    const int square = ludo::SquareOfPawn(state, index);
    const PathObject* place =
        square == ludo::kNoSquare ? nullptr : controller_.SquareObject(square);
    if (place == nullptr) {
        return false;
    }
    // Still, and near its square. A walking pawn is looked at again at every wake, as the
    // end of its walk only wakes this.
    if (Walking(index)) {
        walking_ |= bit;
        return false;
    }
    const Vec2 at = pawn.GetNode().Position();
    const Vec2 offset = at - place->GetNode().Position();
    if (offset.x * offset.x + offset.y * offset.y > kRestingDistance * kRestingDistance) {
        return false;
    }
    out = {square, at};
    return true;
}

Node* StackFan::Body(int index, PawnController& pawn) {
    const auto i = static_cast<size_t>(index);
    if (pawnNodes_[i] != &pawn.GetNode()) {
        pawnNodes_[i] = &pawn.GetNode();
        bodies_[i] = pawn.GetNode().Find("Body");
        runners_[i] = nullptr;
    }
    return bodies_[i];
}

bool StackFan::Walking(int index) {
    // A node keeps its components while it lives, so a runner found once stays valid.
    const auto i = static_cast<size_t>(index);
    if (runners_[i] == nullptr) {
        runners_[i] = pawnNodes_[i]->GetComponent<TweenRunner>();
    }
    return runners_[i] != nullptr && runners_[i]->HasActive();
}

StackFan::StackFan(OfflineGameController& controller, const std::vector<Node*>& badges)
    : controller_(controller) {
    controller_.WakeOnBoardChange(*this);
    for (Node* node : badges) {
        Node* label = node->Find("Count");
        badges_.push_back({node, label != nullptr ? label->GetComponent<Text>() : nullptr});
    }
}

void BuildStackFan(Node& board, OfflineGameController& controller) {
    Node& layer = board.CreateChild("StackCounts");
    layer.Stretch();
    std::vector<Node*> badges;
    for (int i = 0; i < kMostStacks; ++i) {
        Node& badge = ui::Child(layer, "StackCount" + std::to_string(i), {}, {40.0f, 40.0f});
        badge.AddComponent<RoundedRect>(Color{0x1F, 0x23, 0x40, 0xF0}, 20.0f)
            .SetRaycastTarget(false);
        Text& count =
            ui::AddText(badge, "Count", "2", {20.0f, 20.0f}, {36.0f, 36.0f}, 28, ui::kWhite);
        count.SetOutline(0.0f);
        badge.SetActive(false);
        badges.push_back(&badge);
    }
    layer.AddComponent<StackFan>(controller, std::move(badges));
}

}  // namespace korvallo
