#include "ludo/screen/tournament_users.h"

#include <utility>

#include "core/number_format.h"
#include "core/store_keys.h"
#include "ludo/screen/tournament_player_data.h"
#include "platform/app.h"
#include "platform/http.h"
#include "platform/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace korvallo {

// Filled by the HTTP callback, read by the timed step: the callback may outlive this screen,
// so it holds only this shared record, never the component.
struct TournamentUsers::Reply {
    bool done = false;
    HttpResponse response;
};

void TournamentUsers::Start() {
    StartTask(GetText(), "GetText");
}

void TournamentUsers::OnEnable() {
    if (WinnerAmount != nullptr) {
        WinnerAmount->SetText(FormatFullNumber(Store().GetInt(keys::kTournamentAmount, 0)));
    }
    ShowBracket();
    if (autoAdvance) {
        StartTask(Pace(), "Pace");
    }
}

void TournamentUsers::OnDestroy() {
    reply_.reset();
}

Task TournamentUsers::GetText() {
    std::string base = numberBaseAddress;
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    auto reply = std::make_shared<Reply>();
    reply_ = reply;
    std::weak_ptr<Reply> target = reply;
    GetApp().Http().Get(
        base + kNumberPath,
        [target](HttpResponse response) {
            if (auto r = target.lock()) {
                r->response = std::move(response);
                r->done = true;
            }
        },
        fetchTimeoutSeconds);
    // A plain pointer in the awaited predicate: reply_ owns the record for as long as this
    // step can run, and GCC 12 mishandles owning captures of temporaries in co_await.
    const Reply* waiting = reply.get();
    co_await WaitUntil([waiting] { return waiting->done; });
    const HttpResponse& response = waiting->response;
    // The reply goes on a label: only a short, clean text may replace the layout's.
    const auto text = tournament::TournamentNumberText(response.ok, response.body);
    if (!text) {
        GetLog().Write(response.ok ? "Tournament number refused: not a short text"
                                   : "Tournament number: " + response.error);
        co_return;
    }
    TorunamentNumberFromWeb = *text;
    if (TournamnetNum != nullptr) {
        TournamnetNum->SetText(TorunamentNumberFromWeb);
    }
}

Task TournamentUsers::Pace() {
    constexpr int kLastStep = 2 * tournament::kPersonas - 1;  // the final's winner
    while (bracket_.Steps() < kLastStep) {
        co_await Wait(bracket_.NextStepNeedsDraw() ? matchSeconds : seatSeconds);
        AddPlayer();
    }
}

void TournamentUsers::AddPlayer() {
    const int draw = bracket_.NextStepNeedsDraw() ? Rand().Range(0, 2) : 0;
    for (const std::string& line : bracket_.AddPlayer(draw)) {
        GetLog().Write(line);
    }
    ShowBracket();
}

void TournamentUsers::ShowBracket() {
    for (int m = 0; m < tournament::kMatches; ++m) {
        if (TournamentPlayerData* panel = panels[static_cast<size_t>(m)]) {
            panel->ShowMatch(bracket_.At(m));
        }
    }
    const int winner = bracket_.Winner();
    if (winnerArea != nullptr) {
        winnerArea->SetActive(winner != 0);
    }
    if (winner == 0) {
        return;
    }
    const tournament::Persona& persona = tournament::Personas()[static_cast<size_t>(winner - 1)];
    const std::string number = std::to_string(persona.picture);
    if (WinnerProfile != nullptr) {
        WinnerProfile->SetSpriteIfPresent("Profile_images/" + number);
    }
    if (WinnerBadge != nullptr) {
        WinnerBadge->SetSpriteIfPresent("shop/Badges/" + number);
    }
    if (WinnerName != nullptr) {
        WinnerName->SetText(persona.name);
    }
    if (WinnerRank != nullptr) {
        WinnerRank->SetActive(true);
        if (WinnerRank->ChildCount() > 0) {
            if (auto* text = WinnerRank->Child(0)->GetComponent<Text>()) {
                text->SetText(std::to_string(persona.rank));
            }
        }
    }
}

}  // namespace korvallo
