// How the pack stores a synthesized sound: Ogg Vorbis when that is smaller than the WAV, as it
// is for everything longer than a tick.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvallo {

struct StoredSound {
    std::vector<std::uint8_t> bytes;
    std::string extension;  // ".ogg" or ".wav"
};

// Vorbis quality 0.6 (about 70 kbit/s for our 22 kHz mono) is past the point where listeners
// tell it from the source; the soft synthesized cues have little for it to lose anyway.
inline constexpr float kVorbisQuality = 0.6f;

// `pcm` is 16-bit mono at `rate`; `wav` the same sound as a WAV file, kept when it is smaller.
// `serial` names the Ogg stream, fixed so the same sound always gives the same bytes.
StoredSound StoreSound(const std::vector<std::int16_t>& pcm, int rate,
                       std::vector<std::uint8_t> wav, int serial);

}  // namespace korvallo
