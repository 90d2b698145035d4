/*
 * Plays one station by chaining HTTP callbacks into a decoder and the audio output. Play opens the
 * stream, OnStart screens its content type, OnData decodes each chunk and opens the output once a
 * first frame has given the rate, and Pace holds or releases the stream by how much sound is
 * waiting. Failures go through Fail, which closes the stream before it records the reason.
 */
#include "platform/radio/radio_player.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/radio/mp3_decoder.h"

namespace korvallo {

namespace {

// Stations send MPEG audio; some say so only as a generic binary type, some say nothing.
bool MayBeSound(const std::string& contentType) {
    // Only the part before a semicolon or space counts, in lower case: "Audio/MPEG; x=1" is read
    // as "audio/mpeg" and accepted, while "text/html" is refused.
    std::string type;
    for (const char c : contentType) {
        if (c == ';' || c == ' ') {
            break;
        }
        type.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    }
    return type.empty() || type.rfind("audio/", 0) == 0 || type == "application/octet-stream";
}

}  // namespace

const char* RadioStateName(RadioState state) {
    switch (state) {
        case RadioState::kStopped:
            return "stopped";
        case RadioState::kConnecting:
            return "connecting";
        case RadioState::kPlaying:
            return "playing";
        case RadioState::kError:
            return "error";
    }
    return "stopped";
}

RadioPlayer::RadioPlayer(HttpClient& http, Audio& audio, Log& log)
    : http_(http), audio_(audio), log_(log) {}

RadioPlayer::~RadioPlayer() {
    Close();
}

std::uint64_t RadioPlayer::FramesDecoded() const {
    return decoder_ ? decoder_->Frames() : 0;
}

void RadioPlayer::SetState(RadioState state) {
    if (state_ != state) {
        state_ = state;
        ++changes_;
    }
}

// Leaves decoder_ and url_ alone, so FramesDecoded and Url still answer after a stop or a failure.
void RadioPlayer::Close() {
    if (stream_ != 0) {
        http_.CloseStream(stream_);
        stream_ = 0;
    }
    audio_.CloseStream();
    held_ = false;
    unheardSeconds_ = 0.0;
    samples_.clear();
}

void RadioPlayer::Fail(std::string why) {
    Close();
    error_ = std::move(why);
    log_.Write("Radio: " + url_ + ": " + error_);
    SetState(RadioState::kError);
}

void RadioPlayer::Play(std::string url) {
    Close();
    url_ = std::move(url);
    error_.clear();
    bytes_ = 0;
    decoder_ = std::make_unique<Mp3Decoder>();
    SetState(RadioState::kConnecting);
    const std::uint64_t generation = ++generation_;
    HttpStreamEvents events;
    events.onStart = [this](const std::string& type) { OnStart(type); };
    events.onData = [this](std::string_view bytes) { OnData(bytes); };
    events.onEnd = [this, generation](HttpResponse response) {
        if (generation != generation_) {
            return;  // an earlier station's refusal
        }
        // Zeroed first so that Close, called by Fail, doesn't close the same id again.
        stream_ = 0;  // the client has already let it go
        Fail(response.error.empty() ? "the stream ended" : response.error);
    };
    HttpStreamLimits limits;
    limits.connectSeconds = limits_.connectSeconds;
    limits.stallSeconds = limits_.stallSeconds;
    stream_ = http_.OpenStream(url_, std::move(events), limits);
}

void RadioPlayer::Stop() {
    const bool wasActive = Active();
    // Makes an end event still queued for this stream stale, so it can't turn the stopped state
    // into an error.
    ++generation_;
    Close();
    if (wasActive) {
        log_.Write("Radio stopped");
    }
    SetState(RadioState::kStopped);
}

void RadioPlayer::OnStart(const std::string& contentType) {
    if (!MayBeSound(contentType)) {
        Fail("not a sound stream (" + contentType + ")");
    }
}

void RadioPlayer::OnData(std::string_view bytes) {
    bytes_ += bytes.size();
    samples_.clear();
    if (!decoder_->Feed(bytes, samples_)) {
        Fail(decoder_->Error());
        return;
    }
    if (decoder_->Frames() == 0) {
        // bytes_ counts from the start of the stream, not per chunk, and the limit no longer
        // matters once one frame has been decoded.
        if (bytes_ > limits_.maxBytesWithoutSound) {
            Fail("no sound in the stream");
        }
        return;
    }
    if (state_ == RadioState::kConnecting) {
        audio_.OpenStream(decoder_->Rate(), decoder_->Channels());
        log_.Write("Radio playing " + url_);
        SetState(RadioState::kPlaying);
    }
    audio_.QueueStream(samples_.data(), samples_.size());
    // Samples are interleaved, so 44100 Hz stereo uses 88200 a second and a chunk of 2304 samples
    // adds about 0.026 seconds.
    const int perSecond = decoder_->Rate() * decoder_->Channels();
    if (perSecond > 0) {
        unheardSeconds_ += static_cast<double>(samples_.size()) / perSecond;
    }
}

void RadioPlayer::Pace(double realDelta) {
    unheardSeconds_ = std::max(0.0, unheardSeconds_ - std::max(0.0, realDelta));
    const double device = audio_.StreamBacklogSeconds();
    // A negative backlog selects the estimate instead. With the default of 2 seconds, holding
    // starts above 2.0 and ends once 1.0 or less is waiting.
    const double ahead = device >= 0.0 ? device : unheardSeconds_;
    // Two marks, so the stream is not held and let go on every other frame.
    const bool hold = held_ ? ahead > limits_.aheadSeconds / 2.0 : ahead > limits_.aheadSeconds;
    if (hold != held_) {
        held_ = hold;
        http_.HoldStream(stream_, hold);
    }
}

}  // namespace korvallo
