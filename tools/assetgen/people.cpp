// Opponent portraits Profile_images/0..239 and the default picture Profile_images/user: flat
// friendly faces combined from a few parts by the picture's number.
#include <cmath>
#include <string>

#include "art.h"
#include "catalogue.h"
#include "pack_counts.h"
#include "palette.h"
#include "rng.h"

namespace korvallo {

namespace {

constexpr int kSize = 256;
constexpr double kCx = 128;
// With kHeadRy this puts the top of the head at 116 - 68 = 48, the value the hair and headgear
// code calls top.
constexpr double kHeadY = 116;
constexpr double kHeadRx = 60;
constexpr double kHeadRy = 68;

// The table lengths here are repeated as plain moduli in FaceFor. Adding a colour without changing
// the modulus there leaves it unused, and shortening a table would let the index run past its end.
const std::uint32_t kSkins[6] = {0xFFDBB4, 0xF1C27D, 0xE0AC69, 0xC68642, 0x8D5524, 0x5C3A21};
const std::uint32_t kHairColours[9] = {0x2B1B17, 0x4A2C1D, 0x7B4B2A, 0xA0522D, 0xE6BE6A,
                                       0xD9622B, 0xB8B8C0, 0x4263EB, 0xE64980};
const std::uint32_t kShirts[7] = {0x2F7DE1, 0xE8453C, 0x2DBE60, 0xFF9800,
                                  0x845EF7, 0x15AABF, 0xF06595};

// FaceFor casts n % 10 to this type, so there must be ten enumerators counting from 0. Reordering
// them gives existing portraits other hair.
enum class Hair { Crop, SidePart, Long, Bun, Curly, Spiky, Afro, Bald, Ponytail, Bob };
// Cast from n % 8 in the same way, so the count and the order matter here too.
enum class Extra { None, Glasses, Sunglasses, Cap, Headband, Earrings, Beard, Moustache };

// Everything that distinguishes one portrait from another, apart from the seeded randomness in the
// background and the curls.
struct Face {
    Rgba skin;
    Rgba hair;
    Rgba background;
    Rgba shirt;
    Hair hairStyle;
    Extra extra;
    int eyes;
    int mouth;
    bool freckles;
};

// Works out the whole face from the number alone; n must not be negative, or the table indices
// would be too. For n = 23: skin 5, hair style 3 (Bun), background 115 % 12 = 7, extra 7
// (Moustache), hair colour 5, shirt 7 % 7 = 0, eyes 11 % 3 = 2, mouth 5 % 4 = 1, and no freckles.
Face FaceFor(int n) {
    // The moduli's least common multiple (360) exceeds the roster, so every number differs.
    Face f;
    f.skin = Hex(kSkins[n % 6]);
    f.hairStyle = static_cast<Hair>(n % 10);
    // 5 and 12 share no factor, so the steps 0, 5, 10, 3, 8 and so on visit all twelve colours
    // before repeating, and neighbouring portraits do not get neighbouring colours.
    f.background = kBright[static_cast<std::size_t>((n * 5) % 12)];
    f.extra = static_cast<Extra>(n % 8);
    f.hair = Hex(kHairColours[n % 9]);
    // Dividing first makes the shirt change once every three numbers, out of step with skin and
    // hair.
    f.shirt = Hex(kShirts[(n / 3) % 7]);
    f.eyes = (n / 2) % 3;
    f.mouth = (n / 4) % 4;
    // True for 3, 14, 25 and so on, one portrait in eleven.
    f.freckles = n % 11 == 3;
    return f;
}

// Builds its own generator from its own seed, so changing how many numbers are drawn here does not
// disturb the curls in HairFront. The pattern kind is chosen once and holds for all fourteen
// shapes.
void Background(cairo_t* cr, Rgba colour, std::uint64_t seed) {
    cairo_rectangle(cr, 0, 0, kSize, kSize);
    SetRadial(cr, kCx, 100, 10, 200, Lighten(colour, 0.35), Darken(colour, 0.1));
    cairo_fill(cr);
    Rng rng(seed);
    int kind = rng.Below(3);
    for (int i = 0; i < 14; ++i) {
        // Position and radius are drawn in separate statements to fix their order; swapping them
        // would change every background.
        double x = rng.Range(0, kSize);
        double y = rng.Range(0, kSize);
        double r = rng.Range(6, 22);
        if (kind == 0) {
            Circle(cr, x, y, r);
            Fill(cr, Rgba{1, 1, 1, 0.12});
        } else if (kind == 1) {
            StarPath(cr, x, y, r, r * 0.45, 5);
            Fill(cr, Rgba{1, 1, 1, 0.12});
        } else {
            Circle(cr, x, y, r);
            Stroke(cr, Rgba{1, 1, 1, 0.14}, 3);
        }
    }
}

void Shoulders(cairo_t* cr, const Face& f) {
    // The neck reaches down to y 206, while the shirt starts at 192 and covers its lower end.
    cairo_rectangle(cr, kCx - 22, kHeadY + 40, 44, 50);
    Fill(cr, Darken(f.skin, 0.12));
    cairo_new_path(cr);
    // The outline begins 4 below the canvas so that no background shows along the bottom edge.
    cairo_move_to(cr, kCx - 100, kSize + 4);
    cairo_curve_to(cr, kCx - 100, 210, kCx - 70, 196, kCx - 30, 192);
    cairo_line_to(cr, kCx + 30, 192);
    cairo_curve_to(cr, kCx + 70, 196, kCx + 100, 210, kCx + 100, kSize + 4);
    cairo_close_path(cr);
    SetLinear(cr, 0, 190, 0, kSize, Lighten(f.shirt, 0.1), Darken(f.shirt, 0.15));
    cairo_fill(cr);
    // Neckline.
    cairo_new_path(cr);
    // Cuts the collar opening by painting skin over the shirt. It uses the same shade as the neck,
    // so the two read as one surface.
    cairo_move_to(cr, kCx - 30, 192);
    cairo_curve_to(cr, kCx - 20, 214, kCx + 20, 214, kCx + 30, 192);
    cairo_close_path(cr);
    Fill(cr, Darken(f.skin, 0.12));
    cairo_new_path(cr);
    // Runs slightly outside the neckline curve, so the 5 wide trim hides the seam between skin and
    // shirt.
    cairo_move_to(cr, kCx - 32, 191);
    cairo_curve_to(cr, kCx - 20, 218, kCx + 20, 218, kCx + 32, 191);
    Stroke(cr, Lighten(f.shirt, 0.4), 5);
}

// Draws the hair that lies behind the person. It must come before Shoulders and HeadAndEars, which
// cover its middle and leave only what sticks out. Styles with no back part draw nothing here.
void HairBack(cairo_t* cr, const Face& f) {
    switch (f.hairStyle) {
        case Hair::Long:
            RoundedRect(cr, kCx - 74, kHeadY - 50, 148, 150, 60);
            Fill(cr, Darken(f.hair, 0.1));
            break;
        case Hair::Afro:
            // Twelve circles 30 degrees apart form the bumpy edge and the big one fills the
            // middle, all in a single fill. The highest circle reaches y 116 - 18 - 62 - 34 = 2,
            // so a larger ring would be cut by the canvas.
            for (int i = 0; i < 12; ++i) {
                double a = i * 2 * kPi / 12;
                Circle(cr, kCx + 70 * std::cos(a), kHeadY - 18 + 62 * std::sin(a), 34);
            }
            Circle(cr, kCx, kHeadY - 18, 70);
            Fill(cr, f.hair);
            break;
        case Hair::Bob:
            RoundedRect(cr, kCx - 72, kHeadY - 62, 144, 124, 56);
            Fill(cr, Darken(f.hair, 0.08));
            break;
        case Hair::Ponytail:
            Ellipse(cr, kCx + 70, kHeadY + 10, 22, 48);
            Fill(cr, Darken(f.hair, 0.1));
            break;
        case Hair::Bun:
            // Spans y 12 to 68, and the head, which starts at 48, hides its lower part.
            Circle(cr, kCx, kHeadY - 76, 28);
            Fill(cr, f.hair);
            break;
        default:
            break;
    }
}

// The ears come first because their centres lie 2 inside the edge of the head, whose ellipse then
// covers their inner halves.
void HeadAndEars(cairo_t* cr, const Face& f) {
    for (int side : {-1, 1}) {
        Ellipse(cr, kCx + side * (kHeadRx - 2), kHeadY + 6, 14, 18);
        Fill(cr, Darken(f.skin, 0.05));
        Ellipse(cr, kCx + side * (kHeadRx - 2), kHeadY + 6, 7, 10);
        Fill(cr, Darken(f.skin, 0.15));
    }
    Ellipse(cr, kCx, kHeadY, kHeadRx, kHeadRy);
    SetRadial(cr, kCx - 14, kHeadY - 24, 10, 90, Lighten(f.skin, 0.12), Darken(f.skin, 0.06));
    cairo_fill(cr);
}

// Draws the hair in front of the forehead, so it must follow HeadAndEars. Most styles start from
// the shared cap and add their own shape. Only Curly takes numbers from rng.
void HairFront(cairo_t* cr, const Face& f, Rng& rng) {
    double top = kHeadY - kHeadRy;
    auto cap = [&](double depth) {
        // Hair cap over the top of the head, ending `depth` below its top.
        cairo_save(cr);
        // The clip is the head ellipse grown by 4, which gives the hair a little thickness over
        // the skull. It alone shapes the outer edge, since the path below runs out to the canvas
        // sides.
        Ellipse(cr, kCx, kHeadY, kHeadRx + 4, kHeadRy + 4);
        cairo_clip(cr);
        // The hairline dips at the temples and lifts a little over the forehead.
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, kSize, 0);
        cairo_line_to(cr, kSize, top + depth + 22);
        // For Crop, depth 30, the hairline lies at 48 + 30 - 6 = 72 in the middle and heads for
        // 100 at the canvas sides.
        cairo_curve_to(cr, kCx + 40, top + depth + 10, kCx + 20, top + depth - 6, kCx,
                       top + depth - 6);
        cairo_curve_to(cr, kCx - 20, top + depth - 6, kCx - 40, top + depth + 10, 0,
                       top + depth + 22);
        cairo_close_path(cr);
        Fill(cr, f.hair);
        cairo_restore(cr);
    };
    switch (f.hairStyle) {
        case Hair::Crop:
            cap(30);
            break;
        case Hair::SidePart:
            cap(28);
            cairo_new_path(cr);
            cairo_move_to(cr, kCx - 64, top + 40);
            cairo_curve_to(cr, kCx - 50, top - 4, kCx + 40, top - 12, kCx + 64, top + 44);
            cairo_curve_to(cr, kCx + 20, top + 20, kCx - 20, top + 30, kCx - 64, top + 40);
            Fill(cr, f.hair);
            break;
        case Hair::Long:
        case Hair::Bob:
        case Hair::Ponytail:
        case Hair::Bun:
            // These four styles share one fringe and differ only in what HairBack drew. The two
            // curves meet at kCx + 10, which sets the parting a little off centre.
            cap(26);
            cairo_new_path(cr);
            cairo_move_to(cr, kCx - 62, top + 56);
            cairo_curve_to(cr, kCx - 60, top + 10, kCx - 10, top + 2, kCx + 10, top + 34);
            cairo_curve_to(cr, kCx + 30, top + 8, kCx + 62, top + 16, kCx + 62, top + 56);
            cairo_line_to(cr, kCx + 62, top + 20);
            cairo_line_to(cr, kCx - 62, top + 20);
            cairo_close_path(cr);
            Fill(cr, f.hair);
            break;
        case Hair::Curly:
            for (int i = 0; i < 9; ++i) {
                // The angle runs from pi to 2 pi, and as y grows downwards that is the upper half
                // of the circle, from one temple over the top to the other.
                double a = kPi + i * kPi / 8;
                Circle(cr, kCx + 58 * std::cos(a), kHeadY - 16 + 56 * std::sin(a),
                       rng.Range(18, 23));
            }
            Fill(cr, f.hair);
            break;
        case Hair::Spiky:
            cap(24);
            cairo_save(cr);
            // A taller ellipse than the cap's leaves room for the middle spikes and trims the
            // outermost ones.
            Ellipse(cr, kCx, kHeadY - 12, kHeadRx + 10, kHeadRy + 26);
            cairo_clip(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, kCx - 62, top + 30);
            for (int i = 0; i <= 6; ++i) {
                // Seven tips about 20.7 apart, from 66 to 190. Their heights alternate between 34
                // and 42, with a low point to the left of each tip.
                double x = kCx - 62 + i * 124.0 / 6;
                cairo_line_to(cr, x - 10, top + 24);
                cairo_line_to(cr, x, top - 14 + (i % 2) * 8);
            }
            cairo_line_to(cr, kCx + 62, top + 30);
            cairo_close_path(cr);
            Fill(cr, f.hair);
            cairo_restore(cr);
            break;
        case Hair::Afro:
            // A shallow cap is enough here because the volume comes from the circles in HairBack.
            cap(20);
            break;
        case Hair::Bald:
            // Only a shine on the scalp; the hair colour still shows in the brows and in a beard
            // or moustache.
            Ellipse(cr, kCx - 20, top + 16, 16, 8);
            Fill(cr, Rgba{1, 1, 1, 0.3});
            break;
    }
}

// Comes after HairFront so that brows and eyes stay visible over a low fringe. Eyes and mouth each
// treat their last style as the fallback branch.
void Features(cairo_t* cr, const Face& f) {
    double eyeY = kHeadY + 2;
    Rgba ink = Hex(0x2B2233);
    for (int side : {-1, 1}) {
        double ex = kCx + side * 24;
        // Brows.
        cairo_new_path(cr);
        cairo_move_to(cr, ex - 12, eyeY - 22);
        cairo_curve_to(cr, ex - 4, eyeY - 28, ex + 4, eyeY - 28, ex + 12, eyeY - 22);
        // Taken from the hair colour but darker, so brows stand out even where they touch the
        // hair.
        Stroke(cr, Darken(f.hair, 0.2), 5);
        if (f.eyes == 0) {
            Ellipse(cr, ex, eyeY, 7, 9);
            Fill(cr, ink);
            Circle(cr, ex + 2, eyeY - 3, 2.5);
            Fill(cr, Hex(0xFFFFFF));
        } else if (f.eyes == 1) {
            Ellipse(cr, ex, eyeY, 11, 12);
            Fill(cr, Hex(0xFFFFFF));
            Circle(cr, ex + 1, eyeY + 1, 7);
            Fill(cr, Hex(0x5B3A29));
            Circle(cr, ex + 1, eyeY + 1, 3.5);
            Fill(cr, ink);
            Circle(cr, ex + 3, eyeY - 2, 2);
            Fill(cr, Hex(0xFFFFFF));
        } else {
            cairo_new_path(cr);
            // From 1.1 pi to 1.9 pi the arc passes over the top, which gives a closed, smiling
            // eye. The first mouth uses 0.2 pi to 0.8 pi and therefore curves downwards.
            cairo_arc(cr, ex, eyeY + 4, 9, kPi * 1.1, kPi * 1.9);
            Stroke(cr, ink, 4.5);
        }
        // Blush.
        Ellipse(cr, kCx + side * 38, kHeadY + 26, 11, 6);
        Fill(cr, Hex(0xFF6B8A, 0.35));
    }
    // Nose.
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 3, kHeadY + 14);
    cairo_curve_to(cr, kCx - 6, kHeadY + 24, kCx + 2, kHeadY + 26, kCx + 6, kHeadY + 23);
    Stroke(cr, Darken(f.skin, 0.25), 3.5);
    double my = kHeadY + 38;
    switch (f.mouth) {
        case 0:
            cairo_new_path(cr);
            cairo_arc(cr, kCx, my - 10, 16, kPi * 0.2, kPi * 0.8);
            Stroke(cr, Hex(0x8E2B2B), 4.5);
            break;
        case 1:
            cairo_new_path(cr);
            cairo_move_to(cr, kCx - 18, my - 4);
            cairo_curve_to(cr, kCx - 14, my + 16, kCx + 14, my + 16, kCx + 18, my - 4);
            cairo_close_path(cr);
            Fill(cr, Hex(0x8E2B2B));
            Ellipse(cr, kCx, my + 6, 8, 4);
            Fill(cr, Hex(0xFF8A9A));
            break;
        case 2:
            cairo_new_path(cr);
            cairo_move_to(cr, kCx - 20, my - 4);
            cairo_curve_to(cr, kCx - 14, my + 14, kCx + 14, my + 14, kCx + 20, my - 4);
            cairo_close_path(cr);
            Fill(cr, Hex(0x8E2B2B));
            // The teeth are 30 wide against an opening 40 wide at its top, which leaves dark
            // corners on both sides.
            cairo_rectangle(cr, kCx - 15, my - 3, 30, 6);
            Fill(cr, Hex(0xFFFFFF));
            break;
        default:
            cairo_new_path(cr);
            cairo_move_to(cr, kCx - 12, my);
            cairo_curve_to(cr, kCx - 4, my + 6, kCx + 4, my + 6, kCx + 12, my);
            Stroke(cr, Hex(0x8E2B2B), 4);
            break;
    }
    if (f.freckles) {
        for (int side : {-1, 1}) {
            for (int i = 0; i < 3; ++i) {
                // Three dots per cheek at 30, 35 and 40 from the middle, the second one 4 lower so
                // they do not form a line.
                Circle(cr, kCx + side * (30 + i * 5), kHeadY + 18 + (i % 2) * 4, 1.8);
                Fill(cr, Darken(f.skin, 0.3));
            }
        }
    }
}

