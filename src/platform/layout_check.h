#pragma once
// Finds the layout faults a player would see on the screen as it stands: texts that do not
// fit their box, controls outside their card or on top of each other, and sliced pictures
// whose borders do not fit.

#include <string>
#include <vector>

namespace korvallo {

class App;
class Node;

enum class LayoutFault {
    kTextOverflow,  // text wider or taller than its box at its drawn size
    kOutsideCard,   // a control not inside the card of its panel (or the screen)
    kOverlap,       // two controls on top of each other, both reachable
    kSliceBorder,   // a sliced picture whose border the picture or the node cannot hold
    kTextOnRound,   // a text's letters reaching into a round picture it does not belong to
};

struct LayoutFinding {
    LayoutFault fault;
    std::string path;    // node path from the screen root
    std::string detail;  // sizes and the other node, for the reader
};

// "text-overflow", "outside-card", "overlap", "slice-border", "text-on-round".
const char* LayoutFaultName(LayoutFault fault);

// Checks what `root` shows now, drawn as the frame would be (text measured by the app's
// video backend). A control's card is its nearest ancestor named "Card", else the screen.
std::vector<LayoutFinding> CheckLayout(App& app, Node& root);

// Types the widest text every shown entry field with a character limit accepts into it (the
// limit in "W", or in "8" for numbers), so the check sees a name typed to the end rather than
// an empty field. Returns whether any field changed; nothing is told of the change.
bool FillEntryFieldsToLimit(Node& root);

// The panels under `root` that are hidden now and could be shown: nodes named by the
// buttons' Show(...) handlers and hidden nodes holding a "Card" (every modal built by the
// ui kit), outermost first.
std::vector<Node*> FindHiddenPanels(Node& root);

}  // namespace korvallo
