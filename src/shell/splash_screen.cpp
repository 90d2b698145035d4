/*
 * Builds the splash screen and starts loading the "Launcher" scene behind it. BuildSplashScreen
 * lays out the nodes and hands the background and the fill image to LoadSceneAsynSplash, whose
 * Start applies the theme and feeds load progress into the bar. The background sits on the root
 * and the artwork under a safe-area panel, so only the artwork moves clear of the screen's edges.
 */
#include "shell/splash_screen.h"

#include "core/ui/ui_kit.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "shell/loading_text.h"
#include "shell/safe_area_fit.h"
#include "shell/screen_loading.h"

namespace korvallo {

void LoadSceneAsynSplash::Start() {
    GetLog().Write("Splash started");
    if (background != nullptr) {
        ApplyThemePicture(GetApp(), *background);
    }
    // The callback captures this pointer by value, so it does not go through the component; the
    // image itself must still exist whenever progress is reported.
    Image* fill = progressFill;
    StartTask(LoadScreenInBackground(GetApp(), "Launcher",
                                     [fill](float progress) {
                                         if (fill != nullptr) {
                                             // Scaled so that the bar is full at 0.9, about where
                                             // activation is released: a load at 0.45 shows half a
                                             // bar.
                                             fill->SetFillAmount(progress / 0.9f);
                                         }
                                     }),
              "LoadLauncher");
}

void BuildSplashScreen(Node& root) {
    Image& background = root.AddComponent<Image>("Backgrounds/0");
    background.SetRaycastTarget(true);
    // Needed for later refits: the panel below fits itself once on waking and afterwards depends
    // on the event this component raises.
    root.AddComponent<SafeAreaDetection>();

    Node& safe = root.CreateChild("SafeArea");
    safe.AddComponent<SafeAreaPanel>();

    ui::AddImage(safe, "Glow", "ui/glow", {540.0f, 660.0f}, {1000.0f, 1000.0f})
        .SetColor({0xFF, 0xFF, 0xFF, 0x90});
    ui::AddImage(safe, "Logo", "ui/logo", {540.0f, 660.0f}, {900.0f, 400.0f})
        .SetPreserveAspect(true);
    ui::AddImage(safe, "Dice", "ui/dice", {540.0f, 1040.0f}, {200.0f, 200.0f});

    Node& bar = ui::Child(safe, "ProgressBar", {540.0f, 1500.0f}, {700.0f, 60.0f});
    bar.AddComponent<Image>("ui/progress_track").SetSliced(30.0f);
    Node& fillNode = bar.CreateChild("Fill");
    fillNode.Stretch();
    Image& fill = fillNode.AddComponent<Image>("ui/progress_fill");
    fill.SetFillMethod(FillMethod::kHorizontal);
    // Stays empty until the loader reports its first progress.
    fill.SetFillAmount(0.0f);

    Node& logoText = ui::Child(safe, "SplashLogo", {540.0f, 1410.0f}, {700.0f, 80.0f});
    Text& dots = logoText.AddComponent<Text>();
    dots.SetText("Loading");
    dots.SetSize(48);
    dots.SetOutline(3.0f);
    SplashLogo& logo = logoText.AddComponent<SplashLogo>();
    logo.text = &dots;

    Node& tipNode = ui::Child(safe, "SplashTips", {540.0f, 1640.0f}, {900.0f, 140.0f});
    Text& tipText = tipNode.AddComponent<Text>();
    tipText.SetSize(36);
    tipText.SetWrap(true);
    tipText.SetBold(false);
    tipText.SetOutline(2.0f);
    SplashTips& tips = tipNode.AddComponent<SplashTips>();
    tips.text = &tipText;
    tips.tips = DefaultLoadingTips();

    LoadSceneAsynSplash& loader =
        root.CreateChild("LoadSceneAsynSplash").AddComponent<LoadSceneAsynSplash>();
    // Both pointers have to be set before the loader's Start runs, since it reads them there.
    loader.background = &background;
    loader.progressFill = &fill;
}

}  // namespace korvallo