// Drawn last, so glasses lie over the eyes and a cap or headband over the hair.
void Extras(cairo_t* cr, const Face& f) {
    double eyeY = kHeadY + 2;
    switch (f.extra) {
        case Extra::Glasses:
            for (int side : {-1, 1}) {
                Circle(cr, kCx + side * 24, eyeY, 17);
                Stroke(cr, Hex(0x343A40), 4.5);
            }
            // The rims are centred 24 from the middle with radius 17, so their inner edges lie at
            // 7, where the bridge ends. The sunglasses follow the same sum with 24 - 18 = 6.
            cairo_move_to(cr, kCx - 7, eyeY - 2);
            cairo_line_to(cr, kCx + 7, eyeY - 2);
            Stroke(cr, Hex(0x343A40), 4);
            break;
        case Extra::Sunglasses:
            for (int side : {-1, 1}) {
                RoundedRect(cr, kCx + side * 24 - 18, eyeY - 12, 36, 24, 10);
                SetLinear(cr, 0, eyeY - 12, 0, eyeY + 12, Hex(0x343A40), Hex(0x111318));
                cairo_fill(cr);
                Ellipse(cr, kCx + side * 24 - 6, eyeY - 5, 6, 3);
                Fill(cr, Rgba{1, 1, 1, 0.5});
            }
            cairo_move_to(cr, kCx - 6, eyeY - 6);
            cairo_line_to(cr, kCx + 6, eyeY - 6);
            Stroke(cr, Hex(0x111318), 4);
            break;
        case Extra::Cap: {
            double top = kHeadY - kHeadRy;
            cairo_save(cr);
            cairo_new_path(cr);
            // The upper half of a circle centred at y 88, so the dome peaks at 24, where its
            // gradient starts and the button sits.
            cairo_arc(cr, kCx, top + 40, 64, kPi, 2 * kPi);
            cairo_close_path(cr);
            SetLinear(cr, 0, top - 24, 0, top + 40, Lighten(f.shirt, 0.2), Darken(f.shirt, 0.1));
            cairo_fill(cr);
            Ellipse(cr, kCx + 40, top + 40, 46, 10);
            Fill(cr, Darken(f.shirt, 0.2));
            Circle(cr, kCx, top - 22, 6);
            Fill(cr, Darken(f.shirt, 0.25));
            cairo_restore(cr);
            break;
        }
        case Extra::Headband: {
            double top = kHeadY - kHeadRy;
            cairo_save(cr);
            // Grown by 5 where the hair cap is grown by 4, so the band also covers the outer edge
            // of the hair.
            Ellipse(cr, kCx, kHeadY, kHeadRx + 5, kHeadRy + 5);
            cairo_clip(cr);
            cairo_rectangle(cr, 0, top + 22, kSize, 12);
            Fill(cr, Hex(0xFF4D6D));
            cairo_restore(cr);
            break;
        }
        case Extra::Earrings:
            for (int side : {-1, 1}) {
                // Uses the same x as the ears. An ear ends 24 below kHeadY, so a ring centred at
                // 28 hangs from the lobe.
                Circle(cr, kCx + side * (kHeadRx - 2), kHeadY + 28, 5);
                Fill(cr, Hex(0xFFD54A));
            }
            break;
        case Extra::Beard:
            cairo_new_path(cr);
            cairo_move_to(cr, kCx - 58, kHeadY + 10);
            // At the middle the two curves enclose roughly 32 to 67 below kHeadY, which covers the
            // mouth from Features. That is why a simple mouth is painted again on top, whatever
            // f.mouth says.
            cairo_curve_to(cr, kCx - 56, kHeadY + 86, kCx + 56, kHeadY + 86, kCx + 58, kHeadY + 10);
            cairo_curve_to(cr, kCx + 40, kHeadY + 40, kCx - 40, kHeadY + 40, kCx - 58, kHeadY + 10);
            Fill(cr, f.hair);
            Ellipse(cr, kCx, kHeadY + 42, 14, 6);
            Fill(cr, Hex(0x8E2B2B));
            break;
        case Extra::Moustache:
            for (int side : {-1, 1}) {
                // Each half is 13 wide to either side of a centre only 11 from the middle, so the
                // two overlap and leave no gap under the nose.
                Ellipse(cr, kCx + side * 11, kHeadY + 31, 13, 6);
                Fill(cr, f.hair);
            }
            break;
        case Extra::None:
            break;
    }
}

