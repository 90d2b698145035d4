#pragma once
// "Gallery": every widget kind, fill mode and text style beside a sample of the art pack,
// for looking at the look of the game in one picture.

namespace korvallo {
class Node;
void BuildGalleryScreen(Node& root);
}  // namespace korvallo
