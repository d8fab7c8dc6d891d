/*
 * Builds the immutable clip records; a silent one gets an empty path, and that alone is what
 * IsMissing tests.
 */
#include "engine/audio/audio_clip.hpp"

namespace vg {

AudioClip::AudioClip(std::string name, std::filesystem::path file, double length, int frequency,
                     int channels)
    : name_(std::move(name)),
      file_(std::move(file)),
      length_(length),
      frequency_(frequency),
      channels_(channels) {}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name) {
    // Zero frequency and channels: there is no format to report.
    return std::make_shared<const AudioClip>(std::move(name), std::filesystem::path{}, 0.0, 0, 0);
}

}  // namespace vg
