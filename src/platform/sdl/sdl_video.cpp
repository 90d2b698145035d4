#include "platform/sdl/sdl_video.h"

#include <cstdlib>
#include <cstring>
#include <variant>

#include "platform/sdl/event_translator.h"
#include "platform/sdl/paint_target.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/picture_file.h"
#include "platform/sdl/rect_painter.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sprite_painter.h"
#include "platform/sdl/surface_io.h"
#include "platform/sdl/text_painter.h"

namespace korvallo {

namespace {

// Each backend holds its own reference on the SDL parts it started.
struct Subsystems {
    Uint32 flags = 0;
    Subsystems() = default;
    Subsystems(const Subsystems&) = delete;
    Subsystems& operator=(const Subsystems&) = delete;
    ~Subsystems() {
        if (flags)
            SDL_QuitSubSystem(flags);
    }
};

// Drivers that exist for tests and servers: a window there is never seen by anyone.
bool IsInvisibleDriver(const char* driver) {
    return driver == nullptr || std::strcmp(driver, "dummy") == 0 ||
           std::strcmp(driver, "offscreen") == 0;
}

// True when SDL_RENDER_DRIVER names a GPU renderer ("opengl", "opengles2", ...).
bool GpuRendererAsked() {
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return wanted != nullptr && *wanted != '\0' && SDL_strcasecmp(wanted, "software") != 0;
}

// Every picture is pre-scaled to the size it is drawn at, so a frame is mostly one-to-one
// copies, which the software renderer on the window's own buffer does with half the CPU of
// Mesa's software GL and without mapping a GL driver (its compiler library alone is 55-58 MB
// resident). A GPU renderer is used when asked for by name, or when the window has no buffer
// of its own to draw in.
SDL_Renderer* MakeWindowRenderer(SDL_Window* window) {
    if (!GpuRendererAsked()) {
        // Without this SDL opens a hidden GL window to ask whether GL would be faster, which
        // loads the driver for good.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE))
            return software;
    }
    if (SDL_Renderer* gpu =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
        return gpu;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

struct SdlVideo::Impl {
    Impl(Log& log, VideoOptions options) : log(log), options(std::move(options)) {}
    ~Impl() {
        // Everything holding textures goes before the renderer, the renderer before its
        // window or surface, and SDL itself last (by member order).
        texts.reset();
        rects.reset();
        pictures.reset();
        target.reset();
        renderer.reset();
        window.reset();
        surface.reset();
    }

    void Refit();
    void Draw(const DrawList& list);
    bool HidesTheClearColor(const DrawList& list);
    SurfacePtr ReadFrame();

    Log& log;
    VideoOptions options;
    Subsystems subsystems;
    SurfacePtr surface;
    WindowPtr window;
    RendererPtr renderer;
    std::unique_ptr<PaintTarget> target;
    std::unique_ptr<PictureCache> pictures;
    std::unique_ptr<RectPainter> rects;
    std::unique_ptr<TextPainter> texts;
    FingerSlots fingers;
    EventSpace space;
    std::vector<SDL_Event> pending;
    DrawList last;
    bool drawn = false;
};

void SdlVideo::Impl::Refit() {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer.get(), &outW, &outH);
    const Letterbox box = FitReference(outW, outH);
    space.pixelsPerUnitX = space.pixelsPerUnitY = 1.0f;
    if (window) {
        int winW = 0, winH = 0;
        SDL_GetWindowSize(window.get(), &winW, &winH);
        if (winW > 0 && winH > 0) {
            space.pixelsPerUnitX = static_cast<float>(outW) / static_cast<float>(winW);
            space.pixelsPerUnitY = static_cast<float>(outH) / static_cast<float>(winH);
        }
    }
    if (target && box.scale != target->Box().scale) {
        pictures->DropScaled();
        rects->DropCached();
        texts->DropRendered();
    }
    space.box = box;
    if (target)
        target->SetBox(box);
}

// A screen usually starts with a full-size background; clearing under it would cost a
// whole-surface fill for nothing.
bool SdlVideo::Impl::HidesTheClearColor(const DrawList& list) {
    if (list.commands.empty())
        return false;
    const RectF all{0.0f, 0.0f, kReferenceWidth, kReferenceHeight};
    auto covers = [&](const RectF& r) {
        return r.x <= all.x && r.y <= all.y && r.x + r.w >= all.w && r.y + r.h >= all.h;
    };
    const DrawCommand& first = list.commands.front();
    if (const auto* sprite = std::get_if<SpriteCommand>(&first)) {
        return covers(sprite->dest) && !sprite->clip && sprite->tint.a == 255 &&
               sprite->fill == FillMethod::kNone && sprite->rotationDegrees == 0.0f &&
               !sprite->preserveAspect && pictures->IsOpaque(sprite->sprite);
    }
    if (const auto* rect = std::get_if<RectCommand>(&first))
        return covers(rect->dest) && !rect->clip && rect->top.a == 255 && rect->bottom.a == 255 &&
               rect->radius <= 0.0f;
    return false;
}

void SdlVideo::Impl::Draw(const DrawList& list) {
    SDL_Renderer* r = renderer.get();
    pictures->BeginFrame();
    rects->BeginFrame();
    target->BeginFrame();
    target->ResetClip();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    const SDL_Rect area = RoundRect(ReferenceArea(target->Box()));
    if (area.x > 0 || area.y > 0 || area.w < space.box.outputWidth ||
        area.h < space.box.outputHeight) {
        const Color bars = BarColor(list.clear);
        SDL_SetRenderDrawColor(r, bars.r, bars.g, bars.b, 255);
        SDL_RenderClear(r);
    }
    if (!HidesTheClearColor(list)) {
        SDL_SetRenderDrawColor(r, list.clear.r, list.clear.g, list.clear.b, 255);
        SDL_RenderFillRect(r, &area);
    }
    for (const DrawCommand& command : list.commands) {
        if (const auto* sprite = std::get_if<SpriteCommand>(&command))
            PaintSprite(*target, *pictures, *sprite);
        else if (const auto* rect = std::get_if<RectCommand>(&command))
            rects->Paint(*target, *rect);
        else if (const auto* text = std::get_if<TextCommand>(&command))
            texts->Paint(*target, *text);
    }
    target->ResetClip();
    SDL_RenderFlush(r);
    pictures->EndFrame();
}

SurfacePtr SdlVideo::Impl::ReadFrame() {
    if (surface) {
        SDL_RenderFlush(renderer.get());
        return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // A presented window buffer cannot be read back, so the last frame is drawn again.
    if (drawn)
        Draw(last);
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(
        0, space.box.outputWidth, space.box.outputHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (!frame)
        return nullptr;
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels,
                             frame->pitch) != 0)
        return nullptr;
    SDL_RenderPresent(renderer.get());
    return frame;
}

std::unique_ptr<SdlVideo> SdlVideo::Create(const VideoOptions& options, Log& log,
                                           std::string& error) {
    auto impl = std::make_unique<Impl>(log, options);
    const int width = options.width > 0 ? options.width : 540;
    const int height = options.height > 0 ? options.height : 960;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    if (options.headless) {
        // No video subsystem at all: a headless run must work where no display exists.
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            error = std::string("Cannot start SDL: ") + SDL_GetError();
            return nullptr;
        }
        impl->subsystems.flags = SDL_INIT_EVENTS;
        impl->surface.reset(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (impl->surface)
            impl->renderer.reset(SDL_CreateSoftwareRenderer(impl->surface.get()));
        if (!impl->renderer) {
            error = std::string("Cannot make a drawing surface: ") + SDL_GetError();
            return nullptr;
        }
    } else {
#ifdef __linux__
        // Without a display SDL's own attempts print a library's complaint before ours.
        if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
            std::getenv("SDL_VIDEODRIVER") == nullptr) {
            error = kNoDisplayMessage;
            return nullptr;
        }
#endif
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = kNoDisplayMessage;
            return nullptr;
        }
        impl->subsystems.flags = SDL_INIT_VIDEO;
        if (IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
            error = kNoDisplayMessage;
            return nullptr;
        }
        impl->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, width, height,
                                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!impl->window) {
            error = std::string("Cannot open a window: ") + SDL_GetError();
            return nullptr;
        }
        SDL_SetWindowMinimumSize(impl->window.get(), 180, 320);
        impl->renderer.reset(MakeWindowRenderer(impl->window.get()));
        if (!impl->renderer) {
            error = std::string("Cannot draw in the window: ") + SDL_GetError();
            return nullptr;
        }
        // Desktop SDL starts with text input on; only a focused field should receive text.
        SDL_StopTextInput();
    }
    impl->target = std::make_unique<PaintTarget>(impl->renderer.get(), impl->surface.get());
    const bool keepPixels = impl->surface != nullptr;
    impl->pictures =
        std::make_unique<PictureCache>(impl->renderer.get(), options.assetDir, log, keepPixels);
    impl->rects = std::make_unique<RectPainter>(impl->renderer.get(), keepPixels);
    impl->texts = std::make_unique<TextPainter>(impl->renderer.get(), log, keepPixels);
    impl->Refit();
    return std::unique_ptr<SdlVideo>(new SdlVideo(std::move(impl)));
}

