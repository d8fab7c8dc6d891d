/*
 * Writes small WAV files for audio tests into a temporary directory that lives as long as its
 * AudioDataDir. AddClip turns a duration into a frame count, and WriteWav builds the whole file in
 * memory before saving it.
 */
#include "audio_files.hpp"

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <vector>

namespace vg::test {

namespace {

// Appends the low `bytes` bytes, lowest first, as WAV requires: 0x1234 in two bytes becomes 34 12.
void Put(std::vector<char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
// Copies exactly four characters without the terminator, so a tag must not be shorter.
void Put(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

void WriteWav(const std::filesystem::path& file, const WavFormat& f) {
    const int sampleBytes = f.bits / 8;
    const uint32_t dataBytes = f.frames * static_cast<uint32_t>(f.channels * sampleBytes);
    const bool isFloat = f.bits == 32;
    std::vector<char> out;
    Put(out, "RIFF");
    // The size leaves out the first 8 bytes of the 44-byte header, hence 36 plus the samples.
    Put(out, 36 + dataBytes, 4);
    Put(out, "WAVE");
    Put(out, "fmt ");
    Put(out, 16, 4);
    Put(out, isFloat ? 3 : 1, 2);  // IEEE float or PCM
    Put(out, static_cast<uint32_t>(f.channels), 2);
    Put(out, static_cast<uint32_t>(f.frequency), 4);
    Put(out, static_cast<uint32_t>(f.frequency * f.channels * sampleBytes), 4);
    Put(out, static_cast<uint32_t>(f.channels * sampleBytes), 2);
    Put(out, static_cast<uint32_t>(f.bits), 2);
    Put(out, "data");
    Put(out, dataBytes, 4);
    for (uint32_t i = 0; i < f.frames; ++i) {
        const double s = 0.5 * std::sin(2 * std::numbers::pi * 440.0 * i / f.frequency);
        for (int c = 0; c < f.channels; ++c) {
            if (isFloat) {
                float v = static_cast<float>(s);
                uint32_t bits;
                // Copies the float's bit pattern; a cast would convert the value to an integer.
                std::memcpy(&bits, &v, sizeof bits);
                Put(out, bits, 4);
            } else if (f.bits == 8) {
                // 8-bit samples are unsigned around 128, so the half-amplitude tone runs from 65
                // to 192.
                Put(out, static_cast<uint32_t>(std::lround(128 + 127 * s)), 1);
            } else {
                const double scale = std::pow(2.0, f.bits - 1) - 1;
                // Going through int32_t keeps the two's complement bits of negative samples, of
                // which Put writes the low 2 or 3 bytes.
                Put(out, static_cast<uint32_t>(static_cast<int32_t>(std::lround(s * scale))),
                    sampleBytes);
            }
        }
    }
    std::ofstream(file, std::ios::binary)
        .write(out.data(), static_cast<std::streamsize>(out.size()));
}

AudioDataDir::AudioDataDir() {
    static int counter = 0;
    // The process id separates test programs running at once, and the counter separates objects
    // within one.
    root_ = std::filesystem::temp_directory_path() /
            ("veldgrim-audio-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(root_ / "audio");
}

AudioDataDir::~AudioDataDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root_, ignored);
}

void AudioDataDir::AddClip(const std::string& name, double seconds) {
    WavFormat format;
    // Rounds to whole frames, so 0.5 s gives 4000. `seconds` must not be negative, as the count is
    // unsigned.
    format.frames = static_cast<uint32_t>(std::lround(seconds * format.frequency));
    WriteWav(Audio(name + ".wav"), format);
}

}  // namespace vg::test
