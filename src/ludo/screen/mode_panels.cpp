/*
 * Keeps one rule mode in a shared OnlineModeSelection value. Showing either component puts it back
 * to Classic, so a Quick choice lasts only until the next set-up panel appears, and the clicks on
 * the mode panel change it from there.
 */
#include "ludo/screen/mode_panels.h"

#include "ludo/match/setup_values.h"
#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {

namespace {

void SetMode(ProcessValues& values, Mode mode) {
    values.Get<OnlineModeSelection>().mode = mode;
}

}  // namespace

// Reads the mode back from the shared value, so callers must set it first. Markers left null are
// skipped.
void OnlineModeSelectionPanel::ShowMarkers() {
    const Mode mode = Process().Get<OnlineModeSelection>().mode;
    const std::pair<Node*, Mode> markers[] = {
        {quick, Mode::Quick}, {classic, Mode::Classic}, {master, Mode::Master}};
    for (const auto& [marker, its] : markers) {
        if (marker != nullptr) {
            marker->SetActive(mode == its);
        }
    }
}

void OnlineModeSelectionPanel::OnEnable() {
    SetMode(Process(), Mode::Classic);
    ShowMarkers();
}

void OnlineModeSelectionPanel::OnQuickButtonClicked() {
    SetMode(Process(), Mode::Quick);
    ShowMarkers();
}

void OnlineModeSelectionPanel::OnClassicButtonClicked() {
    SetMode(Process(), Mode::Classic);
    ShowMarkers();
}

void OnlineModeSelectionPanel::OnMasterButtonClicked() {
    GetToasts().ShowInApp("Coming Soon", kComingSoonSeconds, ToastPosition::kBottomCenter);
}

void OfflineModeSetter::OnEnable() {
    SetMode(Process(), Mode::Classic);
}

}  // namespace korvallo
