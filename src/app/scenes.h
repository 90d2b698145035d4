#pragma once
// Registers every screen of the game under its name.

namespace korvallo {
class App;
void RegisterScenes(App& app);
}  // namespace korvallo
