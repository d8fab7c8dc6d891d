#include <cstdint>
#include <fstream>

#include <SDL.h>

#include "engine/audio/clip_measure.hpp"

namespace vg {

namespace {

uint32_t LittleEndian(const unsigned char* b, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[i];
    return v;
}

// Plain PCM, its format chunk before a data chunk that lies wholly in the file: measured from the
// chunk headers alone, as SDL would decode it (whole sample frames). Anything else is left to
// SDL, which decodes the file and reports what is wrong with it.
std::optional<ClipFormat> MeasurePlainPcm(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) ||
        std::string_view(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE")
        return std::nullopt;
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<uint64_t>(in.tellg());
    uint64_t at = sizeof riff;
    uint32_t frequency = 0, channels = 0, blockAlign = 0, bits = 0;
    bool haveFormat = false;
    while (at + 8 <= fileSize) {
        unsigned char head[8];
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
        const std::string_view id(reinterpret_cast<char*>(head), 4);
        const uint64_t size = LittleEndian(head + 4, 4);
        if (at + 8 + size > fileSize) return std::nullopt;
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (haveFormat || size < sizeof fmt ||
                !in.read(reinterpret_cast<char*>(fmt), sizeof fmt))
                return std::nullopt;
            if (LittleEndian(fmt, 2) != 1) return std::nullopt;  // not plain PCM
            channels = LittleEndian(fmt + 2, 2);
            frequency = LittleEndian(fmt + 4, 4);
            blockAlign = LittleEndian(fmt + 12, 2);
            bits = LittleEndian(fmt + 14, 2);
            if ((bits != 8 && bits != 16 && bits != 32) || channels == 0 || frequency == 0 ||
                channels > 255 || frequency > INT32_MAX || blockAlign != channels * (bits / 8))
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            const uint64_t bytes = size / blockAlign * blockAlign;
            ClipFormat format;
            format.frequency = static_cast<int>(frequency);
            format.channels = static_cast<int>(channels);
            format.length = static_cast<double>(bytes) /
                            (static_cast<double>(frequency) * channels * (bits / 8));
            return format;
        }
        at += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    return std::nullopt;
}

}  // namespace

std::optional<ClipFormat> MeasureWav(const std::filesystem::path& file, std::string& error) {
    if (auto pcm = MeasurePlainPcm(file)) return pcm;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &bytes)) {
        error = std::string("not a readable WAV file (") + SDL_GetError() + ")";
        return std::nullopt;
    }
    SDL_FreeWAV(buffer);
    const int sampleBytes = SDL_AUDIO_BITSIZE(spec.format) / 8;
    if (spec.freq <= 0 || spec.channels == 0 || sampleBytes <= 0) {
        error = "WAV file with an empty format";
        return std::nullopt;
    }
    ClipFormat format;
    format.frequency = spec.freq;
    format.channels = spec.channels;
    format.length =
        static_cast<double>(bytes) / (static_cast<double>(spec.freq) * spec.channels * sampleBytes);
    return format;
}

}  // namespace vg
