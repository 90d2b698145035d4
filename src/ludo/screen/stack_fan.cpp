#include "ludo/screen/stack_fan.h"

#include <cmath>
#include <string>

#include "core/ui/ui_kit.h"
#include "ludo/match/offline_game_controller.h"
#include "ludo/match/path_object.h"
#include "ludo/match/pawn_controller.h"
#include "ludo/rules/board.h"
#include "ludo/rules/rules_state.h"
#include "platform/motion/tween.h"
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
    const ludo::RulesState& state = controller_.State();
    std::array<std::vector<PawnController*>, ludo::kSquareCount> resting{};
    for (int seat = 1; seat <= ludo::kSeatCount; ++seat) {
        for (int position = 0; position < ludo::kPawnsPerSeat; ++position) {
            PawnController* pawn = controller_.PawnAt(seat, position);
            if (pawn == nullptr) {
                continue;
            }
            if (Node* body = pawn->GetNode().Find("Body")) {
                body->SetPosition({});
                body->SetScale(1.0f);
            }
            const int square = ludo::SquareOfPawn(state, ludo::PawnIndexNum(seat, position));
            const PathObject* place =
                square == ludo::kNoSquare ? nullptr : controller_.SquareObject(square);
            if (place == nullptr || Tween::IsTweening(pawn->GetNode())) {
                continue;
            }
            const Vec2 offset = pawn->GetNode().Position() - place->GetNode().Position();
            if (std::hypot(offset.x, offset.y) <= kRestingDistance) {
                resting[static_cast<size_t>(square)].push_back(pawn);
            }
        }
    }
    size_t used = 0;
    for (int square = 0; square < ludo::kSquareCount; ++square) {
        const auto& pawns = resting[static_cast<size_t>(square)];
        const int count = static_cast<int>(pawns.size());
        if (count < 2) {
            continue;
        }
        const Vec2 centre = controller_.SquareObject(square)->GetNode().Position();
        for (int i = 0; i < count; ++i) {
            Node& node = pawns[static_cast<size_t>(i)]->GetNode();
            if (Node* body = node.Find("Body")) {
                body->SetPosition(centre + FanOffset(i, count) - node.Position());
                body->SetScale(kSharedScale);
            }
        }
        if (used < badges_.size()) {
            Node& badge = *badges_[used++];
            badge.SetPosition(centre + Vec2{28.0f, -64.0f});
            if (Node* label = badge.Find("Count")) {
                label->GetComponent<Text>()->SetText(std::to_string(count));
            }
            badge.SetActive(true);
        }
    }
    for (size_t i = used; i < badges_.size(); ++i) {
        badges_[i]->SetActive(false);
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
