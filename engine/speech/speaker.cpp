/*
 * Records spoken lines in memory under a mutex, and creates a world's speech output on first
 * request with the recording speaker already in place.
 */
#include "engine/speech/speaker.hpp"

#include "engine/core/world.hpp"

namespace vg {

void RecordingSpeaker::Say(Utterance utterance) {
    std::lock_guard lock(mutex_);
    // A long headless run keeps only the latest lines.
    if (said_.size() >= kKept) said_.erase(said_.begin());
    said_.push_back(std::move(utterance));
}

std::vector<Utterance> RecordingSpeaker::Said() const {
    // The caller gets a copy, which it can read while other threads keep adding lines.
    std::lock_guard lock(mutex_);
    return said_;
}

void RecordingSpeaker::Clear() {
    std::lock_guard lock(mutex_);
    said_.clear();
}

SpeechOutput::SpeechOutput() : speaker_(std::make_unique<RecordingSpeaker>()) {}

SpeechOutput& SpeechOutput::Of(World& world) {
    if (SpeechOutput* output = world.Service<SpeechOutput>()) return *output;
    return world.SetService(std::make_shared<SpeechOutput>());
}

}  // namespace vg
