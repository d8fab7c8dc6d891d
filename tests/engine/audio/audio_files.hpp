#pragma once
// Test data for audio: a throwaway data directory with WAV files written to order.
#include <cstdint>
#include <filesystem>
#include <string>

namespace vg::test {

struct WavFormat {
    int frequency = 8000;
    int channels = 1;
    int bits = 8;  // 8, 16, 24 or 32 (32 as float)
    uint32_t frames = 8000;
};

// A sine tone in the given format.
void WriteWav(const std::filesystem::path& file, const WavFormat& format);

// data/ with an audio/ folder, removed with the object.
class AudioDataDir {
  public:
    AudioDataDir();
    ~AudioDataDir();
    AudioDataDir(const AudioDataDir&) = delete;
    AudioDataDir& operator=(const AudioDataDir&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Audio(const std::string& file) const { return root_ / "audio" / file; }
    // audio/<name>.wav lasting `seconds` at 8 kHz, 8-bit mono.
    void AddClip(const std::string& name, double seconds);

  private:
    std::filesystem::path root_;
};

}  // namespace vg::test