// Keeps the painter's order the part functions rely on: back hair, body, head, front hair,
// features, extras. Both seeds come from the portrait's number, so the result does not depend on
// which thread draws it.
void DrawPortrait(Output& out, int n) {
    Face f = FaceFor(n);
    Canvas canvas(kSize, kSize, Edges::kBleed);
    cairo_t* cr = canvas.Cr();
    Rng rng(SeedFor("portrait" + std::to_string(n)));
    Background(cr, f.background, SeedFor("portrait-bg" + std::to_string(n)));
    HairBack(cr, f);
    Shoulders(cr, f);
    HeadAndEars(cr, f);
    HairFront(cr, f, rng);
    Features(cr, f);
    Extras(cr, f);
    out.Png(canvas, {"Profile_images/" + std::to_string(n)});
}

// A plain head and shoulders with no random parts, written beside the numbered portraits.
void DrawDefaultPicture(Output& out) {
    Canvas canvas(kSize, kSize, Edges::kBleed);
    cairo_t* cr = canvas.Cr();
    cairo_rectangle(cr, 0, 0, kSize, kSize);
    SetRadial(cr, kCx, 100, 10, 200, Hex(0xA5B4FC), Hex(0x5C7CFA));
    cairo_fill(cr);
    Rgba figure = Hex(0xFFFFFF, 0.92);
    Circle(cr, kCx, 104, 52);
    Fill(cr, figure);
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 96, kSize + 4);
    cairo_curve_to(cr, kCx - 96, 196, kCx - 60, 172, kCx, 172);
    cairo_curve_to(cr, kCx + 60, 172, kCx + 96, 196, kCx + 96, kSize + 4);
    cairo_close_path(cr);
    Fill(cr, figure);
    out.Png(canvas, {"Profile_images/user"});
}

}  // namespace

void AddPeopleJobs(JobList& jobs) {
    for (int n = 0; n < kProfilePictures; n += 20) {
        // Twenty portraits share a job, which makes 12 jobs for 240 pictures. The number is
        // captured by value because the job outlives the loop step.
        jobs.push_back({"portraits " + std::to_string(n),
                        [n](Output& out) {
                            // The second test stops the last batch at the roster's end when the
                            // count is not a multiple of 20.
                            for (int i = n; i < n + 20 && i < kProfilePictures; ++i) {
                                DrawPortrait(out, i);
                            }
                        },
                        6});
    }
    jobs.push_back({"default picture", DrawDefaultPicture, 1});
}

}  // namespace korvallo
