#pragma once
// Text through SDL_ttf at the output's pixel size: layout (lines, wrap, best fit), an LRU of
// rendered texts, and measuring that agrees with what is drawn.

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/draw_list.h"
#include "platform/log.h"
#include "platform/sdl/drawable.h"
#include "platform/sdl/paint_target.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/video.h"

namespace korvallo {

struct TextLines {
    std::vector<std::string> lines;
    std::vector<int> widths;
    int width = 0;
    int height = 0;
    int lineSkip = 0;
};

class TextPainter {
  public:
    // `keepPixels` keeps rendered texts' pixels for direct blits on a headless surface.
    TextPainter(SDL_Renderer* renderer, Log& log, bool keepPixels);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void Paint(PaintTarget& target, const TextCommand& command);
    // In reference pixels at the current output scale `scale`.
    TextMetrics Measure(const std::string& text, int size, bool bold, float scale);
    // The box a command's text takes as Paint draws it (best fit and ellipsis applied), in
    // reference pixels at output scale `scale`.
    TextMetrics MeasureDrawn(const TextCommand& command, float scale);
    // Rendered texts of the old output size are of no use after a resize.
    void DropRendered();

    size_t RenderedCount() const { return rendered_.size(); }

  private:
    using FontKey = std::tuple<bool, int, int>;  // bold, pixel size, outline pixels
    struct Rendered {
        std::string key;
        std::unique_ptr<Drawable> drawable;  // colours and outline baked in; a fade modulates it
        int width = 0;                       // both layers, outline margin included
        int height = 0;
        int margin = 0;
        size_t bytes = 0;
    };

    TTF_Font* Font(bool bold, int pixels, int outline);
    TextLines LayOut(TTF_Font* font, const std::string& text, int wrapWidth);
    // What a best-fit text draws: the largest size down to its minimum that fits, and at
    // the minimum the text cut to fit with an ellipsis.
    struct Fitted {
        int size = 0;
        std::string text;
    };
    const Fitted& Fit(const TextCommand& command, float scale);
    Rendered* Render(const TextCommand& command, int pixels, int outline, int wrapWidth);
    SurfacePtr RenderLayer(const TextLines& layout, TTF_Font* font, HAlign align, int width,
                           int height, int offset);

    SDL_Renderer* renderer_;
    Log& log_;
    bool keepPixels_;
    std::map<FontKey, FontPtr> fonts_;
    std::set<std::string> missingFonts_;
    std::list<Rendered> rendered_;  // most recent first
    std::unordered_map<std::string, std::list<Rendered>::iterator> renderedByKey_;
    size_t renderedBytes_ = 0;
    std::unordered_map<std::string, Fitted> fitted_;
};

}  // namespace korvallo
