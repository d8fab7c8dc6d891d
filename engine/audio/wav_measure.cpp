#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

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

// Plain PCM, its format chunk before a data chunk that lies wholly in the file, both headers in
// its first bytes: measured from the chunk headers alone, as SDL would decode it (whole sample
// frames). Anything else is left to SDL, which decodes the file and reports what is wrong.
std::optional<ClipFormat> MeasurePlainPcm(const std::filesystem::path& file) {
    // The headers of a plain file lie in its first bytes: one read, no stream buffer to refill.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"),
                                                       &std::fclose);
    if (!in) return std::nullopt;
    unsigned char head[512];
    const size_t got = std::fread(head, 1, sizeof head, in.get());
    if (got < 12 || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0 ||
        std::fseek(in.get(), 0, SEEK_END) != 0)
        return std::nullopt;
    const long end = std::ftell(in.get());
    if (end < 0) return std::nullopt;
    const auto fileSize = static_cast<uint64_t>(end);
    uint64_t at = 12;
    uint32_t frequency = 0, channels = 0, blockAlign = 0, bits = 0;
    bool haveFormat = false;
    while (at + 8 <= got) {
        const unsigned char* chunk = head + at;
        const uint64_t size = LittleEndian(chunk + 4, 4);
        if (at + 8 + size > fileSize) return std::nullopt;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (haveFormat || size < 16 || at + 8 + 16 > got) return std::nullopt;
            const unsigned char* fmt = chunk + 8;
            if (LittleEndian(fmt, 2) != 1) return std::nullopt;  // not plain PCM
            channels = LittleEndian(fmt + 2, 2);
            frequency = LittleEndian(fmt + 4, 4);
            blockAlign = LittleEndian(fmt + 12, 2);
            bits = LittleEndian(fmt + 14, 2);
            if ((bits != 8 && bits != 16 && bits != 32) || channels == 0 || channels > 255 ||
                frequency == 0 || frequency > INT32_MAX || blockAlign != channels * (bits / 8))
                return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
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
