#pragma once
// The SDL drawing and event backend: a resizable portrait window, or a software-rendered
// surface when headless, both showing the reference space scaled to fit.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/sdl/pixel_image.h"
#include "platform/video.h"

namespace korvallo {

struct VideoOptions {
    bool headless = false;
    int width = 540;
    int height = 960;
    std::filesystem::path assetDir;
    std::string title = "Korvallo";
};

inline constexpr const char* kNoDisplayMessage =
    "No display found (no X11 or Wayland). Run with --headless to play without a window.";

class SdlVideo final : public VideoBackend {
  public:
    // Null with `error` set when the window or surface cannot be made; without a display the
    // error is kNoDisplayMessage.
    static std::unique_ptr<SdlVideo> Create(const VideoOptions& options, Log& log,
                                            std::string& error);
    ~SdlVideo() override;
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    void PollEvents(std::vector<InputEvent>& out) override;
    void WaitEvent(int timeoutMs) override;
    void Render(const DrawList& list) override;
    bool SaveScreenshot(const std::string& path) override;
    TextMetrics MeasureText(const std::string& text, int size, bool bold) override;
    TextMetrics MeasureDrawnText(const TextCommand& command) override;
    Vec2 PictureSize(const std::string& sprite) override;
    RectF PictureVisibleBounds(const std::string& sprite) override;
    PictureCopy SavePictureAsJpeg(const std::filesystem::path& source,
                                  const std::filesystem::path& dest, int quality,
                                  std::string& error) override;
    bool IsHeadless() const override;
    void StartTextInput() override;
    void StopTextInput() override;
    void ScreenChanged() override;
    void Settled() override;

    // The last drawn frame as pixels (tests look at these instead of a file).
    PixelImage Capture();
    // Output size in pixels.
    // Bytes of decoded and pre-scaled pictures the cache holds right now.
    size_t PictureBytes() const;
    int Width() const;
    int Height() const;

    struct Impl;

  private:
    explicit SdlVideo(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace korvallo
