/*
 * Paints one bracket match onto the widgets of its panel. ShowMatch copies the match's state into
 * the component's fields, writes the status, then hands each slot to ShowSlot, which turns a
 * persona number into a name, pictures and a rank. The match itself is only read, so a later state
 * of it is shown by calling ShowMatch again.
 */
#include "ludo/screen/tournament_player_data.h"

#include <string>

#include "core/ui/ui_kit.h"
#include "platform/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace korvallo {

namespace {

// A filled slot shows its persona; an empty one its searching sign while the panel searches.
void ShowSlot(const TournamentPlayerData::SlotView& view, const tournament::Slot& slot,
              bool searching) {
    // Persona numbers start at 1, so 1..8 become table indices 0..7 below; 0, an empty slot,
    // returns before the lookup.
    const bool filled = slot.persona >= 1 && slot.persona <= tournament::kPersonas;
    ui::SetShown(view.searching, !filled && searching);
    ui::SetShown(view.won, filled && slot.won);
    ui::SetShown(view.rank, filled);
    // The name and pictures of an empty slot stay as they were.
    if (!filled) {
        return;
    }
    const tournament::Persona& persona =
        tournament::Personas()[static_cast<size_t>(slot.persona - 1)];
    const std::string number = std::to_string(persona.picture);
    if (view.name != nullptr) {
        view.name->SetText(persona.name);
    }
    if (view.profile != nullptr) {
        view.profile->SetSpriteIfPresent("Profile_images/" + number);
    }
    if (view.badge != nullptr) {
        view.badge->SetSpriteIfPresent("shop/Badges/" + number);
    }
    if (view.rank != nullptr && view.rank->ChildCount() > 0) {
        if (auto* text = view.rank->Child(0)->GetComponent<Text>()) {
            text->SetText(std::to_string(persona.rank));
        }
    }
}

}  // namespace

void TournamentPlayerData::ShowMatch(const tournament::Match& match) {
    _state = match.state;
    IsQuarterfinal = match.IsQuarterfinal;
    IsFirstPlayerAssigned = match.first.persona != 0;
    IsSecondPlayerAssigned = match.second.persona != 0;
    if (GameStatus != nullptr) {
        GameStatus->SetText(match.status);
    }
    const bool searching = IsQuarterfinal && _state == tournament::State::Searching;
    ShowSlot(first, match.first, searching);
    ShowSlot(second, match.second, searching);
}

}  // namespace korvallo
