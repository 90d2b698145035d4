#include "platform/radio/mp3_decoder.h"

#include <mpg123.h>

#include <mutex>

namespace korvallo {

namespace {

mpg123_handle* Handle(void* handle) {
    return static_cast<mpg123_handle*>(handle);
}

void InitOnce() {
    // Library-wide tables, built once per process; they hold no stream state.
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

}  // namespace

Mp3Decoder::Mp3Decoder() {
    InitOnce();
    int err = MPG123_OK;
    mpg123_handle* handle = mpg123_new(nullptr, &err);
    if (handle == nullptr) {
        error_ = std::string("decoder unavailable: ") + mpg123_plain_strerror(err);
        return;
    }
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Every rate the format allows, as 16-bit samples in the stream's own channel count,
    // so no resampling happens here; the audio output converts to the device.
    mpg123_format_none(handle);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i) {
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    if (mpg123_open_feed(handle) != MPG123_OK) {
        error_ = std::string("decoder unavailable: ") + mpg123_strerror(handle);
        mpg123_delete(handle);
        return;
    }
    handle_ = handle;
}

Mp3Decoder::~Mp3Decoder() {
    if (handle_ != nullptr) {
        mpg123_close(Handle(handle_));
        mpg123_delete(Handle(handle_));
    }
}

bool Mp3Decoder::Feed(std::string_view bytes, std::vector<std::int16_t>& out) {
    if (handle_ == nullptr || !error_.empty()) {
        return false;
    }
    mpg123_handle* handle = Handle(handle_);
    if (!bytes.empty() && mpg123_feed(handle, reinterpret_cast<const unsigned char*>(bytes.data()),
                                      bytes.size()) != MPG123_OK) {
        error_ = std::string("decoder: ") + mpg123_strerror(handle);
        return false;
    }
    for (;;) {
        off_t frame = 0;
        unsigned char* audio = nullptr;
        size_t audioBytes = 0;
        const int result = mpg123_decode_frame(handle, &frame, &audio, &audioBytes);
        if (result == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(handle, &rate, &channels, &encoding);
            if (rate_ != 0 && (rate != rate_ || channels != channels_)) {
                // A station that changes format mid-way would need a new output; stop cleanly.
                error_ = "the stream changed its format";
                return false;
            }
            rate_ = static_cast<int>(rate);
            channels_ = channels;
            continue;
        }
        if (result == MPG123_OK) {
            ++frames_;
            const auto* samples = reinterpret_cast<const std::int16_t*>(audio);
            out.insert(out.end(), samples, samples + audioBytes / sizeof(std::int16_t));
            continue;
        }
        if (result == MPG123_NEED_MORE || result == MPG123_DONE) {
            return true;
        }
        // Bytes that never line up into a frame (a page, noise) are simply not sound.
        error_ = mpg123_errcode(handle) == MPG123_RESYNC_FAIL
                     ? std::string("no sound in the stream")
                     : std::string("decoder: ") + mpg123_strerror(handle);
        return false;
    }
}

}  // namespace korvallo
