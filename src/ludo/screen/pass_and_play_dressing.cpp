#include "ludo/screen/pass_and_play_dressing.h"

#include "core/store_keys.h"
#include "ludo/match/setup_values.h"
#include "ludo/screen/match_dressing.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"

namespace korvallo {

bool PassAndPlayColoursInForce(App& app) {
    // A choice left in the store by an earlier pass-and-play set-up does not carry over into
    // computer and remote matches.
    const GameContext& context = EnsureAdsManager(app).Context();
    return app.Store().GetInt(keys::kOfflinePinSelection, 0) == 1 && !context.isbot &&
           !context.isOnlinneMode;
}

void OfflinePinSetter::Apply() {
    auto turn = [](Node* node, float clockwise) {
        if (node != nullptr) {
            node->SetRotation(clockwise);
        }
    };
    if (!PassAndPlayColoursInForce(GetApp())) {
        turn(board, 0.0f);
        turn(dice1, 0.0f);
        turn(dice2, 0.0f);
        return;
    }
    const match_dressing::PassAndPlayLayout layout = match_dressing::PassAndPlayLayoutFor(
        Process().Get<OfflinePinSelecterValues>().PinColorVariable);
    // The layout's turn is counter-clockwise; node rotation runs clockwise.
    turn(board, layout.boardTurn == 0.0f ? 0.0f : 360.0f - layout.boardTurn);
    auto dress = [this](const std::vector<Image*>& pawns, int pictureIndex) {
        for (Image* pawn : pawns) {
            if (pawn != nullptr) {
                pawn->SetSprite(PinColors[pictureIndex]);
            }
        }
    };
    dress(downLeft, layout.downLeft);
    dress(upLeft, layout.upLeft);
    dress(upRight, layout.upRight);
    dress(downRight, layout.downRight);
    turn(dice1, 180.0f);
    turn(dice2, 180.0f);
}

void LudoPlayerNameSetter::Apply() {
    if (!PassAndPlayColoursInForce(GetApp())) {
        return;
    }
    const SettingsStore& store = Store();
    // Shown as stored, even empty; a match opened without the names panel ever having
    // stored one keeps the profile name already on the label.
    if (playerOneText != nullptr && store.HasKey(keys::kLudoPlayerOneName)) {
        playerOneText->SetText(store.GetString(keys::kLudoPlayerOneName, ""));
    }
    const std::array<std::pair<Text*, std::string_view>, 3> others = {{
        {playerTwoText, keys::kLudoPlayerTwoName},
        {playerThreeText, keys::kLudoPlayerThreeName},
        {playerFourText, keys::kLudoPlayerFourName},
    }};
    for (int i = 0; i < 3; ++i) {
        if (others[i].first != nullptr) {
            others[i].first->SetText(
                match_dressing::SeatNameOr(store.GetString(others[i].second, ""), i + 2));
        }
    }
}

}  // namespace korvallo
