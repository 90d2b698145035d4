#include "shell/splash_screen.h"

#include "platform/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace korvallo {

void BuildSplashScreen(Node& root) {
    root.AddComponent<Image>("Loading/1").SetRaycastTarget(true);
    Node& status = root.CreateChild("LoadingText");
    status.Anchor({0.5f, 0.86f}, {}, {900.0f, 80.0f});
    Text& text = status.AddComponent<Text>();
    text.SetText("Loading...");
    text.SetSize(44);
    text.SetOutline(3.0f);
}

}  // namespace korvallo
