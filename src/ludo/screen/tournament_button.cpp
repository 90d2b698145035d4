/*
 * Fills the labels of one tournament entry. Prize and fee are worked out once, at Start, from
 * TotalPrize, while a task begun on enable keeps replacing the player count with a new random one.
 * A label left null is skipped.
 */
#include "ludo/screen/tournament_button.h"

#include "core/number_format.h"
#include "ludo/screen/tournament_rules.h"
#include "platform/app.h"
#include "platform/toasts.h"
#include "platform/widgets/text.h"

namespace korvallo {

void TournamentButton::Start() {
    if (Prize != nullptr) {
        Prize->SetText(FormatFullNumber(tournament::PrizeFor(TotalPrize)));
    }
    if (EntryFees != nullptr) {
        EntryFees->SetText(FormatFullNumber(tournament::EntryFeeFor(TotalPrize)));
    }
}

void TournamentButton::OnEnable() {
    StartTask(CountPlayers(), "CountPlayers");
}

// Sets a number before each wait, so a run of the task doesn't begin with a ten-second gap.
Task TournamentButton::CountPlayers() {
    while (true) {
        const auto [low, high] = tournament::PlayersRange(MinPlayers, MaxPlayrs);
        if (Players != nullptr) {
            Players->SetText(FormatFullNumber(Rand().Range(low, high)));
        }
        co_await Wait(kPlayersRefreshSeconds);
    }
}

void TournamentButton::ComingSoonToast() {
    GetToasts().ShowInApp("Coming Soon!!!", 2.0, ToastPosition::kMiddleCenter);
}

}  // namespace korvallo
