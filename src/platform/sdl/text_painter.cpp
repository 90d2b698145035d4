/*
 * Lays out, renders, caches and draws text commands in output pixels. Paint settles the size and
 * text, with Fit when best fit is on, and gets finished pixels from Render, which lays out the
 * lines, draws a white fill and outline layer and colours them. It then aligns the block and blits
 * it or draws its texture. MeasureDrawn repeats the same sizing steps without drawing, so the two
 * must change together. Fonts, rendered blocks and fitted sizes are cached under separate limits,
 * and pointers or references into these caches last only until a later call drops the entry.
 */
#include "platform/sdl/text_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace korvallo {

namespace {

// Rendered texts are evicted one by one when either the count or the byte limit is passed. The
// font and fit caches are simply emptied when full.
constexpr size_t kMaxRendered = 400;
constexpr size_t kMaxRenderedBytes = 32u * 1024u * 1024u;
constexpr size_t kMaxFonts = 32;
constexpr size_t kMaxFitSizes = 2000;

const std::array<const char*, 3> kFontFolders = {
    "/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/", "/usr/share/fonts/dejavu/"};

std::string FindFont(const char* file) {
    // The error code overload keeps an unreadable folder from throwing; the search just moves on
    // to the next one.
    std::error_code ec;
    for (const char* folder : kFontFolders) {
        const std::string path = std::string(folder) + file;
        if (std::filesystem::is_regular_file(path, ec))
            return path;
    }
    return {};
}

// An unmeasurable text counts as 0 wide, the same as an empty one.
int TextWidth(TTF_Font* font, const std::string& text) {
    if (text.empty())
        return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return 0;
    return w;
}

// Byte length of the UTF-8 sequence starting with `lead` (1 for stray bytes).
size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

int ToPixels(float reference, float scale) {
    return std::max(1, static_cast<int>(std::lround(reference * scale)));
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, Log& log, bool keepPixels)
    : renderer_(renderer), log_(log), keepPixels_(keepPixels) {
    // SDL_ttf counts its initialisations, so each painter pairs this call with the TTF_Quit in its
    // own destructor.
    TTF_Init();
}

TextPainter::~TextPainter() {
    // Fonts must close before the library they belong to.
    DropRendered();
    fonts_.clear();
    TTF_Quit();
}

void TextPainter::DropRendered() {
    rendered_.clear();
    renderedByKey_.clear();
    renderedBytes_ = 0;
    // Fitted sizes go too: they were found at one output scale, which their keys carry only
    // through the box's size in pixels.
    fitted_.clear();
}

// Returns a cached font or opens one; null when the file is missing or cannot be opened. The
// outline is part of the key because it is a setting of the open font, so fill and outline need
// separate handles. The pointer is good until a later call opens another font, which may empty the
// cache.
TTF_Font* TextPainter::Font(bool bold, int pixels, int outline) {
    const FontKey key{bold, pixels, outline};
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second.get();
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    const std::string path = FindFont(file);
    FontPtr font(path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixels));
    if (!font) {
        // Logged once per file name, although each further request searches the folders again.
        if (missingFonts_.insert(file).second)
            log_.Write(std::string("Missing font: ") + file);
        return nullptr;
    }
    // The fonts' own hints: crisp at caption sizes, and quicker than the auto-hinter.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NORMAL);
    if (outline > 0)
        TTF_SetFontOutline(font.get(), outline);
    // The new font is still held by `font` here, so emptying the cache does not close it.
    if (fonts_.size() >= kMaxFonts)
        fonts_.clear();  // sizes come and go with best fit; reopening is cheap
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

// Splits at line breaks and, when `wrapWidth` is above 0, wraps each paragraph that is too wide.
// Text ending in a line break gets a last empty line, and empty text gives one empty line, so the
// height is at least one line skip.
TextLines TextPainter::LayOut(TTF_Font* font, const std::string& text, int wrapWidth) {
    TextLines out;
    out.lineSkip = TTF_FontLineSkip(font);
    auto push = [&](std::string line) {
        out.widths.push_back(TextWidth(font, line));
        out.lines.push_back(std::move(line));
    };
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (wrapWidth <= 0 || TextWidth(font, paragraph) <= wrapWidth) {
            push(paragraph);
        } else {
            // Greedy by words; a word wider than the line is broken between characters.
            std::string line;
            size_t at = 0;
            while (at < paragraph.size()) {
                // Two spaces in a row yield an empty word, which adds its space to the current
                // line: "a", "" and "b" join as "a  b".
                size_t wordEnd = paragraph.find(' ', at);
                if (wordEnd == std::string::npos)
                    wordEnd = paragraph.size();
                const std::string word = paragraph.substr(at, wordEnd - at);
                const std::string joined = line.empty() ? word : line + " " + word;
                if (TextWidth(font, joined) <= wrapWidth) {
                    // Still fits, so the line grows. With width for 7 characters of equal size,
                    // "one two six" makes "one two" and then "six".
                    line = joined;
                } else if (!line.empty() && TextWidth(font, word) <= wrapWidth) {
                    push(line);
                    line = word;
                } else {
                    // The long word starts on the current line after a space rather than on a
                    // fresh one, and fills up what is left of it.
                    std::string piece = line.empty() ? std::string() : line + " ";
                    for (size_t i = 0; i < word.size();) {
                        // Limited to the bytes left, so a sequence cut short at the end of the
                        // word does not run past it.
                        const size_t n = std::min(
                            CodePointLength(static_cast<unsigned char>(word[i])), word.size() - i);
                        const std::string next = piece + word.substr(i, n);
                        // An empty piece takes its character even if that alone is too wide;
                        // otherwise a very narrow box would push empty lines. The layout can then
                        // be wider than `wrapWidth`.
                        if (!piece.empty() && TextWidth(font, next) > wrapWidth) {
                            push(piece);
                            piece = word.substr(i, n);
                        } else {
                            piece = next;
                        }
                        i += n;
                    }
                    // The rest of the broken word stays open, so following words can join it.
                    line = piece;
                }
                at = wordEnd + 1;
            }
            push(line);
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    out.width = out.widths.empty() ? 0 : *std::max_element(out.widths.begin(), out.widths.end());
    out.height = static_cast<int>(out.lines.size()) * out.lineSkip;
    return out;
}

TextMetrics TextPainter::Measure(const std::string& text, int size, bool bold, float scale) {
    if (scale <= 0.0f)
        scale = 1.0f;
    TTF_Font* font = Font(bold, ToPixels(static_cast<float>(size), scale), 0);
    // Without a font the size is estimated from the byte count: "Play" at size 20 gives 4 * 20 *
    // 0.55 = 44 wide and 24 high.
    if (!font)
        return {static_cast<float>(text.size()) * static_cast<float>(size) * 0.55f,
                static_cast<float>(size) * 1.2f};
    const TextLines layout = LayOut(font, text, 0);
    return {static_cast<float>(layout.width) / scale, static_cast<float>(layout.height) / scale};
}

// Finds the size and text by laying the text out at trial sizes, and remembers the answer. The
// reference is valid until another call to Fit or DropRendered empties the cache.
const TextPainter::Fitted& TextPainter::Fit(const TextCommand& command, float scale) {
    const int widthPx = static_cast<int>(std::floor(command.dest.w * scale));
    const int heightPx = static_cast<int>(std::floor(command.dest.h * scale));
    // Holds what affects the fit and leaves out colour and alignment, so a text that only fades or
    // changes colour is not fitted again.
    const std::string key = command.text + '\x1f' + std::to_string(command.size) + ',' +
                            std::to_string(command.minSize) + ',' + std::to_string(widthPx) + ',' +
                            std::to_string(heightPx) + (command.bold ? "b" : "r") +
                            (command.wrap ? "w" : "n");
    if (auto it = fitted_.find(key); it != fitted_.end())
        return it->second;
    auto fits = [&](int size, const std::string& text) {
        TTF_Font* font = Font(command.bold, ToPixels(static_cast<float>(size), scale), 0);
        if (!font)
            return true;
        const TextLines layout = LayOut(font, text, command.wrap ? widthPx : 0);
        return layout.width <= widthPx && layout.height <= heightPx;
    };
    // A minimum above the wanted size is lowered to it, so fitting never enlarges a text.
    const int smallest = std::min(command.minSize, command.size);
    Fitted fitted{smallest, command.text};
    if (fits(command.size, command.text)) {
        fitted.size = command.size;
    } else {
        int low = smallest, high = command.size - 1;  // largest that fits lies in [low, high]
        while (low < high) {
            // Rounded up so that the range shrinks each time. With low 10 and high 11, mid is 11,
            // leading to either 11 or 10; rounding down would give 10 and, if that fits, loop
            // forever.
            const int mid = (low + high + 1) / 2;
            if (fits(mid, command.text))
                low = mid;
            else
                high = mid - 1;
        }
        fitted.size = low;
        // The search may arrive at the smallest size without having tried it, so it is tested
        // here. With minimum and wanted size both 20, the range starts as [20, 19] and the loop
        // does not run at all.
        if (!fits(low, command.text)) {
            // Whole code points come off the end until the rest and the ellipsis fit.
            std::string kept = command.text;
            while (!kept.empty()) {
                size_t cut = kept.size() - 1;
                // Steps back over UTF-8 continuation bytes, which have the form 10xxxxxx. For "é",
                // stored as C3 A9, it moves from A9 to C3, so both bytes go.
                while (cut > 0 && (static_cast<unsigned char>(kept[cut]) & 0xC0) == 0x80)
                    --cut;
                kept.erase(cut);
                // Drops spaces at the cut, so the ellipsis follows the last word directly.
                while (!kept.empty() && kept.back() == ' ')
                    kept.pop_back();
                if (fits(low, kept + "\u2026"))
                    break;
            }
            // If even one character does not fit, `kept` ends up empty and the ellipsis stands
            // alone.
            fitted.text = kept + "\u2026";
        }
    }
    if (fitted_.size() >= kMaxFitSizes)
        fitted_.clear();
    return fitted_.emplace(key, std::move(fitted)).first->second;
}

TextMetrics TextPainter::MeasureDrawn(const TextCommand& command, float scale) {
    if (scale <= 0.0f)
        scale = 1.0f;
    // A named local, so that the reference below has something to bind to when best fit is off.
    const Fitted plain{command.size, command.text};
    const Fitted& fitted = command.bestFit ? Fit(command, scale) : plain;
    TTF_Font* font = Font(command.bold, ToPixels(static_cast<float>(fitted.size), scale), 0);
    if (!font)
        return {};
    const int wrapWidth =
        command.wrap ? std::max(1, static_cast<int>(std::floor(command.dest.w * scale))) : 0;
    const TextLines layout = LayOut(font, fitted.text, wrapWidth);
    return {static_cast<float>(layout.width) / scale, static_cast<float>(layout.height) / scale};
}

// Draws the lines in white onto a clear block. `width` and `height` are the block's full size,
// outline margin included, while alignment uses the layout's own width: a 150 pixel line in a 200
// pixel layout starts at 25 when centred.
SurfacePtr TextPainter::RenderLayer(const TextLines& layout, TTF_Font* font, HAlign align,
                                    int width, int height, int offset) {
    SurfacePtr block(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block)
        return nullptr;
    SDL_FillRect(block.get(), nullptr, 0);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // Blank lines are not drawn, but `i` still counts them, so the lines below keep their
        // place.
        if (layout.lines[i].empty())
            continue;
        SurfacePtr line(
            TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), {255, 255, 255, 255}));
        if (!line)
            continue;
        int x = 0;
        if (align == HAlign::kCenter)
            x = (layout.width - layout.widths[i]) / 2;
        else if (align == HAlign::kRight)
            x = layout.width - layout.widths[i];
        SDL_Rect at{x + offset, static_cast<int>(i) * layout.lineSkip + offset, line->w, line->h};
        // Copies colour and alpha as they are. Blending onto the clear block would alter the edge
        // pixels that Colorize reads as coverage.
        SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(line.get(), nullptr, block.get(), &at);
    }
    return block;
}

