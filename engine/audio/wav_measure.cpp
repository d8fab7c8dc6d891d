/*
 * Lets SDL load the WAV, then derives the clip's length from the size and format of the loaded
 * samples.
 */
#include <SDL.h>

#include "engine/audio/clip_measure.hpp"

namespace vg {

std::optional<ClipFormat> MeasureWav(const std::filesystem::path& file, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &bytes)) {
        error = std::string("not a readable WAV file (") + SDL_GetError() + ")";
        return std::nullopt;
    }
    // Only the size and format are used below, so the samples can go before either return.
    SDL_FreeWAV(buffer);
    const int sampleBytes = SDL_AUDIO_BITSIZE(spec.format) / 8;
    if (spec.freq <= 0 || spec.channels == 0 || sampleBytes <= 0) {
        error = "WAV file with an empty format";
        return std::nullopt;
    }
    ClipFormat format;
    format.frequency = spec.freq;
    format.channels = spec.channels;
    // 176400 bytes at 44100 Hz, 2 channels and 2 bytes a sample last 1 second.
    format.length =
        static_cast<double>(bytes) / (static_cast<double>(spec.freq) * spec.channels * sampleBytes);
    return format;
}

}  // namespace vg
