/*
 * Mixes synthesised voices into one buffer of doubles and hands out the sum as 16-bit samples or
 * as the bytes of a WAV file. Each voice turns its times into sample positions, computes a value
 * per sample and passes it to Add, which sums it in and deals with positions outside the buffer.
 * Normalise scales what has been mixed so far, so it belongs after the last voice and before Pcm16
 * or Wav.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "rng.h"

namespace korvallo {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Writes the low byte first: 0x1234 with two bytes becomes 34 12. Four bytes is the limit, as a
// 32-bit value can't be shifted by 32.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

// A looping track must round to at least one sample, because Add takes positions modulo the size.
Track::Track(double seconds, bool loop)
    : samples_(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0), loop_(loop) {}

void Track::Add(long index, double value) {
    long n = static_cast<long>(samples_.size());
    // In C++ the remainder of a negative number is not positive, hence the second step: with 10
    // samples, -3 stays -3, then becomes 7.
    if (loop_) {
        // Tails that run past the end wrap to the start, so the loop has no seam.
        index = ((index % n) + n) % n;
    } else if (index < 0 || index >= n) {
        return;
    }
    samples_[static_cast<std::size_t>(index)] += value;
}

void Track::Tone(double at, double length, double freq, double gain, double decay, double glideTo,
                 int partials, double attack) {
    long start = std::lround(at * kSampleRate);
    long count = std::lround(length * kSampleRate);
    // Each partial accumulates its own phase, so a glide changes the step size without a jump in
    // the wave.
    double phase[8] = {0};
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double f = glideTo > 0 ? freq + (glideTo - freq) * (t / length) : freq;
        // exp(-6.9) is about 0.001, so the voice is 60 dB down once t reaches decay.
        double env = std::min(1.0, t / attack) * std::exp(-6.9 * t / decay);
        // A short fade at the very end avoids a click when the voice is cut.
        double tail = std::min(1.0, (length - t) / 0.01);
        double v = 0;
        for (int p = 0; p < partials && p < 8; ++p) {
            phase[p] += kTwoPi * f * (p + 1) / kSampleRate;
            v += std::sin(phase[p]) / ((p + 1) * (p + 1));
        }
        Add(start + i, v * gain * env * tail);
    }
}

void Track::Bell(double at, double freq, double gain, double length) {
    const double ratios[4] = {1.0, 2.76, 5.4, 8.93};
    const double gains[4] = {1.0, 0.45, 0.25, 0.12};
    for (int i = 0; i < 4; ++i) {
        // Higher partials die sooner: a length of 0.8 gives decays of about 0.8, 0.44, 0.31 and
        // 0.24 seconds.
        Tone(at, length, freq * ratios[i], gain * gains[i], length / (1 + i * 0.8), 0, 1, 0.002);
    }
}

void Track::Noise(double at, double length, double gain, double fromHz, double toHz,
                  std::uint64_t seed, double attack) {
    Rng rng(seed);
    long start = std::lround(at * kSampleRate);
    long count = std::lround(length * kSampleRate);
    // A two-pole resonant band-pass whose centre glides.
    double y1 = 0;
    double y2 = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double f = fromHz + (toHz - fromHz) * (t / length);
        double r = 0.96;
        double theta = kTwoPi * f / kSampleRate;
        double x = rng.Range(-1, 1);
        // The poles sit at radius r and angle theta; r must stay below 1 or the output grows
        // without bound.
        double y = (1 - r) * x + 2 * r * std::cos(theta) * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        double env = std::min(1.0, t / attack) * std::sin(kTwoPi * 0.5 * (t / length));
        Add(start + i, y * gain * 6 * std::max(0.0, env));
    }
}

void Track::Pad(double at, double length, const std::vector<double>& freqs, double gain) {
    long start = std::lround(at * kSampleRate);
    long count = std::lround(length * kSampleRate);
    double release = std::min(0.6, length / 3);
    for (double f : freqs) {
        // The two voices of a note lie 0.7 Hz apart and beat slowly against each other.
        for (double detune : {-0.35, 0.35}) {
            double phase = 0;
            for (long i = 0; i < count; ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                phase += (f + detune) / kSampleRate;
                // Phase counts cycles, not radians: the wave is -1 at 0, 0 at 0.25 and 1 at 0.5.
                double tri = 4 * std::abs(phase - std::floor(phase + 0.5)) - 1;
                double env = std::min(1.0, t / 0.25) * std::min(1.0, (length - t) / release);
                Add(start + i, tri * gain * env / static_cast<double>(freqs.size()));
            }
        }
    }
}

void Track::Normalise(double peak) {
    double top = 0;
    for (double s : samples_) {
        top = std::max(top, std::abs(s));
    }
    // A silent or empty buffer has no peak to divide by.
    if (top <= 0) {
        return;
    }
    for (double& s : samples_) {
        s *= peak / top;
    }
}

std::vector<std::int16_t> Track::Pcm16() const {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples_.size());
    for (double s : samples_) {
        // Clamping first keeps the cast in range; -1 maps to -32767.
        pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767)));
    }
    return pcm;
}

std::vector<std::uint8_t> Track::Wav() const {
    std::vector<std::uint8_t> out;
    auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size excludes its own first 8 bytes: 44 header bytes less 8 is 36.
    PutLe(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, kSampleRate, 4);
    PutLe(out, kSampleRate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, dataBytes, 4);
    for (std::int16_t v : Pcm16()) {
        PutLe(out, static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

}  // namespace korvallo
