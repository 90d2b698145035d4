#pragma once
// The menu's bottom tab bar: one tab selected at a time, each showing its page.

#include <vector>

#include "platform/component.h"

namespace korvallo {

class Node;

class BottomTabs : public Component {
  public:
    static constexpr int kHomeTab = 2;

    struct Tab {
        Node* page = nullptr;       // shown while the tab is selected
        Node* highlight = nullptr;  // the raised look of the selected tab
    };
    std::vector<Tab> tabs;

    // An index outside the tabs changes nothing.
    void SelectTab(int index);
    int Selected() const { return selected_; }
    const char* TypeName() const override { return "BottomTabs"; }

  private:
    int selected_ = kHomeTab;
};

}  // namespace korvallo
