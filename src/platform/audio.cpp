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

std::vector<std::string> Audio::TakeNew() {
    std::vector<std::string> out(played_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                 played_.end());
    taken_ = played_.size();
    return out;
}

}  // namespace korvallo