namespace {

// Paints the white coverage layers in their colours: the outline under the fill. The
// result keeps straight alpha; the text's own alpha is left to the draw.
void Colorize(SDL_Surface* fill, SDL_Surface* outline, Color fillColor, Color outlineColor) {
    // The result overwrites `fill`. Both layers must have the same width and height, though their
    // pitches may differ.
    const int w = fill->w, h = fill->h;
    for (int y = 0; y < h; ++y) {
        auto* f = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(fill->pixels) +
                                                   static_cast<ptrdiff_t>(y) * fill->pitch);
        const std::uint32_t* o = outline ? reinterpret_cast<const std::uint32_t*>(
                                               static_cast<const std::uint8_t*>(outline->pixels) +
                                               static_cast<ptrdiff_t>(y) * outline->pitch)
                                         : nullptr;
        for (int x = 0; x < w; ++x) {
            const float af = static_cast<float>(f[x] >> 24) / 255.0f;
            const float ao = o ? static_cast<float>(o[x] >> 24) / 255.0f *
                                     static_cast<float>(outlineColor.a) / 255.0f
                               : 0.0f;
            // The usual "over" rule: the outline shows only where the fill leaves room. With the
            // fill at 0.5 and an opaque outline, the alpha is 0.5 + 1 * 0.5 = 1.
            const float a = af + ao * (1.0f - af);
            // Clear pixels are set to 0 here, which also keeps `channel` from dividing by zero.
            if (a <= 0.0f) {
                f[x] = 0;
                continue;
            }
            // Dividing by the total alpha turns the weighted sum back into straight alpha. A white
            // fill at 0.5 over an opaque black outline gives 127.5, stored as 128.
            auto channel = [&](std::uint8_t fc, std::uint8_t oc) {
                const float v =
                    (static_cast<float>(fc) * af + static_cast<float>(oc) * ao * (1.0f - af)) / a;
                return static_cast<std::uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
            };
            f[x] = static_cast<std::uint32_t>(a * 255.0f + 0.5f) << 24 |
                   channel(fillColor.r, outlineColor.r) << 16 |
                   channel(fillColor.g, outlineColor.g) << 8 | channel(fillColor.b, outlineColor.b);
        }
    }
}