SdlVideo::SdlVideo(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlVideo::~SdlVideo() = default;

void SdlVideo::PollEvents(std::vector<InputEvent>& out) {
    const size_t first = out.size();
    auto handle = [&](const SDL_Event& event) {
        TranslateEvent(event, impl_->space, impl_->fingers, out);
    };
    for (const SDL_Event& event : impl_->pending)
        handle(event);
    impl_->pending.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
    for (size_t i = first; i < out.size(); ++i)
        if (out[i].kind == InputKind::kResized)
            impl_->Refit();
}

void SdlVideo::WaitEvent(int timeoutMs) {
    // Headless runs are driven by their script, never by a person.
    if (!impl_->window || !impl_->pending.empty())
        return;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMs > 0 ? timeoutMs : 0))
        impl_->pending.push_back(event);
}

void SdlVideo::Render(const DrawList& list) {
    impl_->Draw(list);
    if (impl_->window) {
        impl_->last = list;
        impl_->drawn = true;
        SDL_RenderPresent(impl_->renderer.get());
    }
}

bool SdlVideo::SaveScreenshot(const std::string& path) {
    SurfacePtr frame = impl_->ReadFrame();
    std::string error;
    if (!SaveScreenshotPng(frame.get(), path, error)) {
        impl_->log.Write("Screenshot failed: " + path + " (" + error + ")");
        return false;
    }
    return true;
}

