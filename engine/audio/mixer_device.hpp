#pragma once
// The sound device through SDL_mixer: one per process, shared by the worlds that play for real,
// opened on first use. Voices borrow its channels; a channel keeps its chunk alive while it plays.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace vg {

class MixerDevice {
  public:
    // The open device; nullptr when it cannot open (no sound card, CI), warned once per process.
    static MixerDevice* Get();
    // The device if it is already open; never tries to open it.
    static MixerDevice* IfOpen();

    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }

    // The clip decoded to the device's format; nullptr when it cannot be (logged once per clip).
    std::shared_ptr<Mix_Chunk> ChunkOf(const AudioClip& clip);
    // Plays the clip from `from` seconds at `pitch` on a free channel; -1 when there is nothing
    // to play.
    int Start(const AudioClip& clip, double from, float pitch, bool loop);
    // Stops the channel and gives it back.
    void Release(int channel);
    bool Finished(int channel) const;
    void SetGain(int channel, float gain);  // 0..1
    void SetPaused(int channel, bool paused);

  private:
    MixerDevice(int frequency, int channels);
    std::shared_ptr<Mix_Chunk> Render(const std::shared_ptr<Mix_Chunk>& source, double from,
                                      float pitch, bool loop) const;
    int FreeChannel();

    int frequency_;
    int channels_;
    std::vector<std::shared_ptr<Mix_Chunk>> playing_;  // per channel; empty when free
};

}  // namespace vg
