#pragma once
// Draws the visible toasts over every screen: the platform's as a dark pill near the
// bottom, in-app ones as a card at their position.

namespace korvallo {
class App;
void InstallToastOverlay(App& app);
}  // namespace korvallo
