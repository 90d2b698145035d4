#pragma once
// The first screen: the game's cover while the main menu loads behind it. Every way back
// from a match comes through here too.

#include "platform/component.h"

namespace korvallo {

class Image;
class Node;

// Loads the theme picture and, in the background, the main menu "Launcher", which replaces
// this screen as soon as its load is far enough (no minimum display time).
class LoadSceneAsynSplash : public Component {
  public:
    Image* background = nullptr;
    Image* progressFill = nullptr;  // may be null
    const char* TypeName() const override { return "LoadSceneAsynSplash"; }

  protected:
    void Start() override;
};

void BuildSplashScreen(Node& root);

}  // namespace korvallo
