// Shop avatars Avatars/0..23: round friendly animal faces, two looks per animal.
#include <cmath>
#include <string>

#include "art.h"
#include "catalogue.h"
#include "pack_counts.h"
#include "palette.h"

namespace korvallo {

namespace {

// The features below use fixed pixel offsets from kCx and kCy, so changing kSize alone crops or
// pads the picture instead of rescaling it. The head centre lies 12 below the middle of the canvas
// to leave room for ears.
constexpr int kSize = 256;
constexpr double kCx = 128;
constexpr double kCy = 140;

enum class Ears { Cat, Floppy, Round, Long, Pointed, Mouse, None, Tufts };

// The rows of kAnimals fill these fields by position, so adding or reordering a field means
// editing all the rows.
struct Animal {
    Rgba fur;
    Rgba muzzle;
    Rgba inner;
    Ears ears;
    bool mane;
    bool patches;  // panda eye patches
    bool beak;     // owl and penguin
    bool whiskers;
};

// The row index is the animal's identity: avatar n uses row n % 12. DrawAnimal also tests for rows
// 9 (frog) and 11 (monkey) by number, so moving rows gives their special features to another
// animal.
const Animal kAnimals[12] = {
    {Hex(0xFFA94D), Hex(0xFFF4E6), Hex(0xFF8FA3), Ears::Cat, false, false, false, true},      // cat
    {Hex(0xC08552), Hex(0xF3E0C8), Hex(0x8B5A2B), Ears::Floppy, false, false, false, false},  // dog
    {Hex(0x9C6B3E), Hex(0xE9C9A0), Hex(0xD9A36A), Ears::Round, false, false, false, false},  // bear
    {Hex(0xF1F3F5), Hex(0xFFFFFF), Hex(0xFFB3C6), Ears::Long, false, false, false, true},  // rabbit
    {Hex(0xFF7A1A), Hex(0xFFFFFF), Hex(0x2B2233), Ears::Pointed, false, false, false, true},  // fox
    {Hex(0xFFFFFF), Hex(0xFFFFFF), Hex(0x2B2233), Ears::Round, false, true, false, false},  // panda
    {Hex(0xADB5BD), Hex(0xE9ECEF), Hex(0xFFB3C6), Ears::Mouse, false, false, false, true},  // mouse
    {Hex(0xFFC94D), Hex(0xFFF1C1), Hex(0xE0A100), Ears::Round, true, false, false, true},   // lion
    {Hex(0x8D6E63), Hex(0xEFEBE9), Hex(0x6D4C41), Ears::Tufts, false, false, true, false},  // owl
    {Hex(0x69DB7C), Hex(0xD3F9D8), Hex(0x2F9E44), Ears::None, false, false, false, false},  // frog
    {Hex(0x343A40), Hex(0xFFFFFF), Hex(0x343A40), Ears::None, false, false, true,
     false},  // penguin
    {Hex(0x8B5A2B), Hex(0xF3D5B5), Hex(0xF3D5B5), Ears::Mouse, false, false, false,
     false},  // monkey
};

// Runs before the head is painted, so the head hides the ear roots. Offsets and angles are
// multiplied by side to mirror the left ear onto the right. The triangular ears measure from ex,
// the others straight from kCx.
void DrawEars(cairo_t* cr, const Animal& a) {
    for (int side : {-1, 1}) {
        double ex = kCx + side * 58;
        switch (a.ears) {
            case Ears::Cat:
            case Ears::Pointed:
                cairo_new_path(cr);
                // For the right ear ex is 186, which puts the corners at (152, 80), (200, 32) and
                // (210, 110). The smaller triangle inside it takes the inner colour.
                cairo_move_to(cr, ex - side * 34, kCy - 60);
                cairo_line_to(cr, ex + side * 14, kCy - 108);
                cairo_line_to(cr, ex + side * 24, kCy - 30);
                cairo_close_path(cr);
                Fill(cr, a.fur);
                cairo_new_path(cr);
                cairo_move_to(cr, ex - side * 18, kCy - 62);
                cairo_line_to(cr, ex + side * 10, kCy - 94);
                cairo_line_to(cr, ex + side * 14, kCy - 48);
                cairo_close_path(cr);
                Fill(cr, a.inner);
                break;
            case Ears::Floppy:
                cairo_save(cr);
                // The ear's centre is 78 from the middle and the head is 80 wide on either side,
                // so roughly the outer half stays visible.
                cairo_translate(cr, kCx + side * 78, kCy - 10);
                cairo_rotate(cr, side * 0.25);
                Ellipse(cr, 0, 0, 26, 56);
                Fill(cr, a.inner);
                cairo_restore(cr);
                break;
            case Ears::Round:
                Circle(cr, kCx + side * 62, kCy - 66, 30);
                // Animals with patches get dark ears whatever their fur, which is how the white
                // panda ends up with black ones.
                Fill(cr, a.patches ? Hex(0x2B2233) : a.fur);
                Circle(cr, kCx + side * 62, kCy - 66, 16);
                Fill(cr, a.patches ? Hex(0x495057) : a.inner);
                break;
            case Ears::Long:
                cairo_save(cr);
                cairo_translate(cr, kCx + side * 30, kCy - 92);
                // A positive angle turns clockwise on screen, so with the side factor both tips
                // lean outward. The inner ellipse is drawn under the same transform and therefore
                // stays aligned with the ear.
                cairo_rotate(cr, side * 0.15);
                Ellipse(cr, 0, 0, 21, 50);
                Fill(cr, a.fur);
                Ellipse(cr, 0, 6, 10, 36);
                Fill(cr, a.inner);
                cairo_restore(cr);
                break;
            case Ears::Mouse:
                Circle(cr, kCx + side * 74, kCy - 40, 38);
                Fill(cr, a.fur);
                Circle(cr, kCx + side * 74, kCy - 40, 24);
                Fill(cr, a.inner);
                break;
            case Ears::Tufts:
                cairo_new_path(cr);
                cairo_move_to(cr, kCx + side * 30, kCy - 70);
                cairo_line_to(cr, kCx + side * 70, kCy - 106);
                cairo_line_to(cr, kCx + side * 66, kCy - 50);
                cairo_close_path(cr);
                Fill(cr, a.inner);
                break;
            case Ears::None:
                break;
        }
    }
}

// Layers go from background, mane and ears to head, face and accessory; later ones cover earlier
// ones, so a new feature's place in this order matters. Numbers from 12 up repeat the animals with
// an accessory added.
void DrawAnimal(Output& out, int n) {
    const Animal& a = kAnimals[n % 12];
    bool second = n >= 12;
    Canvas canvas(kSize, kSize, Edges::kBleed);
    cairo_t* cr = canvas.Cr();
    // Since 7 and 12 share no factor, twelve neighbouring avatars get twelve different indices: 0
    // gives 3, 1 gives 10, 2 gives 5. Avatars n and n + 12 land on the same colour.
    Rgba bg = kBright[static_cast<std::size_t>((n * 7 + 3) % 12)];
    cairo_rectangle(cr, 0, 0, kSize, kSize);
    SetRadial(cr, kCx, 110, 10, 190, Lighten(bg, 0.4), bg);
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        // Eight wedges of an eighth of pi, spaced a quarter of pi apart, leave gaps as wide as the
        // rays. Adding n as radians turns the pattern for each avatar. The radius 260 exceeds the
        // 190 or so to the farthest corner, so no arc edge shows.
        double ang = i * kPi / 4 + n;
        cairo_new_path(cr);
        cairo_move_to(cr, kCx, kCy);
        cairo_arc(cr, kCx, kCy, 260, ang, ang + kPi / 8);
        cairo_close_path(cr);
        Fill(cr, Rgba{1, 1, 1, 0.08});
    }

