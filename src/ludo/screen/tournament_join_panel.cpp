#include "ludo/screen/tournament_join_panel.h"

#include "core/number_format.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/widgets/text.h"

namespace korvallo {

void TournamentJoinPanel::OnEnable() {
    const SettingsStore& store = Store();
    // "TournamentAmount" is the prize the button showed; its fee is a sixth of that, so the
    // button, this panel and the bracket's winner amount all agree.
    const int prize = store.GetInt(keys::kTournamentAmount, 0);
    if (EntryFee != nullptr) {
        EntryFee->SetText("Entry Fee : " + FormatFullNumber(prize / 6));
    }
    if (WinPrize != nullptr) {
        WinPrize->SetText("Prize Amount : " + FormatFullNumber(prize));
    }
}

}  // namespace korvallo
