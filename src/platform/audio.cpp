#include "platform/audio.h"

namespace korvallo {

void Audio::PlayEffect(const std::string& clip) {
    played_.push_back("effect " + clip);
    output_->PlayEffect(clip);
}

void Audio::PlayMusic(const std::string& clip) {
    music_ = clip;
    played_.push_back("music " + clip);
    output_->PlayMusic(clip);
}

void Audio::StopMusic() {
    music_.clear();
    played_.push_back("stop music");
    output_->StopMusic();
}

bool Audio::OpenStream(int rate, int channels) {
    CloseStream();
    streamOpen_ = true;
    played_.push_back("stream open " + std::to_string(rate) + " " + std::to_string(channels));
    return output_->OpenStream(rate, channels);
}

void Audio::QueueStream(const std::int16_t* samples, size_t count) {
    if (streamOpen_ && count > 0) {
        output_->QueueStream(samples, count);
    }
}

double Audio::StreamBacklogSeconds() const {
    return streamOpen_ ? output_->StreamBacklogSeconds() : 0.0;
}

void Audio::CloseStream() {
    if (!streamOpen_) {
        return;
    }
    streamOpen_ = false;
    played_.push_back("stream close");
    output_->CloseStream();
}

std::vector<std::string> Audio::TakeNew() {
    std::vector<std::string> out(played_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                 played_.end());
    taken_ = played_.size();
    return out;
}

}  // namespace korvallo
