#pragma once
// MPEG-1 Layer III frames made in the test: 44.1 kHz mono at 128 kbit/s whose side
// information codes no spectral values, so each decodes to 1152 samples of silence. Enough
// to stand in for a station without keeping a sound file in the repository.

#include <string>

#include "platform/support/local_http_server.h"

namespace korvallo::testsupport {

inline constexpr size_t kMp3FrameBytes = 417;  // 144 * 128000 / 44100, no padding
inline constexpr int kMp3SamplesPerFrame = 1152;

inline std::string SilentMp3(int frames) {
    std::string frame(kMp3FrameBytes, '\0');
    frame[0] = '\xFF';  // sync
    frame[1] = '\xFB';  // MPEG-1, Layer III, no CRC
    frame[2] = '\x90';  // 128 kbit/s, 44.1 kHz, no padding
    frame[3] = '\xC4';  // mono, original
    std::string out;
    out.reserve(kMp3FrameBytes * static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        out += frame;
    }
    return out;
}

// A station for the local server: silent frames as audio/mpeg, again and again.
inline CannedReply SilentStation() {
    CannedReply reply;
    reply.body = SilentMp3(40);
    reply.headers = {"Content-Type: audio/mpeg"};
    reply.endless = true;
    return reply;
}

}  // namespace korvallo::testsupport
