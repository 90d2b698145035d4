// A very small synthesizer for the sound effects and music loops: mono float buffers mixed by
// time, then handed out as 16-bit PCM (and a WAV file of it).
#pragma once

#include <cstdint>
#include <vector>

namespace korvallo {

inline constexpr int kSampleRate = 22050;

class Track {
  public:
    explicit Track(double seconds, bool loop = false);

    // A sine-based voice with `partials` overtones, exponential decay `decay` (seconds to
    // about -60 dB) and a short attack. Frequency may glide linearly to `glideTo`.
    void Tone(double at, double length, double freq, double gain, double decay, double glideTo = 0,
              int partials = 1, double attack = 0.004);
    // A bell: inharmonic partials that ring and fade.
    void Bell(double at, double freq, double gain, double length = 0.8);
    // Filtered noise with a rise-and-fall envelope; the band centre glides from `fromHz` to
    // `toHz`.
    void Noise(double at, double length, double gain, double fromHz, double toHz,
               std::uint64_t seed, double attack = 0.005);
    // A soft pad chord (detuned triangles) with slow attack and release.
    void Pad(double at, double length, const std::vector<double>& freqs, double gain);

    // Scales the whole buffer so its peak sits at `peak` (0.708 is -3 dBFS).
    void Normalise(double peak = 0.708);
    // The buffer as 16-bit samples, clipped at full scale.
    std::vector<std::int16_t> Pcm16() const;
    std::vector<std::uint8_t> Wav() const;

  private:
    void Add(long index, double value);

    std::vector<double> samples_;
    bool loop_;
};

}  // namespace korvallo
