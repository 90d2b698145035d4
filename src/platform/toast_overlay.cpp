/*
 * Draws the visible toasts as an app overlay. InstallToastOverlay registers a callback that goes
 * through the toasts and has DrawToast queue a rounded box and then its text on the context's
 * command list. The callback holds a reference to the app, so the app must outlive it.
 */
#include "platform/toast_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/app.h"

namespace korvallo {

namespace {

constexpr float kMaxWidth = 900.0f;
constexpr float kPadding = 44.0f;
constexpr int kFontSize = 40;

// Larger text grows a toast's letters and its pill with them, up to the widest pill, then
// onto more lines.
void DrawToast(DrawContext& context, const VisibleToast& toast, float textScale) {
    // A text scale below 1 keeps size 40; 1.5 gives 60.
    const int fontSize = std::max(
        kFontSize, static_cast<int>(std::lround(static_cast<float>(kFontSize) * textScale)));
    const TextMetrics size = context.video->MeasureText(toast.text, fontSize, true);
    const float width = std::clamp(size.width + 2 * kPadding, 320.0f, kMaxWidth);
    // Estimates the wrapped lines from the measured width: 900 - 88 = 812 units count as one line,
    // so 1000 gives 2 lines and, at size 40, a height of 152.
    const float lines = std::max(1.0f, std::ceil(size.width / (kMaxWidth - 2 * kPadding)));
    const float height = lines * static_cast<float>(fontSize) * 1.3f + 48.0f;
    // The centre is fixed, so a taller toast grows both up and down.
    const float centreY =
        toast.position == ToastPosition::kMiddleCenter
            ? kReferenceHeight / 2
            : kReferenceHeight - (toast.kind == ToastKind::kPlatform ? 260.0f : 340.0f);
    const RectF box{(kReferenceWidth - width) / 2, centreY - height / 2, width, height};
    const float alpha = std::clamp(toast.alpha, 0.0f, 1.0f);
    RectCommand back;
    back.dest = box;
    back.radius = toast.kind == ToastKind::kPlatform ? height / 2 : 34.0f;
    back.top = Color{0x24, 0x27, 0x44, 0xEE}.WithAlpha(alpha);
    back.bottom = Color{0x16, 0x18, 0x2E, 0xEE}.WithAlpha(alpha);
    context.list->commands.emplace_back(back);
    TextCommand text;
    text.text = toast.text;
    text.size = fontSize;
    text.color = Color{0xFF, 0xFF, 0xFF, 0xFF}.WithAlpha(alpha);
    // Only half the padding is taken per side, which leaves the text 44 units more than the line
    // estimate assumed.
    text.dest = {box.x + kPadding / 2, box.y + 12.0f, box.w - kPadding, box.h - 24.0f};
    text.wrap = true;
    text.bestFit = true;
    text.minSize = 26;
    context.list->commands.emplace_back(text);
}

}  // namespace

void InstallToastOverlay(App& app) {
    app.AddOverlay([&app](DrawContext& context) {
        for (const VisibleToast& toast : app.GetToasts().Visible()) {
            DrawToast(context, toast, app.Display().textScale);
        }
    });
}

}  // namespace korvallo
