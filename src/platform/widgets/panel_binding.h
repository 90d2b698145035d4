#pragma once
// Binds buttons whose only job is to show or hide panels, recording them as
// "Show(PanelName)" and "Hide(PanelName)" so automation can find them by what they do.

#include <vector>

namespace korvallo {

class Button;
class Node;

void BindShow(Button& button, Node& panel);
void BindHide(Button& button, Node& panel);
// Hides first, then shows, recorded in that order: "Hide(A);Show(B)". Null entries are skipped.
void BindShowHide(Button& button, std::vector<Node*> show, std::vector<Node*> hide);

}  // namespace korvallo
