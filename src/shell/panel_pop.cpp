#include "shell/panel_pop.h"

#include "platform/motion/tween.h"
#include "platform/node.h"
#include "platform/widgets/canvas_group.h"

namespace korvallo {

void PanelPop::OnEnable() {
    Node& node = GetNode();
    Tween::Kill(node);
    node.SetScale(kStartScale);
    Tween::ScaleTo(node, 1.0f, kSeconds, Ease::kOutBack);
    if (CanvasGroup* group = node.GetComponent<CanvasGroup>()) {
        group->SetAlpha(0.0f);
        Tween::FadeTo(
            node, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); },
            1.0f, kSeconds);
    }
}

}  // namespace korvallo
