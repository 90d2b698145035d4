#pragma once
// The main menu's panels, each built under the screen's overlay layer and registered on the
// controller.

#include <functional>

namespace korvallo {

class Launcher;
class Node;
class SocialScript;

namespace menu {

// Computer, pass-and-play, bet, colour, not-enough-coins, intermediate and log-out panels.
void BuildMatchPanels(Node& overlay, Launcher& launcher);
// Sign-in, name, avatars, settings, piggy bank, rewarded videos, golden dice, daily reward,
// fortune wheel, feature announcement, spin wheel and the tournament panels.
void BuildServicePanels(Node& overlay, Launcher& launcher);
// The free-coins panel: the rewarded videos, share and invite, leaderboard and achievements.
void BuildFreeCoinsPanel(Node& overlay, Launcher& launcher, SocialScript& social);
// The social network's adapter, wired to the menu's refreshes.
SocialScript& AddSocialScript(Node& root, Launcher& launcher);
// The switches, the radio, the links and log-out; the radio's components go on `radioHolder`,
// which stays active while the menu is open.
void BuildSettingsPanel(Node& overlay, Launcher& launcher, Node& radioHolder);
// The feature announcements after matches.
void BuildFeaturePanel(Node& overlay, Launcher& launcher);
// The logic that, as the menu opens, asks for a review or opens the daily reward.
void BuildMenuBanner(Node& root, Launcher& launcher);
// The tournament list, the join panel and the bracket.
void BuildTournamentPanels(Node& overlay, Launcher& launcher);
// The shop, events, rewards and profile pages of the bottom tabs.
void BuildTabPages(Node& pages, Node& overlay, Launcher& launcher);
// The avatar picker and the welcome banner.
void BuildProfilePanels(Node& overlay, Launcher& launcher);
// The profile tab's page; `onClose` goes back to the home tab.
void BuildProfileTab(Node& pages, Launcher& launcher, const std::function<void()>& onClose);
// The full-screen loading cover (topmost) and the pre-match cover that shows it with an
// interstitial.
void BuildLoadingCover(Node& overlay, Launcher& launcher);
// The same cover, hidden, named `name`, for any menu screen.
Node& AddLoadingCover(Node& parent, const char* name);
// A hidden "LoadingPanel" under `parent`: shown, it shows `cover` for 2 s (or, with no cover,
// is the cover itself until hidden), takes `dice` away meanwhile and asks the advertising
// adapter for an interstitial.
Node& AddPreMatchCover(Node& parent, Node* cover, Node* dice);

}  // namespace menu
}  // namespace korvallo
