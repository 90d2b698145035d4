/*
 * Notes sound requests as text lines and hands them to the output. Effects use interned lines,
 * found by clip name or through a handle made beforehand; one flag gates the stream calls.
 */
#include "platform/audio.h"

namespace korvallo {

// The line's text is built and interned only on a clip's first use. Playing through the returned
// handle then skips the map lookup, but the handle points into this map, so it must not outlive
// it.
Audio::Effect Audio::FindEffect(const std::string& clip) {
    auto it = effectIds_.find(clip);
    if (it == effectIds_.end()) {
        it = effectIds_.emplace(clip, played_.Intern("effect " + clip)).first;
    }
    Effect effect;
    effect.clip_ = &it->first;  // map keys stay where they are as the map grows
    effect.line_ = it->second;
    return effect;
}

void Audio::NoteEffect(const std::string& clip) {
    played_.Add(FindEffect(clip).line_);
}

void Audio::PlayEffect(const std::string& clip) {
    NoteEffect(clip);
    output_->PlayEffect(clip);
}

void Audio::PlayEffect(const Effect& effect) {
    // A handle with no clip neither notes nor plays anything.
    if (effect.clip_ == nullptr) {
        return;
    }
    played_.Add(effect.line_);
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
    // Reopening notes "stream close" before, say, "stream open 48000 2".
    CloseStream();
    // Set whatever the output answers, so a later CloseStream still reaches it.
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

}  // namespace korvallo
