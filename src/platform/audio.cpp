#include "platform/audio.h"

namespace korvallo {

void Audio::Note(std::string line) {
    const auto [it, added] =
        lineIds_.try_emplace(std::move(line), static_cast<std::uint32_t>(lines_.size()));
    if (added) {
        lines_.push_back(it->first);
    }
    order_.push_back(it->second);
}

Audio::Effect Audio::FindEffect(const std::string& clip) {
    auto it = effectIds_.find(clip);
    if (it == effectIds_.end()) {
        const auto [line, added] =
            lineIds_.try_emplace("effect " + clip, static_cast<std::uint32_t>(lines_.size()));
        if (added) {
            lines_.push_back(line->first);
        }
        it = effectIds_.emplace(clip, line->second).first;
    }
    Effect effect;
    effect.clip_ = &it->first;  // map keys stay where they are as the map grows
    effect.line_ = it->second;
    return effect;
}

void Audio::NoteEffect(const std::string& clip) {
    order_.push_back(FindEffect(clip).line_);
}

const std::vector<std::string>& Audio::Played() const {
    for (size_t i = played_.size(); i < order_.size(); ++i) {
        played_.push_back(lines_[order_[i]]);
    }
    return played_;
}

void Audio::PlayEffect(const std::string& clip) {
    NoteEffect(clip);
    output_->PlayEffect(clip);
}

void Audio::PlayEffect(const Effect& effect) {
    if (effect.clip_ == nullptr) {
        return;
    }
    order_.push_back(effect.line_);
    output_->PlayEffect(*effect.clip_);
}

void Audio::PlayMusic(const std::string& clip) {
    music_ = clip;
    Note("music " + clip);
    output_->PlayMusic(clip);
}

void Audio::StopMusic() {
    music_.clear();
    Note("stop music");
    output_->StopMusic();
}

bool Audio::OpenStream(int rate, int channels) {
    CloseStream();
    streamOpen_ = true;
    Note("stream open " + std::to_string(rate) + " " + std::to_string(channels));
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
    Note("stream close");
    output_->CloseStream();
}

std::vector<std::string> Audio::TakeNew() {
    std::vector<std::string> out;
    out.reserve(order_.size() - taken_);
    for (size_t i = taken_; i < order_.size(); ++i) {
        out.push_back(lines_[order_[i]]);
    }
    taken_ = order_.size();
    return out;
}

}  // namespace korvallo
