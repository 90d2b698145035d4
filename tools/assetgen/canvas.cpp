/*
 * Turns cairo calls into finished pictures: colours and gradients, path builders, blurred shadows,
 * text, and the last step that fits a drawing into its stored size. A Canvas gives drawing code a
 * context over a surface with spare room round the picture, and the helpers work on that context
 * in picture coordinates. Shadows are made by pathing the shape on a separate mask, blurring its
 * bytes and painting colour through it. Once drawing is done, FitInside measures what was painted,
 * moves or shrinks it if it comes too near the edge, and returns a surface of the plain picture
 * size.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace korvallo {

// Bits above the low 24 are ignored, so alpha comes from its own argument. 0xFF8000 gives 1, about
// 0.502 and 0.
Rgba Hex(std::uint32_t rgb, double alpha) {
    return Rgba{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                alpha};
}

// Blends the four channels in a straight line, alpha included. t is not clamped: 0 gives from, 1
// gives to, and values outside that range overshoot.
Rgba Mix(Rgba from, Rgba to, double t) {
    return Rgba{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

// The white takes the colour's own alpha, so blending leaves transparency unchanged. Darken does
// the same with black: 0.3 keeps 70 percent of each colour channel.
Rgba Lighten(Rgba c, double t) {
    return Mix(c, Rgba{1, 1, 1, c.a}, t);
}
Rgba Darken(Rgba c, double t) {
    return Mix(c, Rgba{0, 0, 0, c.a}, t);
}
Rgba WithAlpha(Rgba c, double alpha) {
    return Rgba{c.r, c.g, c.b, alpha};
}

namespace {

// Room round a picture with clear edges: more than any shadow or glow of the pack spreads
// (a blur of 24 reaches 36 px), and a quarter of the picture for the big pieces.
int MarginFor(int width, int height, Edges edges) {
    // A 256 px picture gets 64 px on each side and so a 384 px surface; a 100 px one gets the
    // minimum of 48.
    return edges == Edges::kBleed ? 0 : std::max(48, std::max(width, height) / 4);
}

}  // namespace

// Members are initialised in the order the class declares them, so margin_ must stay declared
// before surface_, which is sized from it. cr_ is declared last and is therefore released before
// the surface it draws on.
Canvas::Canvas(int width, int height, Edges edges)
    : width_(width),
      height_(height),
      edges_(edges),
      margin_(MarginFor(width, height, edges)),
      anchorX_(width / 2.0),
      anchorY_(height / 2.0),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 2 * margin_,
                                          height + 2 * margin_)) {
    // With the offset every drawing call, and every use of the surface as a source, speaks
    // picture coordinates; the margin is simply more room round them.
    cairo_surface_set_device_offset(surface_.get(), margin_, margin_);
    cr_.reset(cairo_create(surface_.get()));
    cairo_set_antialias(cr_.get(), CAIRO_ANTIALIAS_BEST);
}

// Stores a point in picture coordinates that FitInside reads later; it does not move anything
// drawn before or after.
void Canvas::SetAnchor(double x, double y) {
    anchorX_ = x;
    anchorY_ = y;
}

void SetColour(cairo_t* cr, Rgba c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

namespace {

void AddStop(cairo_pattern_t* p, double offset, Rgba c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

}  // namespace

// The end points are read in the transform in force at this call, so transform first and set the
// gradient after. Outside them cairo continues the end colours.
void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba from, Rgba to) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStop(p, 0, from);
    AddStop(p, 1, to);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this drops just the local one.
    // Leaving it out would leak a pattern per call.
    cairo_pattern_destroy(p);
}

void SetLinear3(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba a, Rgba b, Rgba c) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStop(p, 0, a);
    // The middle colour sits exactly halfway between the two points.
    AddStop(p, 0.5, b);
    AddStop(p, 1, c);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// Both circles share one centre: inside r0 the colour is plain inner, beyond r1 plain outer.
void SetRadial(cairo_t* cr, double cx, double cy, double r0, double r1, Rgba inner, Rgba outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    AddStop(p, 0, inner);
    AddStop(p, 1, outer);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping. A 100 by 20 box asked for a radius of 30 gets 10
    // and becomes a pill.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // Just the corners are drawn: cairo_arc joins the current point to its start with a straight
    // line, which makes the sides. The arcs must therefore follow each other round the box.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    // Without a fresh sub-path, the arc would be joined by a line to whatever point the path had
    // reached.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A unit circle under a scaled transform. The path survives the restore but the scale does
    // not, so a later stroke has an even width. rx and ry must not be zero, since cairo rejects a
    // transform that cannot be inverted.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Even steps are tips and odd ones the dents between them. Five points make ten corners 36
        // degrees apart, and the default rotation puts the first tip at the top.
        double r = (i % 2 == 0) ? outer : inner;
        double a = rotation + i * kPi / points;
        double x = cx + r * std::cos(a);
        double y = cy + r * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void RoundedStarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    // Curving through the inner points softens the tips the way casual-game stars look.
    cairo_new_sub_path(cr);
    double rot = -kPi / 2;
    for (int i = 0; i < points; ++i) {
        double a = rot + i * 2 * kPi / points;
        // The inner point lies halfway in angle between this tip and the next; with 8 points that
        // is 22.5 degrees on.
        double ai = a + kPi / points;
        double tipX = cx + outer * std::cos(a);
        double tipY = cy + outer * std::sin(a);
        double inX = cx + inner * std::cos(ai);
        double inY = cy + inner * std::sin(ai);
        if (i == 0) {
            cairo_move_to(cr, tipX, tipY);
        }
        double c1x = tipX + (inX - tipX) * 0.55;
        double c1y = tipY + (inY - tipY) * 0.55;
        // In the last round this angle is a full turn from the start, so the outline is back at
        // the first tip before it is closed.
        double an = rot + (i + 1) * 2 * kPi / points;
        double nextX = cx + outer * std::cos(an);
        double nextY = cy + outer * std::sin(an);
        double c2x = nextX + (inX - nextX) * 0.55;
        double c2y = nextY + (inY - nextY) * 0.55;
        cairo_curve_to(cr, c1x, c1y, inX, inY, inX, inY);
        cairo_curve_to(cr, inX, inY, c2x, c2y, nextX, nextY);
    }
    cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double size) {
    double s = size / 2;
    cairo_new_sub_path(cr);
    // Starts at the lower tip, goes up the left side to the notch and returns down the right with
    // mirrored offsets. For a size of 40 the tip is 19 px below the centre and the notch 9 px
    // above it.
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 1.05, cy - s * 0.95, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 1.05, cy - s * 0.95, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

void RegularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        // The rotation is the angle of the first corner, and r reaches the corners, not the flat
        // sides, which lie closer by a factor of cos(pi / sides).
        double a = rotation + i * 2 * kPi / sides;
        if (i == 0) {
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

namespace {

// The part of a picture a blur works on; pixels outside it are left alone.
struct Region {
    // Half-open: x1 and y1 are one past the last pixel, so a width is x1 - x0 and an empty region
    // has x1 <= x0.
    int x0;
    int y0;
    int x1;
    int y1;
};

// One box pass along rows (horizontal) or columns of `channels` interleaved bytes in `region`.
void BoxPass(std::vector<std::uint8_t>& data, int stride, int channels, int radius, bool horizontal,
             Region region) {
    int len = horizontal ? region.x1 - region.x0 : region.y1 - region.y0;
    int lineFrom = horizontal ? region.y0 : region.x0;
    int lineTo = horizontal ? region.y1 : region.x1;
    std::vector<int> sums(static_cast<std::size_t>(channels));
    // The result is written back into the same bytes it is read from, so the line is copied first.
    // Otherwise the window would pick up pixels that are already blurred.
    std::vector<std::uint8_t> line(static_cast<std::size_t>(len * channels));
    int window = 2 * radius + 1;
    for (int l = lineFrom; l < lineTo; ++l) {
        // Hides the direction: i runs along the line and l selects it, so one loop serves rows and
        // columns. The stride counts bytes, hence x times channels.
        auto at = [&](int i) -> std::uint8_t* {
            int x = horizontal ? region.x0 + i : l;
            int y = horizontal ? l : region.y0 + i;
            return &data[static_cast<std::size_t>(y * stride + x * channels)];
        };
        for (int i = 0; i < len; ++i) {
            std::copy(at(i), at(i) + channels, &line[static_cast<std::size_t>(i * channels)]);
        }
        std::fill(sums.begin(), sums.end(), 0);
        // Pixels beyond the region count as transparent. That holds as long as the region was
        // grown enough by the caller, except at the surface's own edge, where there is nothing to
        // read.
        auto sample = [&](int i, int c) -> int {
            if (i < 0 || i >= len) {
                return 0;
            }
            return line[static_cast<std::size_t>(i * channels + c)];
        };
        // Fills the window centred on the first pixel; the loop below then slides it.
        for (int i = -radius; i <= radius; ++i) {
            for (int c = 0; c < channels; ++c) {
                sums[static_cast<std::size_t>(c)] += sample(i, c);
            }
        }
        for (int i = 0; i < len; ++i) {
            std::uint8_t* px = at(i);
            for (int c = 0; c < channels; ++c) {
                // Stored before the sum moves on by adding the pixel entering and dropping the one
                // leaving, so the cost per pixel does not grow with the radius. With radius 7 the
                // window is 15, and a lone 255 becomes 17 in 15 pixels. The division rounds down.
                px[c] = static_cast<std::uint8_t>(sums[static_cast<std::size_t>(c)] / window);
                sums[static_cast<std::size_t>(c)] +=
                    sample(i + radius + 1, c) - sample(i - radius, c);
            }
        }
    }
}

// The box around every non-transparent pixel, grown by `margin` and kept inside the picture.
Region Covered(const std::uint8_t* raw, int width, int height, int stride, int channels,
               int margin) {
    // Starts inside out so the first painted pixel sets all four sides. If none is found, x1 stays
    // 0 and the check below returns an empty region.
    Region r{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = raw + static_cast<std::size_t>(y * stride);
        for (int x = 0; x < width; ++x) {
            bool any = false;
            for (int c = 0; c < channels; ++c) {
                any = any || row[x * channels + c] != 0;
            }
            if (any) {
                r.x0 = std::min(r.x0, x);
                r.y0 = std::min(r.y0, y);
                r.x1 = std::max(r.x1, x + 1);
                r.y1 = std::max(r.y1, y + 1);
            }
        }
    }
    if (r.x1 <= r.x0) {
        return Region{0, 0, 0, 0};
    }
    return Region{std::max(0, r.x0 - margin), std::max(0, r.y0 - margin),
                  std::min(width, r.x1 + margin), std::min(height, r.y1 + margin)};
}

}  // namespace

void BlurSurface(cairo_surface_t* surface, double radius) {
    // The box radius is half the requested blur, rounded and at least 1, so a request of 0 still
    // softens slightly. A blur of 14 gives 7 and spreads by 21 px.
    int r = std::max(1, static_cast<int>(std::lround(radius / 2)));
    // Cairo must finish pending drawing before its bytes are read directly, and must be told
    // afterwards that they changed, which the mark-dirty call at the end does.
    cairo_surface_flush(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // Any format other than A8 is handled as four bytes per pixel, matching ARGB32.
    int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
    std::uint8_t* raw = cairo_image_surface_get_data(surface);
    // Three box passes spread a pixel by at most 3r; nothing beyond that box changes.
    Region region = Covered(raw, width, height, stride, channels, 3 * r + 1);
    if (region.x1 <= region.x0) {
        return;
    }
    std::vector<std::uint8_t> data(raw, raw + static_cast<std::size_t>(stride * height));
    for (int pass = 0; pass < 3; ++pass) {
        // A row pass followed by a column pass equals a square box blur at far less work.
        BoxPass(data, stride, channels, r, true, region);
        BoxPass(data, stride, channels, r, false, region);
    }
    std::copy(data.begin(), data.end(), raw);
    cairo_surface_mark_dirty(surface);
}

namespace {

// The mask covers the whole target surface, its margin included, so a shadow is blurred from
// its full shape rather than from what lies inside the picture.
SurfacePtr BlurredMask(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double blur) {
    cairo_surface_t* target = cairo_get_target(cr);
    double offsetX = 0;
    double offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    SurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8,
                                               cairo_image_surface_get_width(target),
                                               cairo_image_surface_get_height(target)));
    // The mask copies the target's size and offset, and below its transform, so the shape lands on
    // the same pixels as it would on the target. The clip is not copied; it takes effect when the
    // mask is painted.
    cairo_surface_set_device_offset(mask.get(), offsetX, offsetY);
    ContextPtr mc(cairo_create(mask.get()));
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_set_matrix(mc.get(), &m);
    shape(mc.get());
    cairo_set_source_rgba(mc.get(), 0, 0, 0, 1);
    cairo_fill(mc.get());
    // Releases the context before the mask's bytes are edited.
    mc.reset();
    BlurSurface(mask.get(), blur);
    return mask;
}

}  // namespace

void DropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double blur, double dx,
                double dy, Rgba colour) {
    SurfacePtr mask = BlurredMask(cr, shape, blur);
    cairo_save(cr);
    // The mask already holds the transformed shape, so painting it under the current transform
    // would apply that twice. It also makes dx and dy plain picture pixels, unaffected by rotation
    // or scale.
    cairo_identity_matrix(cr);
    SetColour(cr, colour);
    cairo_mask_surface(cr, mask.get(), dx, dy);
    cairo_restore(cr);
}

void Glow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double blur, Rgba colour) {
    // With no offset the soft rim shows evenly around the shape once that is drawn on top.
    DropShadow(cr, shape, blur, 0, 0, colour);
}

void GlossBand(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double top, double height,
               double alpha) {
    cairo_save(cr);
    // The shape is added to whatever path is pending and both become the clip, so call this with
    // an empty path. The restore at the end lifts the clip again.
    shape(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    double x1, y1, x2, y2;
    // Gives the band its width from the clip, so it spans the shape without the caller measuring
    // it. White fades to 35 percent of alpha at the lower edge: 0.28 ends at 0.098.
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    SetLinear(cr, 0, top, 0, top + height, Rgba{1, 1, 1, alpha}, Rgba{1, 1, 1, alpha * 0.35});
    cairo_rectangle(cr, x1, top, x2 - x1, height);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, style.size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Centres the visible ink, not the advance width. With a width of 60 and a bearing of 2 round
    // x 100, the text starts at 68 and its ink runs from 70 to 130.
    double x = cx - ext.width / 2 - ext.x_bearing;
    double y = cy - ext.height / 2 - ext.y_bearing;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (style.outline > 0) {
        SetColour(cr, style.outlineColour);
        // A stroke straddles the letter's edge and the fill then covers its inner half, so twice
        // the width leaves the requested outline outside. The path is preserved for that fill.
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {

// A pixel this faint or fainter is the tail of a shadow or glow; everything stronger is
// drawing the eye sees and must not be cut or faded.
constexpr int kVisibleAlpha = 16;
// Pixels over which the faint tail fades out before the clear border.
constexpr int kFadeBand = 2;

// Coordinates may be negative or exceed the picture when the drawing reaches into the margin. The
// box has a meaning just when any is true.
struct Ink {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;  // exclusive
    int y1 = 0;
    bool any = false;
};

// The box round every pixel at least `alpha` strong, in picture coordinates.
Ink InkOf(cairo_surface_t* surface, int margin, int alpha) {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Ink ink{w, h, 0, 0, false};
    for (int y = 0; y < h; ++y) {
        // An ARGB32 pixel is one native 32-bit value with alpha in the top byte. The caller
        // flushes the surface first; this function does not.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            if (static_cast<int>(row[x] >> 24) >= alpha) {
                ink.x0 = std::min(ink.x0, x);
                ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x + 1);
                ink.y1 = std::max(ink.y1, y + 1);
                ink.any = true;
            }
        }
    }
    // Surface pixel 64 with a margin of 64 is picture pixel 0.
    ink.x0 -= margin;
    ink.x1 -= margin;
    ink.y0 -= margin;
    ink.y1 -= margin;
    return ink;
}

// Where the drawing goes so that `ink` lies inside [lo, w - lo] by [lo, h - lo]: it moves as
// little as it can and shrinks about (ax, ay) only when it is larger than that room. A shadow
// that falls below a round button costs the button a step up, not a size.
struct Placement {
    double scale = 1;
    double dx = 0;
    double dy = 0;
};
Placement PlaceInside(const Ink& ink, int w, int h, double ax, double ay, double lo) {
    Placement p;
    // The 1.0 keeps small drawings from being enlarged, and one scale serves both axes so shapes
    // keep their proportions. With a 256 px picture and lo at 4 the room is 248, so ink 260 wide
    // shrinks to about 0.954. The ink must not be empty, as its size is the divisor.
    p.scale = std::min({1.0, (w - 2 * lo) / (ink.x1 - ink.x0), (h - 2 * lo) / (ink.y1 - ink.y0)});
    auto shift = [&](double from, double to, double anchor, double size) {
        // Where both ends land after scaling about the anchor. The scaled ink is no longer than
        // the room, so moving one end in cannot push the other out, and a single shift is enough.
        const double a = anchor + (from - anchor) * p.scale;
        const double b = anchor + (to - anchor) * p.scale;
        if (a < lo) {
            return lo - a;
        }
        if (b > size - lo) {
            return size - lo - b;
        }
        return 0.0;
    };
    p.dx = shift(ink.x0, ink.x1, ax, w);
    p.dy = shift(ink.y0, ink.y1, ay, h);
    return p;
}

// Clears the border and fades what lies in the band inside it, towards the border.
void FadeToBorder(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        const int dy = std::min(y, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            // Distance to the nearest edge, 0 for the outermost pixels.
            const int d = std::min({x, w - 1 - x, dy});
            if (d >= kClearBorder + kFadeBand || row[x] == 0) {
                continue;
            }
            // Premultiplied: every channel scales with the coverage.
            const int keep = std::max(0, d - kClearBorder + 1);
            std::uint32_t faded = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const std::uint32_t c = (row[x] >> shift) & 0xFF;
                // The same factor and rounding for the four bytes keeps colour no greater than
                // alpha, as premultiplied pixels require.
                faded |= (c * keep / (kFadeBand + 1)) << shift;
            }
            row[x] = faded;
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

SurfacePtr FitInside(const Canvas& canvas) {
    cairo_surface_t* drawn = canvas.Surface();
    cairo_surface_flush(drawn);
    const int w = canvas.Width();
    const int h = canvas.Height();
    if (canvas.EdgesOf() == Edges::kBleed) {
        // Returns the canvas's own surface with an extra reference, not a copy, so later drawing
        // on the canvas would show in it. The other paths return a new surface.
        return SurfacePtr(cairo_surface_reference(drawn));
    }
    const int margin = canvas.Margin();
    // Measured twice: here down to the faintest pixel, to see whether the drawing was cut or needs
    // any fitting, and below from kVisibleAlpha up, to decide where it goes.
    const Ink all = InkOf(drawn, margin, 1);
    if (all.any &&
        (all.x0 <= -margin || all.y0 <= -margin || all.x1 >= w + margin || all.y1 >= h + margin)) {
        throw std::runtime_error(
            "the drawing fills the room round the picture, so it relies on "
            "being cut: draw it inside or give the picture bleeding edges");
    }
    // A picture clear of its border already is stored exactly as drawn.
    if (!all.any || (all.x0 >= kClearBorder && all.y0 >= kClearBorder &&
                     all.x1 <= w - kClearBorder && all.y1 <= h - kClearBorder)) {
        SurfacePtr exact(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        ContextPtr cr(cairo_create(exact.get()));
        // The source carries its device offset, so picture (0, 0) lands on (0, 0) here and the
        // margin falls outside.
        cairo_set_source_surface(cr.get(), drawn, 0, 0);
        cairo_paint(cr.get());
        return exact;
    }
    const Ink visible = InkOf(drawn, margin, kVisibleAlpha);
    // Visible ink is placed 4 px in, clear of the band FadeToBorder dims. If the drawing is
    // nothing but faint tail it stays put and is just faded.
    const Placement place = visible.any ? PlaceInside(visible, w, h, canvas.AnchorX(),
                                                      canvas.AnchorY(), kClearBorder + kFadeBand)
                                        : Placement{};
    const double scale = place.scale;
    SurfacePtr fitted(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    ContextPtr cr(cairo_create(fitted.get()));
    // Applied to the drawing in reverse order: the anchor moves to the origin, the scale acts
    // about it, then it goes back with the shift added. This must match the mapping PlaceInside
    // used to work out dx and dy.
    cairo_translate(cr.get(), canvas.AnchorX() + place.dx, canvas.AnchorY() + place.dy);
    cairo_scale(cr.get(), scale, scale);
    cairo_translate(cr.get(), -canvas.AnchorX(), -canvas.AnchorY());
    cairo_set_source_surface(cr.get(), drawn, 0, 0);
    if (scale < 1) {
        // The filter belongs to the source pattern, so it has to be set after the source.
        cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    }
    cairo_paint(cr.get());
    // The drawing context is released before FadeToBorder edits the pixels directly.
    cr.reset();
    FadeToBorder(fitted.get());
    return fitted;
}

}  // namespace korvallo
