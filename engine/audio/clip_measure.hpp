#pragma once
// Length and format of a sound file, read without a sound device so headless runs know how long
// each clip plays.
#include <filesystem>
#include <optional>
#include <string>

namespace vg {

struct ClipFormat {
    double length = 0;  // seconds
    int frequency = 0;  // samples per second
    int channels = 0;
};

// WAV in any encoding SDL decodes: length = decoded bytes / (frequency × channels × sample bytes).
std::optional<ClipFormat> MeasureWav(const std::filesystem::path& file, std::string& error);
// Ogg Vorbis: sample rate from the identification header, sample count from the last page.
std::optional<ClipFormat> MeasureOggVorbis(const std::filesystem::path& file, std::string& error);

}  // namespace vg
