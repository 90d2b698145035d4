#pragma once
// The device back key in a screen test: queued as the platform delivers it, then one frame.

#include "platform/app.h"
#include "platform/input_event.h"

namespace korvallo::testsupport {

inline void PressBackKey(App& app) {
    InputEvent back;
    back.kind = InputKind::kBack;
    app.QueueInput(back);
    app.RunFrame();
}

}  // namespace korvallo::testsupport
