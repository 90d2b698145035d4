#pragma once

namespace korvallo {

class Component;
class Node;

// Builds the opponent-search panel under `parent` and returns it inactive.
// Showing the panel (SetActive(true)) starts one search. When an opponent has
// been drawn the panel hides itself; the steps that follow (setting the match
// context and loading the match screen) run on `stepsOwner`, a component that
// stays alive on the menu (the main menu's controller), so the match always
// loads even though the panel that started them is no longer active.
Node& BuildOpponentFinderPanel(Node& parent, Component& stepsOwner);

}  // namespace korvallo
