#include "ludo/screen/mode_panels.h"

#include "ludo/match/setup_values.h"
#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {

namespace {

void SetMode(App& app, Mode mode) {
    app.Process().Get<OnlineModeSelection>().mode = mode;
}

}  // namespace

void OnlineModeSelectionPanel::ShowMarkers() {
    const Mode mode = GetApp().Process().Get<OnlineModeSelection>().mode;
    const std::pair<Node*, Mode> markers[] = {
        {quick, Mode::Quick}, {classic, Mode::Classic}, {master, Mode::Master}};
    for (const auto& [marker, its] : markers) {
        if (marker != nullptr) {
            marker->SetActive(mode == its);
        }
    }
}

void OnlineModeSelectionPanel::OnEnable() {
    SetMode(GetApp(), Mode::Classic);
    ShowMarkers();
}

void OnlineModeSelectionPanel::OnQuickButtonClicked() {
    SetMode(GetApp(), Mode::Quick);
    ShowMarkers();
}

void OnlineModeSelectionPanel::OnClassicButtonClicked() {
    SetMode(GetApp(), Mode::Classic);
    ShowMarkers();
}

void OnlineModeSelectionPanel::OnMasterButtonClicked() {
    GetApp().GetToasts().ShowInApp("Coming Soon", kComingSoonSeconds, ToastPosition::kBottomCenter);
}

void OfflineModeSetter::OnEnable() {
    SetMode(GetApp(), Mode::Classic);
}

}  // namespace korvallo
