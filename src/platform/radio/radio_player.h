#pragma once
// The internet radio: one station at a time, read as an HTTP stream by the frame loop's client,
// decoded as it arrives and played in the music's place. Nothing here waits: Poll moves it on
// once a frame, and a failing station ends in the error state with its reason.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/http.h"

namespace korvallo {

class Audio;
class Log;
class Mp3Decoder;

enum class RadioState { kStopped, kConnecting, kPlaying, kError };
const char* RadioStateName(RadioState state);

struct RadioLimits {
    double connectSeconds = 10.0;
    int stallSeconds = 10;
    // Decoded sound kept ahead of the speaker; beyond it the stream is held, not buffered.
    double aheadSeconds = 2.0;
    // A reply that gives no frame in this many bytes is not a station.
    size_t maxBytesWithoutSound = 64 * 1024;
};

class RadioPlayer {
  public:
    RadioPlayer(HttpClient& http, Audio& audio, Log& log);
    ~RadioPlayer();
    RadioPlayer(const RadioPlayer&) = delete;
    RadioPlayer& operator=(const RadioPlayer&) = delete;

    // Tunes to `url` (anything playing stops first); connecting until the first frame sounds.
    void Play(std::string url);
    // Closes the stream and its socket at once and silences the output.
    void Stop();
    // Once a frame, after the HTTP client's poll: paces the stream to the speaker. Without a
    // stream it is a glance.
    void Poll(double realDelta) {
        if (stream_ != 0) {
            Pace(realDelta);
        }
    }

    RadioState State() const { return state_; }
    // Connecting or playing.
    bool Active() const {
        return state_ == RadioState::kConnecting || state_ == RadioState::kPlaying;
    }
    const std::string& Url() const { return url_; }
    const std::string& Error() const { return error_; }
    std::uint64_t BytesReceived() const { return bytes_; }
    std::uint64_t FramesDecoded() const;
    // Incremented on every change of state, so a watcher can tell one error from the next.
    std::uint64_t Changes() const { return changes_; }

    void SetLimits(const RadioLimits& limits) { limits_ = limits; }

  private:
    void Pace(double realDelta);
    void SetState(RadioState state);
    void Fail(std::string why);
    void Close();
    void OnStart(const std::string& contentType);
    void OnData(std::string_view bytes);

    HttpClient& http_;
    Audio& audio_;
    Log& log_;
    RadioLimits limits_;
    RadioState state_ = RadioState::kStopped;
    std::string url_;
    std::string error_;
    HttpStreamId stream_ = 0;
    std::unique_ptr<Mp3Decoder> decoder_;
    std::vector<std::int16_t> samples_;
    std::uint64_t bytes_ = 0;
    std::uint64_t changes_ = 0;
    // Tells a refusal queued for an earlier station from the current one's end.
    std::uint64_t generation_ = 0;
    bool held_ = false;
    // Without a device nothing drains the output, so the frame clock stands in for it.
    double unheardSeconds_ = 0.0;
};

}  // namespace korvallo
