/*
 * Restarts a card's opening animation whenever its component is enabled: old tweens are killed,
 * the starting look is set, then scale and alpha run over one paced duration.
 */
#include "shell/panel_pop.h"

#include "platform/app.h"
#include "platform/motion/tween.h"
#include "platform/node.h"
#include "platform/widgets/canvas_group.h"

namespace korvallo {

void PanelPop::OnEnable() {
    Node& node = GetNode();
    // Tweens left from an earlier opening would otherwise fight the new ones over scale and alpha.
    Tween::Kill(node);
    const MotionPace pace = GetApp().Display().motion;
    const float seconds = PacedSeconds(pace, kSeconds);
    // Reduced motion: the card only fades in, without growing or overshooting.
    if (ReducedMotion(pace)) {
        node.SetScale(1.0f);
    } else {
        node.SetScale(kStartScale);
        Tween::ScaleTo(node, 1.0f, seconds, Ease::kOutBack);
    }
    // A node without a canvas group still scales but does not fade.
    if (CanvasGroup* group = node.GetComponent<CanvasGroup>()) {
        group->SetAlpha(0.0f);
        Tween::FadeTo(
            node, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); },
            1.0f, seconds);
    }
}

}  // namespace korvallo
