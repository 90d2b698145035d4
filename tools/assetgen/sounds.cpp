// Short synthesized sound effects, stored as sounds/<name>; README.md maps the game's
// sound cues to these names.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "rng.h"
#include "synth.h"

namespace korvallo {

namespace {

// Frequency of the note `semitones` above A4.
double Note(double semitones) {
    // Twelve semitones double the frequency: kC5 = 3 gives about 523 Hz and kC6 = 15 about 1047
    // Hz. Fractions and negative values work too.
    return 440.0 * std::pow(2.0, semitones / 12.0);
}
constexpr double kC5 = 3;
constexpr double kE5 = 7;
constexpr double kG5 = 10;
constexpr double kC6 = 15;

// draw fills a Track made with this many seconds. names needs at least one entry, since
// AddSoundJobs reads names[0].
struct Effect {
    std::vector<std::string> names;  // the first is the file; the rest are copies under aliases
    double seconds;
    std::function<void(Track&)> draw;
};

// The table is a function-local static, built on the first call and kept until the program ends.
// The jobs hold references into it, so it must not become an ordinary local.
const std::vector<Effect>& Effects() {
    static const std::vector<Effect> effects = {
        {{"click", "button_click"},
         0.06,
         [](Track& t) {
             t.Tone(0, 0.03, 2100, 0.6, 0.02);
             t.Noise(0, 0.02, 0.3, 4000, 3000, 11);
         }},
        {{"dice_roll"},
         0.45,
         [](Track& t) {
             // The fixed seed gives the same rattle on every build. Each Range call advances the
             // sequence, so adding or reordering one changes the hits after it.
             Rng rng(5);
             double at = 0;
             for (int i = 0; i < 11; ++i) {
                 // Drawn in its own statement, since C++ leaves the order of evaluating arguments
                 // open and two draws inside one call could swap.
                 double f = rng.Range(900, 1700);
                 t.Tone(at, 0.05, f, rng.Range(0.4, 0.7), 0.035, 0, 2);
                 t.Noise(at, 0.03, 0.4, 2500, 1800, 100 + static_cast<std::uint64_t>(i));
                 // The gaps tend to widen as the roll dies down: the factor grows from 1 at the
                 // first hit to 1.6 at i = 10.
                 at += rng.Range(0.025, 0.045) * (1 + i * 0.06);
             }
         }},
        {{"pawn_step", "token_move"},
         0.12,
         [](Track& t) {
             t.Tone(0, 0.1, 620, 0.7, 0.06, 540, 2);
             t.Tone(0, 0.05, 1250, 0.25, 0.03);
             t.Noise(0, 0.025, 0.3, 1800, 1200, 3);
         }},
        {{"pawn_kill", "pawn_capture", "capture"},
         0.6,
         [](Track& t) {
             t.Tone(0, 0.35, 110, 1.0, 0.3, 45, 3, 0.003);
             t.Noise(0.05, 0.45, 0.7, 400, 2600, 21, 0.08);
         }},
        {{"pawn_home", "home"},
         0.9,
         [](Track& t) {
             t.Bell(0, Note(kC6), 0.5);
             t.Bell(0.08, Note(kE5 + 12), 0.4);
             t.Bell(0.16, Note(kG5 + 12), 0.45, 0.7);
         }},
        {{"win", "game_win"},
         1.6,
         [](Track& t) {
             // Five notes start 0.11 s apart, the last at 0.44 s. The chord at 0.6 s then lasts
             // 1.0 s, exactly to the end of the 1.6 s track.
             const double notes[5] = {kC5, kE5, kG5, kC6, kE5 + 12};
             for (int i = 0; i < 5; ++i) {
                 t.Tone(i * 0.11, 0.4, Note(notes[i]), 0.5, 0.35, 0, 3);
             }
             for (double n : {kC5, kE5, kG5, kC6}) {
                 t.Tone(0.6, 1.0, Note(n), 0.3, 0.9, 0, 3, 0.01);
             }
             t.Bell(0.6, Note(kC6 + 12), 0.25, 0.9);
         }},
        {{"lose", "game_lose"},
         1.1,
         [](Track& t) {
             t.Tone(0, 0.4, Note(kG5 - 12), 0.6, 0.35, 0, 3, 0.01);
             // Enters 0.05 s before the first note ends at 0.4 s, so there is no gap. Its pitches,
             // -6 and -8 semitones, are about 311 and 277 Hz.
             t.Tone(0.35, 0.7, Note(kE5 - 12 - 1), 0.6, 0.6, Note(kE5 - 12 - 3), 3, 0.01);
         }},
        {{"coin"},
         0.35,
         [](Track& t) {
             t.Tone(0, 0.08, Note(kE5 + 24), 0.45, 0.08);
             t.Tone(0.06, 0.28, Note(kE5 + 29), 0.5, 0.25, 0, 2);
         }},
        {{"coins_fly", "coins"},
         1.1,
         [](Track& t) {
             Rng rng(9);
             for (int i = 0; i < 12; ++i) {
                 // The jitter of up to 0.02 s is below the 0.07 s spacing, so the coins keep their
                 // order. The last starts by 0.79 s and ends by 1.04 s, within the track.
                 double at = i * 0.07 + rng.Range(0, 0.02);
                 // Pitches fall anywhere from 24 to 31 semitones, not just on whole ones: 1760 to
                 // about 2637 Hz.
                 t.Tone(at, 0.25, Note(24 + rng.Range(0, 7)), 0.35, 0.2, 0, 2);
             }
         }},
        {{"countdown_tick", "tick"},
         0.08,
         [](Track& t) { t.Tone(0, 0.06, 1000, 0.6, 0.04, 0, 2); }},
        {{"turn", "turn_change"},
         0.45,
         [](Track& t) {
             t.Tone(0, 0.25, Note(kE5), 0.5, 0.22, 0, 2);
             t.Tone(0.12, 0.33, Note(kE5 + 5), 0.5, 0.3, 0, 2);
         }},
        {{"six"},
         0.5,
         [](Track& t) {
             t.Tone(0, 0.12, Note(kG5), 0.5, 0.1, 0, 3);
             t.Tone(0.09, 0.4, Note(kC6), 0.55, 0.35, 0, 3);
             t.Bell(0.09, Note(kC6 + 12), 0.15, 0.4);
         }},
        {{"error"},
         0.35,
         [](Track& t) {
             t.Tone(0, 0.12, 190, 0.6, 0.4, 0, 5);
             t.Tone(0.16, 0.14, 170, 0.6, 0.4, 0, 5);
         }},
        {{"popup", "pop"}, 0.12, [](Track& t) { t.Tone(0, 0.09, 900, 0.7, 0.08, 320, 1, 0.002); }},
        {{"message_send"}, 0.15, [](Track& t) { t.Tone(0, 0.1, 700, 0.7, 0.09, 1300, 1, 0.002); }},
        {{"message_receive"},
         0.3,
         [](Track& t) {
             t.Tone(0, 0.1, Note(kC6), 0.5, 0.09, 0, 2);
             t.Tone(0.1, 0.18, Note(kG5), 0.5, 0.16, 0, 2);
         }},
        {{"whoosh"}, 0.4, [](Track& t) { t.Noise(0, 0.38, 0.8, 300, 2400, 31, 0.12); }},
        {{"reward"},
         1.3,
         [](Track& t) {
             const double notes[6] = {kC5, kE5, kG5, kC6, kE5 + 12, kG5 + 12};
             for (int i = 0; i < 6; ++i) {
                 t.Bell(i * 0.08, Note(notes[i]), 0.35, 0.7);
             }
             t.Noise(0.2, 0.9, 0.12, 6000, 8000, 41, 0.2);
         }},
        {{"spin", "wheel_spin"},
         2.0,
         [](Track& t) {
             double at = 0;
             double gap = 0.05;
             // Each gap is 6% longer than the one before, like a wheel slowing. That makes 21
             // ticks, the last at about 1.84 s, so its 0.03 s still fits in the 2 s track.
             while (at < 1.9) {
                 t.Tone(at, 0.03, 1800, 0.5, 0.02);
                 t.Noise(at, 0.015, 0.25, 3000, 2500, 51);
                 at += gap;
                 gap *= 1.06;
             }
         }},
        {{"wheel_tick"}, 0.05, [](Track& t) { t.Tone(0, 0.035, 1900, 0.6, 0.025); }},
        {{"ladder"},
         0.7,
         [](Track& t) {
             for (int i = 0; i < 7; ++i) {
                 // Climbs in whole tones: i = 6 reaches 3 + 12 = 15, which is kC6, an octave above
                 // the start.
                 t.Tone(i * 0.07, 0.2, Note(kC5 + i * 2), 0.45, 0.15, 0, 3);
             }
         }},
        {{"snake"},
         0.8,
         [](Track& t) {
             t.Noise(0, 0.45, 0.35, 5200, 6500, 61, 0.05);
             // Starts while the noise is still sounding and runs to 0.3 + 0.5 = 0.8 s, the full
             // length. Its pitches lie 14 semitones apart, the lower at about 349 Hz.
             t.Tone(0.3, 0.5, Note(kG5), 0.5, 0.5, Note(kG5 - 14), 2, 0.01);
         }},
        {{"countdown_end", "time_up"},
         0.5,
         [](Track& t) {
             t.Tone(0, 0.2, 880, 0.5, 0.2, 0, 3);
             t.Tone(0.22, 0.25, 660, 0.5, 0.25, 0, 3);
         }},
        {{"unlock"},
         0.6,
         [](Track& t) {
             t.Noise(0, 0.05, 0.4, 1500, 900, 71);
             t.Bell(0.06, Note(kG5 + 12), 0.4, 0.5);
         }},
    };
    return effects;
}

}  // namespace

void AddSoundJobs(JobList& jobs) {
    for (const Effect& e : Effects()) {
        // Capturing e by reference works because it names an element of the static table, not a
        // copy made by the loop.
        jobs.push_back({"sound " + e.names[0],
                        [&e](Output& out) {
                            Track track(e.seconds);
                            e.draw(track);
                            // Has to follow draw, so that it works on the whole mix and not on
                            // some of its layers.
                            track.Normalise();
                            std::vector<std::string> paths;
                            for (const std::string& name : e.names) {
                                paths.push_back("sounds/" + name);
                            }
                            out.Sound(track, paths);
                        },
                        1});
    }
}

}  // namespace korvallo
