#pragma once
// The main menu's offer to go on with a Ludo match that a crash or kill cut off: shown once the
// menu's cover lifts, it continues the match where it was or lets it go.

#include <optional>

#include "ludo/match/saved_match.h"
#include "platform/component.h"

namespace korvallo {

class Node;
class Text;

class ResumeOffer : public Component {
  public:
    Node* ContinueMatchPanel = nullptr;
    Text* message = nullptr;

    // The panel's buttons.
    void ContinueMatch();
    void DiscardMatch();

    const char* TypeName() const override { return "ResumeOffer"; }

  protected:
    void Start() override;

  private:
    Task OfferAfterCover();
    Task LoadMatch();
    std::optional<SavedMatch> saved_;
};

// Builds the panel on the menu's overlay.
void BuildResumeOffer(Node& overlay);

}  // namespace korvallo