std::string ColorKey(Color c) {
    return std::to_string(c.r) + '.' + std::to_string(c.g) + '.' + std::to_string(c.b) + '.' +
           std::to_string(c.a);
}

}  // namespace

// Returns the finished block from the cache or makes it. Null means there is no font, nothing with
// a width, or a surface or drawable that could not be made. The pointer may go stale at the next
// call to Render or DropRendered.
TextPainter::Rendered* TextPainter::Render(const TextCommand& command, int pixels, int outline,
                                           int wrapWidth) {
    // The text's alpha stays out of the key so a fading text reuses its pixels.
    Color fillColor = command.color;
    fillColor.a = 255;
    // `pixels` and `wrapWidth` are in output pixels, so the scale needs no place of its own here.
    // The outline colour counts only when there is an outline.
    const std::string key = command.text + '\x1f' + std::to_string(pixels) + ',' +
                            std::to_string(outline) + ',' + std::to_string(wrapWidth) + ',' +
                            std::to_string(static_cast<int>(command.hAlign)) +
                            (command.bold ? "b" : "r") + ColorKey(fillColor) +
                            (outline > 0 ? ColorKey(command.outlineColor) : std::string());
    if (auto it = renderedByKey_.find(key); it != renderedByKey_.end()) {
        // Moves the entry to the front without copying it; list iterators survive a splice, so the
        // map needs no update.
        rendered_.splice(rendered_.begin(), rendered_, it->second);
        return &*it->second;
    }
    TTF_Font* font = Font(command.bold, pixels, 0);
    if (!font)
        return nullptr;
    const TextLines layout = LayOut(font, command.text, wrapWidth);
    if (layout.width <= 0)
        return nullptr;
    Rendered entry;
    entry.key = key;
    entry.margin = outline;
    entry.width = layout.width + 2 * outline;
    entry.height = layout.height + 2 * outline;
    // The fill is shifted by the outline width while the outline layer is not, because outlined
    // glyphs already reach that far out on each side. With an outline of 2, the fill starts at (2,
    // 2) in a block 4 pixels wider and higher than the layout.
    SurfacePtr fill = RenderLayer(layout, font, command.hAlign, entry.width, entry.height, outline);
    SurfacePtr outlined;
    if (outline > 0) {
        // Fetched only after the fill is drawn, since opening this font may empty the cache and
        // close `font`. Without it the text is drawn with no outline.
        if (TTF_Font* outlineFont = Font(command.bold, pixels, outline))
            outlined =
                RenderLayer(layout, outlineFont, command.hAlign, entry.width, entry.height, 0);
    }
    if (!fill)
        return nullptr;
    Colorize(fill.get(), outlined.get(), fillColor, command.outlineColor);
    entry.drawable = MakeDrawable(renderer_, std::move(fill), keepPixels_);
    if (!entry.drawable)
        return nullptr;
    entry.bytes = static_cast<size_t>(entry.width) * entry.height * 4;
    renderedBytes_ += entry.bytes;
    rendered_.push_front(std::move(entry));
    renderedByKey_[key] = rendered_.begin();
    // The newest entry always stays, even if it alone passes the byte limit, because its address
    // is returned. A 1000x100 block counts 400000 bytes, so 83 of them fit in 32 MiB.
    while (rendered_.size() > 1 &&
           (rendered_.size() > kMaxRendered || renderedBytes_ > kMaxRenderedBytes)) {
        renderedBytes_ -= rendered_.back().bytes;
        // The key lives in the list entry, so the map entry has to go before the pop.
        renderedByKey_.erase(rendered_.back().key);
        rendered_.pop_back();
    }
    return &rendered_.front();
}

