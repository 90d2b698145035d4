#include "shell/bottom_tabs.h"

#include "platform/node.h"

namespace korvallo {

void BottomTabs::SelectTab(int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size())) {
        return;
    }
    selected_ = index;
    // Hide first, so two tabs sharing a page keep it shown.
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const Tab& tab = tabs[static_cast<size_t>(i)];
        if (i != index && tab.page != nullptr) {
            tab.page->SetActive(false);
        }
        if (tab.highlight != nullptr) {
            tab.highlight->SetActive(i == index);
        }
    }
    if (Node* page = tabs[static_cast<size_t>(index)].page) {
        page->SetActive(true);
    }
}

}  // namespace korvallo
