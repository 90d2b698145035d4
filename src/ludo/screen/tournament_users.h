#pragma once
// The tournament bracket screen: seven match panels that fill with the eight personas and
// decide themselves step by step, the winner area, and the tournament number fetched from
// the maker's web server.

#include <array>
#include <memory>
#include <string>

#include "ludo/screen/tournament_rules.h"
#include "platform/component.h"

namespace korvallo {

class Image;
class Node;
class Text;
class TournamentPlayerData;

class TournamentUsers : public Component {
  public:
    static constexpr const char* kNumberPath = "/2021/Tournament_Number.txt";

    // QuaterFinal1..4, SemiFinal1, SemiFinal2, Final.
    std::array<TournamentPlayerData*, tournament::kMatches> panels{};
    Node* winnerArea = nullptr;  // hidden until the final is decided
    Image* WinnerProfile = nullptr;
    Image* WinnerBadge = nullptr;
    Text* WinnerName = nullptr;
    Node* WinnerRank = nullptr;  // its first child holds the rank text
    Text* WinnerAmount = nullptr;
    Text* TournamnetNum = nullptr;
    std::string TorunamentNumberFromWeb;

    // Settings: where the number file lives, how long its fetch may take, and the pace at
    // which the bracket fills (seconds before each seat and each decided match).
    std::string numberBaseAddress = "https://korvallo.example";
    double fetchTimeoutSeconds = 10.0;
    bool autoAdvance = true;
    double seatSeconds = 0.7;
    double matchSeconds = 1.5;

    void addPlayernow() { AddPlayer(); }
    void AddPlayer();
    const tournament::Bracket& Bracket() const { return bracket_; }

    const char* TypeName() const override { return "TournamentUsers"; }

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    struct Reply;
    Task GetText();
    Task Pace();
    void ShowBracket();

    tournament::Bracket bracket_;
    std::shared_ptr<Reply> reply_;
};

}  // namespace korvallo
