#include "ludo/screen/stack_fan.h"

#include <algorithm>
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
    // ends, pawns set down): a fixed list sorted by square instead of a list per square, the
    // pictures and labels looked up once, and nothing placed again while the resting pawns
    // stand as they stood (the pictures are this component's alone). A walking pawn is left
    // out until its walk ends, which wakes this again.
    Place();
    Sleep();
}

void StackFan::Place() {
    // Only the pawns the controller says changed are looked at again, and those seen walking
    // (a walk's end only wakes this): a pawn's square, place and walk change only through
    // moves, walks and set-downs, which the controller reports.
    const std::uint64_t board = controller_.BoardVersion();
    const bool everyPawn = !placed_ || board != seenBoard_;
    seenBoard_ = board;
    const ludo::RulesState& state = controller_.State();
    std::array<Resting, ludo::kPawnCount> resting{};
    size_t restingCount = 0;
    for (int seat = 1; seat <= ludo::kSeatCount; ++seat) {
        const std::array<PawnController*, ludo::kPawnsPerSeat>& pawns = controller_.PawnsOf(seat);
        for (int position = 0; position < ludo::kPawnsPerSeat; ++position) {
            const int index = ludo::PawnIndexNum(seat, position);
            const auto i = static_cast<size_t>(index);
            const std::uint64_t version = controller_.PawnVersion(index);
            if (everyPawn || version != seenPawns_[i] || walking_[i]) {
                seenPawns_[i] = version;
                rests_[i] =
                    pawns[static_cast<size_t>(position)] != nullptr &&
                    Rests(index, *pawns[static_cast<size_t>(position)], state, restingAt_[i]);
            }
            if (rests_[i]) {
                resting[restingCount++] = restingAt_[i];
            }
        }
    }
    // By square, pawns of a square in the order found (an insertion sort: at most 16).
    for (size_t i = 1; i < restingCount; ++i) {
        for (size_t j = i; j > 0 && resting[j - 1].square > resting[j].square; --j) {
            std::swap(resting[j - 1], resting[j]);
        }
    }
    if (placed_ && restingCount == lastCount_ && resting == last_) {
        return;
    }
    placed_ = true;
    last_ = resting;
    lastCount_ = restingCount;
    for (Node* body : bodies_) {
        if (body != nullptr) {
            body->SetPosition({});
            body->SetScale(1.0f);
        }
    }
    size_t used = 0;
    for (size_t first = 0; first < restingCount;) {
        const int square = resting[first].square;
        size_t end = first + 1;
        while (end < restingCount && resting[end].square == square) {
            ++end;
        }
        const int count = static_cast<int>(end - first);
        if (count >= 2) {
            const Vec2 centre = controller_.SquareObject(square)->GetNode().Position();
            for (int i = 0; i < count; ++i) {
                const int index = resting[first + static_cast<size_t>(i)].pawn;
                Node& node = *pawnNodes_[static_cast<size_t>(index)];
                if (Node* body = bodies_[static_cast<size_t>(index)]) {
                    body->SetPosition(centre + FanOffset(i, count) - node.Position());
                    body->SetScale(kSharedScale);
                }
            }
            if (used < badges_.size()) {
                Badge& badge = badges_[used++];
                badge.node->SetPosition(centre + Vec2{28.0f, -64.0f});
                if (badge.count != nullptr) {
                    badge.count->SetText(std::to_string(count));
                }
                badge.node->SetActive(true);
            }
        }
        first = end;
    }
    for (size_t i = used; i < badges_.size(); ++i) {
        badges_[i].node->SetActive(false);
    }
}

bool StackFan::Rests(int index, PawnController& pawn, const ludo::RulesState& state, Resting& out) {
    Body(index, pawn);
    walking_[static_cast<size_t>(index)] = false;
    const int square = ludo::SquareOfPawn(state, index);
    const PathObject* place =
        square == ludo::kNoSquare ? nullptr : controller_.SquareObject(square);
    if (place == nullptr) {
        return false;
    }
    // Still, and near its square. A walking pawn is looked at again at every wake, as the
    // end of its walk only wakes this.
    if (Walking(index)) {
        walking_[static_cast<size_t>(index)] = true;
        return false;
    }
    const Vec2 at = pawn.GetNode().Position();
    const Vec2 offset = at - place->GetNode().Position();
    if (offset.x * offset.x + offset.y * offset.y > kRestingDistance * kRestingDistance) {
        return false;
    }
    out = {square, index, at};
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