void TextPainter::Paint(PaintTarget& target, const TextCommand& command) {
    if (command.text.empty() || command.color.a == 0 || command.size <= 0)
        return;
    if (!target.BeginCommand(command.clip))
        return;
    const Letterbox& box = target.Box();
    const float scale = box.scale;
    TextCommand drawn;
    const TextCommand* shown = &command;
    int size = command.size;
    if (command.bestFit) {
        const Fitted& fitted = Fit(command, scale);
        size = fitted.size;
        if (fitted.text != command.text) {
            // The command is copied only when the text was cut. `drawn` lives outside this block
            // because `shown` points to it until Render returns.
            drawn = command;
            drawn.text = fitted.text;
            shown = &drawn;
        }
    }
    const int pixels = ToPixels(static_cast<float>(size), scale);
    const int outline = command.outlineWidth > 0.0f ? ToPixels(command.outlineWidth, scale) : 0;
    const int wrapWidth =
        command.wrap ? std::max(1, static_cast<int>(std::floor(command.dest.w * scale))) : 0;
    Rendered* text = Render(*shown, pixels, outline, wrapWidth);
    if (!text)
        return;

    const RectF dest = ReferenceToOutput(box, command.dest);
    // Alignment goes by the text without its outline, so adding an outline does not shift the
    // letters. In a box at x 100 and 300 wide, a centred text of 200 starts at 150; with a margin
    // of 3 the block is placed at 147.
    const float innerW = static_cast<float>(text->width - 2 * text->margin);
    const float innerH = static_cast<float>(text->height - 2 * text->margin);
    float x = dest.x;
    if (command.hAlign == HAlign::kCenter)
        x += (dest.w - innerW) * 0.5f;
    else if (command.hAlign == HAlign::kRight)
        x += dest.w - innerW;
    float y = dest.y;
    if (command.vAlign == VAlign::kMiddle)
        y += (dest.h - innerH) * 0.5f;
    else if (command.vAlign == VAlign::kBottom)
        y += dest.h - innerH;
    const SDL_Rect rect{static_cast<int>(std::lround(x)) - text->margin,
                        static_cast<int>(std::lround(y)) - text->margin, text->width, text->height};

    const Vec2 pivot = ReferenceToOutput(box, command.pivot);
    const bool turned = std::fabs(command.rotationDegrees) > 0.001f;
    // SDL wants the rotation centre relative to the rectangle's corner, whereas BlitTurned below
    // takes the pivot in output coordinates.
    const SDL_Point centre{static_cast<int>(std::lround(pivot.x)) - rect.x,
                           static_cast<int>(std::lround(pivot.y)) - rect.y};
    // Direct blits are tried from the simplest up: a plain copy for opaque upright text, then a
    // blended one, then a turned one. If the one that applies declines, the texture path below
    // draws the text.
    if (target.CanBlit()) {
        Drawable& drawable = *text->drawable;
        if (!turned && command.color.a == 255 && target.Blit(drawable.Pixels(), nullptr, rect))
            return;
        if (!turned && target.BlitBlended(drawable, rect, command.color.a))
            return;
        if (turned && target.BlitTurned(drawable, rect, command.rotationDegrees, {pivot.x, pivot.y},
                                        command.color.a))
            return;
    }
    SDL_Texture* texture = text->drawable->Texture();
    if (!texture)
        return;
    // Set before each draw, because the cached texture is shared by texts that differ only in
    // alpha and keeps the value of its last use.
    SDL_SetTextureAlphaMod(texture, command.color.a);
    if (turned)
        SDL_RenderCopyEx(target.Renderer(), texture, nullptr, &rect, command.rotationDegrees,
                         &centre, SDL_FLIP_NONE);
    else
        SDL_RenderCopy(target.Renderer(), texture, nullptr, &rect);
}

}  // namespace korvallo
