// Two calm music loops: a bright menu tune and a lighter match groove. Each is a whole number
// of bars whose ringing tails wrap to the start, so looping playback has no seam.
#include <cmath>
#include <string>
#include <vector>

#include "catalogue.h"
#include "synth.h"

namespace korvallo {

namespace {

double Note(double semitones) {
    return 440.0 * std::pow(2.0, semitones / 12.0);
}

struct Song {
    const char* file;
    double bpm;
    // Chord roots as semitones from A4 with their quality (true = major), one per bar.
    std::vector<std::pair<int, bool>> bars;
    int arpeggioSteps;  // notes per bar
    double padGain;
};

std::vector<double> Chord(int root, bool major, int octaveShift) {
    double third = major ? 4 : 3;
    double base = root + 12.0 * octaveShift;
    return {Note(base), Note(base + third), Note(base + 7)};
}

void Render(Output& out, const Song& song) {
    double beat = 60.0 / song.bpm;
    double bar = beat * 4;
    double seconds = bar * static_cast<double>(song.bars.size());
    Track track(seconds, true);
    for (std::size_t b = 0; b < song.bars.size(); ++b) {
        auto [root, major] = song.bars[b];
        double at = b * bar;
        track.Pad(at, bar, Chord(root, major, -1), song.padGain);
        // Bass on beats one and three.
        track.Tone(at, beat * 1.8, Note(root - 24), 0.35, beat * 1.6, 0, 2, 0.01);
        track.Tone(at + 2 * beat, beat * 1.8, Note(root - 24 + 7), 0.3, beat * 1.6, 0, 2, 0.01);
        // Arpeggio over the chord, up then down.
        std::vector<double> tones = Chord(root, major, 0);
        tones.push_back(Note(root + 12));
        double step = bar / song.arpeggioSteps;
        for (int i = 0; i < song.arpeggioSteps; ++i) {
            int k = i % 6;
            int index = k < 4 ? k : 6 - k;
            track.Tone(at + i * step, step * 2.5, tones[static_cast<std::size_t>(index)], 0.16,
                       step * 2.2, 0, 3, 0.006);
        }
        // Soft shaker on the off-beats.
        for (int i = 0; i < 4; ++i) {
            track.Noise(at + (i + 0.5) * beat, 0.06, 0.05, 7000, 6000,
                        static_cast<std::uint64_t>(b * 4 + static_cast<std::size_t>(i) + 1));
        }
    }
    track.Normalise(0.6);
    out.Sound(track, {std::string("sounds/") + song.file});
}

}  // namespace

void AddMusicJobs(JobList& jobs) {
    // Menu: I - vi - IV - V in C with a turn through iii, 8 bars at 96 bpm (20 s).
    // Match: I - vi - IV - V in G, 10 bars at 112 bpm (about 21 s).
    static const Song menu{"menu_music",
                           96,
                           {{3, true},
                            {0, false},
                            {-4, true},
                            {-2, true},
                            {3, true},
                            {-5, false},
                            {-4, true},
                            {-2, true}},
                           8,
                           0.22};
    static const Song game{"game_music",
                           112,
                           {{-2, true},
                            {-7, false},
                            {-9, true},
                            {-4, true},
                            {-2, true},
                            {-7, false},
                            {-9, true},
                            {-4, true},
                            {-2, true},
                            {-12, false}},
                           12,
                           0.16};
    jobs.push_back({"menu music", [](Output& out) { Render(out, menu); }, 8});
    jobs.push_back({"game music", [](Output& out) { Render(out, game); }, 8});
}

}  // namespace korvallo
