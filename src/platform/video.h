#pragma once
// The drawing and event backend the frame loop talks to. The SDL adapter implements it
// (window or headless surface); tests may use a null backend.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/draw_list.h"
#include "platform/input_event.h"

namespace korvallo {

struct TextMetrics {
    float width = 0.0f;
    float height = 0.0f;
};

// How re-encoding a picture file went.
enum class PictureCopy {
    kSaved,
    kTooLarge,    // over the size or side limits every picture from disk has
    kUnreadable,  // missing, or no picture the decoder takes
    kNotWritten,  // the destination could not be written; whatever was there stays
};

class VideoBackend {
  public:
    virtual ~VideoBackend() = default;

    // Moves every pending event into `out` (reference-space coordinates).
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Blocks up to `timeoutMs` for the next event, so an idle window costs no CPU.
    virtual void WaitEvent(int timeoutMs) = 0;

    virtual void Render(const DrawList& list) = 0;
    virtual bool SaveScreenshot(const std::string& path) = 0;

    // Size a text would take when drawn with these settings (for layout and best fit).
    virtual TextMetrics MeasureText(const std::string& text, int size, bool bold) = 0;
    // The box a text command takes as drawn, best fit and ellipsis applied (what a layout
    // check compares with the command's box). This estimate assumes text scales evenly.
    virtual TextMetrics MeasureDrawnText(const TextCommand& command) {
        TextMetrics m = MeasureText(command.text, command.size, command.bold);
        if (command.bestFit && !command.wrap && m.width > command.dest.w && m.width > 0.0f) {
            const float shrink =
                std::max(static_cast<float>(command.minSize) / static_cast<float>(command.size),
                         command.dest.w / m.width);
            m = {std::min(m.width * shrink, command.dest.w), m.height * shrink};
        }
        return m;
    }
    // Native pixel size of a picture, or {0,0} when it does not exist.
    virtual Vec2 PictureSize(const std::string& sprite) = 0;

    // The part of a picture a player sees as its body: the box of its pixels at least half
    // opaque, in picture pixels (a panel's soft shadow lies outside it). The whole picture
    // when unknown.
    virtual RectF PictureVisibleBounds(const std::string& sprite) {
        const Vec2 size = PictureSize(sprite);
        return {0.0f, 0.0f, size.x, size.y};
    }

    // Decodes the picture at `source` and writes it as JPEG to `dest`, beside it first and
    // then renamed, so a failure leaves the old file whole. Backends without a codec refuse.
    virtual PictureCopy SavePictureAsJpeg(const std::filesystem::path& /*source*/,
                                          const std::filesystem::path& /*dest*/, int /*quality*/,
                                          std::string& error) {
        error = "no picture codec";
        return PictureCopy::kUnreadable;
    }

    virtual bool IsHeadless() const = 0;
    virtual void StartTextInput() {}
    virtual void StopTextInput() {}
    // A new screen replaced the old one; what only the old one drew may be let go.
    virtual void ScreenChanged() {}
    // The window stopped redrawing: what its last frame did not draw may be let go.
    virtual void Settled() {}
};

// Draws nothing; used by component tests and `simulate`.
class NullVideoBackend : public VideoBackend {
  public:
    void PollEvents(std::vector<InputEvent>&) override {}
    void WaitEvent(int) override {}
    void Render(const DrawList&) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    TextMetrics MeasureText(const std::string& text, int size, bool) override {
        return {static_cast<float>(text.size()) * static_cast<float>(size) * 0.55f,
                static_cast<float>(size) * 1.2f};
    }
    // Every named picture counts as present, so screens under test show what they would.
    Vec2 PictureSize(const std::string& sprite) override {
        return sprite.empty() ? Vec2{} : Vec2{256.0f, 256.0f};
    }
    bool IsHeadless() const override { return true; }
};

}  // namespace korvallo
