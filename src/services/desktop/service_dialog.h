#pragma once
// A service's own dialog (sign-in, share, review, gallery, achievements) on the service
// overlay: FakeComplete accepts, FakeClose cancels, FakeFail fails.

#include <functional>
#include <string>

#include "platform/liveness.h"
#include "services/desktop/simulator_kit.h"

namespace korvallo {

enum class DialogOutcome { kAccepted, kCancelled, kFailed };

struct DialogText {
    std::string title;
    std::string caption;
    std::string picture = "ui/logo";
    std::string acceptLabel;  // empty: the dialog can only be closed
};

// `done` gets the choice in a later frame, while `life` lives. False, and no answer, when
// another overlay is open.
bool OpenServiceDialog(const SimulatorKit& kit, const LivenessToken& life, DialogText text,
                       std::function<void(DialogOutcome)> done);

}  // namespace korvallo
