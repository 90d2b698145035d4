// Drawing helpers over cairo shared by every picture of the art pack.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace korvallo {

struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
};

// 0xRRGGBB with a separate alpha, the way the palette is written in the style guide.
Rgba Hex(std::uint32_t rgb, double alpha = 1.0);
Rgba Mix(Rgba from, Rgba to, double t);
Rgba Lighten(Rgba c, double t);
Rgba Darken(Rgba c, double t);
Rgba WithAlpha(Rgba c, double alpha);

inline constexpr double kPi = 3.14159265358979323846;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

// How a picture's drawing meets the picture's edges.
enum class Edges {
    // The stored picture keeps a transparent border: whatever the drawing, its shadow and its
    // glow cover is fitted inside (see FitInside), so nothing ends in a hard line at the edge.
    kClear,
    // The drawing runs to the edges by design and is cut there: full-bleed art (backgrounds,
    // portraits, boards) and pieces the game slices or stretches.
    kBleed,
};

// A transparent ARGB32 picture with its drawing context. Drawing uses the picture's own
// coordinates, (0, 0) to (Width(), Height()); a picture with clear edges keeps a margin of room
// round that rectangle (the surface's device offset), so a shadow or glow that reaches past an
// edge is kept whole until the picture is stored.
class Canvas {
  public:
    Canvas(int width, int height, Edges edges = Edges::kClear);
    cairo_t* Cr() const { return cr_.get(); }
    // The whole drawing surface, margin included; as a source it lands in picture coordinates.
    cairo_surface_t* Surface() const { return surface_.get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Edges EdgesOf() const { return edges_; }
    int Margin() const { return margin_; }
    // The point that stays where it is when the drawing has to shrink to fit (a pawn's foot,
    // which the board places); the centre unless set.
    void SetAnchor(double x, double y);
    double AnchorX() const { return anchorX_; }
    double AnchorY() const { return anchorY_; }
    // Seen only in motion (picture_format.h), which lets the stored file be coarser.
    void SetShownMoving() { moving_ = true; }
    bool ShownMoving() const { return moving_; }

  private:
    int width_;
    int height_;
    Edges edges_;
    int margin_;
    double anchorX_;
    double anchorY_;
    bool moving_ = false;
    SurfacePtr surface_;
    ContextPtr cr_;
};

// The clear border every picture with clear edges keeps, in pixels.
inline constexpr int kClearBorder = 2;

// The picture as it is stored: the canvas rectangle alone. A picture with clear edges whose
// drawing reaches into its border is scaled down about its anchor until everything the eye can
// see lies inside, and the faint tail of a shadow beyond that fades out before the border.
// Throws when a drawing fills its margin too, which means it relies on being cut.
SurfacePtr FitInside(const Canvas& canvas);

void SetColour(cairo_t* cr, Rgba c);
void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba from, Rgba to);
void SetLinear3(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba a, Rgba b, Rgba c);
void SetRadial(cairo_t* cr, double cx, double cy, double r0, double r1, Rgba inner, Rgba outer);

// Path builders; they start a new sub-path and leave filling to the caller.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double cx, double cy, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation = -kPi / 2);
void RoundedStarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
void HeartPath(cairo_t* cr, double cx, double cy, double size);
void RegularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double rotation);

// Draws a blurred, offset silhouette of whatever `shape` paths, under what comes next.
void DropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double blur, double dx,
                double dy, Rgba colour);
// Blurred glow of `shape` drawn in place (no offset).
void Glow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double blur, Rgba colour);
// The white gloss band across the top third of a shape, clipped to that shape.
void GlossBand(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double top, double height,
               double alpha = 0.25);

struct TextStyle {
    double size = 40;
    bool bold = true;
    Rgba fill = Hex(0xFFFFFF);
    double outline = 0;
    Rgba outlineColour = Hex(0x1F2340, 0.6);
};
// Text centred on (cx, cy), DejaVu Sans from the system.
void DrawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);

// A blurred copy of an A8 or ARGB32 surface in place (three box passes approximate a gaussian).
void BlurSurface(cairo_surface_t* surface, double radius);

}  // namespace korvallo