    if (a.mane) {
        for (int i = 0; i < 14; ++i) {
            double ang = i * 2 * kPi / 14;
            // The tuft centres nearly follow the head's outline, 78 by 74 against 80 by 74, so the
            // head painted later covers their inner parts.
            Circle(cr, kCx + 78 * std::cos(ang), kCy + 74 * std::sin(ang), 30);
        }
        Fill(cr, Hex(0xD9622B));
    }
    DrawEars(cr, a);
    // Head.
    Ellipse(cr, kCx, kCy, 80, 74);
    SetRadial(cr, kCx - 20, kCy - 30, 10, 110, Lighten(a.fur, 0.2), Darken(a.fur, 0.08));
    cairo_fill(cr);
    if (a.beak) {
        // Light face disc of the owl and penguin.
        Ellipse(cr, kCx, kCy + 8, 62, 56);
        Fill(cr, a.muzzle);
    }
    if (a.patches) {
        for (int side : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, kCx + side * 30, kCy - 4);
            // The negative factor turns these the opposite way from the ears: tops lean together
            // and bottoms spread, giving the sloping panda look. They must come before the eyes,
            // whose pupils have the same dark colour, so the white glint alone marks the eye
            // there.
            cairo_rotate(cr, side * -0.5);
            Ellipse(cr, 0, 0, 18, 24);
            Fill(cr, Hex(0x2B2233));
            cairo_restore(cr);
        }
    }
    if (n % 12 == 11) {
        // The monkey's heart-shaped face.
        HeartPath(cr, kCx, kCy + 6, 130);
        Fill(cr, a.muzzle);
    }
    // Muzzle.
    if (!a.beak) {
        Ellipse(cr, kCx, kCy + 34, 40, 28);
        Fill(cr, a.muzzle);
    }
    // Eyes.
    bool frog = n % 12 == 9;
    for (int side : {-1, 1}) {
        double ex = kCx + side * 30;
        // The frog's eyes sit on fur-coloured bumps at kCy - 62. The head's edge at that x is
        // about 69 above the centre, so the bumps straddle it and stand out from the outline.
        double ey = frog ? kCy - 62 : kCy - 6;
        if (frog) {
            Circle(cr, ex, ey, 26);
            Fill(cr, a.fur);
        }
        double er = a.beak ? 20 : 14;
        if (a.beak || frog) {
            Circle(cr, ex, ey, er);
            Fill(cr, Hex(0xFFFFFF));
        }
        // Animals with an eye white get a pupil of 0.55 times its radius: 11 for beaked faces and
        // 7.7 for the frog. The others have a plain dark eye of radius 10.
        Circle(cr, ex, ey + 1, a.beak || frog ? er * 0.55 : 10);
        Fill(cr, Hex(0x2B2233));
        Circle(cr, ex + 3, ey - 3, 3.5);
        Fill(cr, Hex(0xFFFFFF));
        // The cheek blush shares this loop because it is mirrored by the same side factor.
        Ellipse(cr, kCx + side * 52, kCy + 26, 12, 7);
        Fill(cr, Hex(0xFF6B8A, 0.4));
    }
    // Nose and mouth.
    if (a.beak) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - 12, kCy + 20);
        cairo_line_to(cr, kCx + 12, kCy + 20);
        cairo_line_to(cr, kCx, kCy + 40);
        cairo_close_path(cr);
        Fill(cr, Hex(0xFFA94D));
    } else {
        Ellipse(cr, kCx, kCy + 20, 12, 8);
        Fill(cr, frog ? Hex(0x2F9E44) : Hex(0x2B2233));
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - 18, kCy + 36);
        // Two curves meet at the point under the nose and are stroked as one path, forming both
        // halves of the smile.
        cairo_curve_to(cr, kCx - 10, kCy + 48, kCx, kCy + 44, kCx, kCy + 30);
        cairo_curve_to(cr, kCx, kCy + 44, kCx + 10, kCy + 48, kCx + 18, kCy + 36);
        Stroke(cr, Hex(0x2B2233), 4);
    }
    if (a.whiskers) {
        for (int side : {-1, 1}) {
            for (int i = -1; i <= 1; ++i) {
                // The whiskers fan out because their starts are 7 apart and their tips 12 apart.
                // Three lines share one stroke, so the translucent colour does not build up where
                // they touch.
                cairo_move_to(cr, kCx + side * 44, kCy + 32 + i * 7);
                cairo_line_to(cr, kCx + side * 84, kCy + 28 + i * 12);
            }
            Stroke(cr, Rgba{0.2, 0.15, 0.2, 0.5}, 2.5);
        }
    }
    if (second) {
        // The second look of each animal wears a small accessory.
        switch ((n / 12 + n) % 3) {
            case 0:
                DrawCrown(cr, kCx, kCy - 62, 70);
                break;
            case 1: {
                double y = kCy + 70;
                cairo_new_path(cr);
                cairo_move_to(cr, kCx, y);
                cairo_line_to(cr, kCx - 34, y - 18);
                cairo_line_to(cr, kCx - 34, y + 18);
                cairo_close_path(cr);
                cairo_move_to(cr, kCx, y);
                cairo_line_to(cr, kCx + 34, y - 18);
                cairo_line_to(cr, kCx + 34, y + 18);
                cairo_close_path(cr);
                Fill(cr, Hex(0xE8453C));
                Circle(cr, kCx, y, 9);
                Fill(cr, Hex(0xC92A2A));
                break;
            }
            default:
                for (int side : {-1, 1}) {
                    // The lenses are fixed at the normal eye height and would miss the frog's
                    // raised eyes. The frog's second look is 21, which gives 22 % 3 = 1, a bow
                    // tie. Changing the formula can break this pairing.
                    Circle(cr, kCx + side * 30, kCy - 6, 22);
                    Stroke(cr, Hex(0x1F2340), 6);
                }
                // The bridge spans 8 on either side of the middle, exactly where the lens circles
                // end (30 - 22).
                cairo_move_to(cr, kCx - 8, kCy - 8);
                cairo_line_to(cr, kCx + 8, kCy - 8);
                Stroke(cr, Hex(0x1F2340), 6);
                break;
        }
    }
    out.Png(canvas, {"Avatars/" + std::to_string(n)});
}

}  // namespace

// The whole set is queued as a single job, so the avatars are drawn one after another in number
// order.
void AddAvatarJobs(JobList& jobs) {
    jobs.push_back({"avatars",
                    [](Output& out) {
                        for (int n = 0; n < kAvatars; ++n) {
                            DrawAnimal(out, n);
                        }
                    },
                    6});
}

}  // namespace korvallo
