#pragma once
// Incremental MP3 decoding of a network stream: bytes go in as they arrive, 16-bit samples
// come out frame by frame. The first frame fixes the rate and channel count.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvallo {

class Mp3Decoder {
  public:
    Mp3Decoder();
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // Appends every sample the bytes complete, interleaved, to `out`. False once the decoder
    // has given up; Error() says why and later calls do nothing.
    bool Feed(std::string_view bytes, std::vector<std::int16_t>& out);

    int Rate() const { return rate_; }          // 0 until the first frame
    int Channels() const { return channels_; }  // 0 until the first frame
    std::uint64_t Frames() const { return frames_; }
    const std::string& Error() const { return error_; }

  private:
    void* handle_ = nullptr;  // mpg123_handle*, kept opaque so callers need no mpg123 header
    int rate_ = 0;
    int channels_ = 0;
    std::uint64_t frames_ = 0;
    std::string error_;
};

}  // namespace korvallo