PixelImage SdlVideo::Capture() {
    SurfacePtr frame = impl_->ReadFrame();
    return SurfaceToImage(frame.get());
}

void SdlVideo::ScreenChanged() {
    impl_->pictures->ScreenChanged();
}

void SdlVideo::Settled() {
    impl_->pictures->Settled();
}

size_t SdlVideo::PictureBytes() const {
    return impl_->pictures->ScaledBytes() + impl_->pictures->OriginalBytes() +
           impl_->pictures->NativeBytes();
}

int SdlVideo::Width() const {
    return impl_->space.box.outputWidth;
}
int SdlVideo::Height() const {
    return impl_->space.box.outputHeight;
}

TextMetrics SdlVideo::MeasureText(const std::string& text, int size, bool bold) {
    return impl_->texts->Measure(text, size, bold, impl_->space.box.scale);
}

TextMetrics SdlVideo::MeasureDrawnText(const TextCommand& command) {
    return impl_->texts->MeasureDrawn(command, impl_->space.box.scale);
}

Vec2 SdlVideo::PictureSize(const std::string& sprite) {
    return impl_->pictures->Size(sprite);
}

RectF SdlVideo::PictureVisibleBounds(const std::string& sprite) {
    return impl_->pictures->VisibleBounds(sprite);
}

PictureCopy SdlVideo::SavePictureAsJpeg(const std::filesystem::path& source,
                                        const std::filesystem::path& dest, int quality,
                                        std::string& error) {
    return CopyPictureAsJpeg(source, dest, quality, error);
}

bool SdlVideo::IsHeadless() const {
    return !impl_->window;
}

void SdlVideo::StartTextInput() {
    if (impl_->window)
        SDL_StartTextInput();
}

void SdlVideo::StopTextInput() {
    if (impl_->window)
        SDL_StopTextInput();
}

}  // namespace korvallo
