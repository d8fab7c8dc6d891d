/*
 * Plays clips through SDL_mixer on one device shared by the process. Start decodes a clip once,
 * renders a version for the wanted position and pitch, and plays it on a free channel; the caller
 * keeps the channel number and hands it to Release when done. playing_ holds the samples of each
 * taken channel, and a filled entry is what marks the channel as taken, even after its sound has
 * ended.
 */
#include "engine/audio/mixer_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/audio/resample.hpp"
#include "engine/core/log.hpp"

namespace vg {

namespace {

constexpr int kFrequency = 44100;
// Channels are added in blocks of this size, and playing_ always has one entry per allocated
// channel.
constexpr int kChannelStep = 32;

// Owns the device and undoes its opening in reverse: the device with its chunks first, then the
// mixer, then SDL's audio. With no device there is nothing to undo, because a failed opening
// cleans up after itself.
struct DeviceSlot {
    std::unique_ptr<MixerDevice> device;
    bool tried = false;
    ~DeviceSlot() {
        if (!device) return;
        device.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

DeviceSlot& Slot() {
    static DeviceSlot slot;
    return slot;
}

void FreeChunk(Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }

}  // namespace

MixerDevice::MixerDevice(int frequency, int channels)
    : frequency_(frequency), channels_(channels), playing_(kChannelStep) {}

MixerDevice* MixerDevice::IfOpen() { return Slot().device.get(); }

MixerDevice* MixerDevice::Get() {
    DeviceSlot& slot = Slot();
    if (slot.tried) return slot.device.get();
    // Set before the attempt, so a failure is warned about once and later calls return null
    // straight away.
    slot.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning(std::string("audio: no sound device (") + SDL_GetError() +
                     "); sounds follow the simulated clock");
        return nullptr;
    }
    // Signed 16-bit with no format changes allowed: pitch rendering works on that format only.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        log::Warning(std::string("audio: cannot open the sound device (") + Mix_GetError() +
                     "); sounds follow the simulated clock");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    int frequency = kFrequency, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    // Reads back what was really opened; Render relies on this rate and channel count to find its
    // way in the samples.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannelStep);
    slot.device.reset(new MixerDevice(frequency, channels));
    return slot.device.get();
}

std::shared_ptr<Mix_Chunk> MixerDevice::ChunkOf(const AudioClip& clip) {
    // After a failed decode chunk_ stays null and is returned as such, so the error is logged once
    // per clip.
    if (clip.decodeTried_ || clip.IsMissing()) return clip.chunk_;
    clip.decodeTried_ = true;
    if (Mix_Chunk* chunk = Mix_LoadWAV(clip.File().string().c_str()))
        clip.chunk_.reset(chunk, FreeChunk);
    else
        log::Error(clip.File().string() + ": cannot decode for playback (" + Mix_GetError() +
                   "); the clip plays as silence");
    return clip.chunk_;
}

std::shared_ptr<Mix_Chunk> MixerDevice::Render(const std::shared_ptr<Mix_Chunk>& source,
                                               double from, float pitch, bool loop) const {
    // Seconds become sample frames: 0.5 s at 44100 Hz is frame 22050.
    const double startFrame = std::max(from, 0.0) * frequency_;
    // Unchanged playback from the start shares the decoded chunk instead of copying it.
    if (pitch == 1 && startFrame < 1) return source;
    const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(channels_);
    // Whole frames only: 1002 bytes of 16-bit stereo make 250 frames of 4 bytes, and the last 2
    // bytes are left out.
    const size_t frames = source->alen / frameBytes;
    std::vector<int16_t> samples(frames * static_cast<size_t>(channels_));
    std::memcpy(samples.data(), source->abuf, frames * frameBytes);
    std::vector<int16_t> rendered =
        ResampleS16(samples.data(), frames, channels_, startFrame, pitch, loop);
    if (rendered.empty()) return nullptr;
    const size_t bytes = rendered.size() * sizeof(int16_t);
    // SDL's allocator is required here, since Mix_FreeChunk releases both blocks with SDL's free.
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!buffer || !chunk) {
        SDL_free(buffer);
        SDL_free(chunk);
        return nullptr;
    }
    std::memcpy(buffer, rendered.data(), bytes);
    chunk->allocated = 1;  // Mix_FreeChunk frees the buffer too
    chunk->abuf = buffer;
    chunk->alen = static_cast<Uint32>(bytes);
    chunk->volume = MIX_MAX_VOLUME;
    return std::shared_ptr<Mix_Chunk>(chunk, FreeChunk);
}

int MixerDevice::FreeChannel() {
    for (size_t i = 0; i < playing_.size(); ++i)
        if (!playing_[i]) return static_cast<int>(i);
    // All are taken, so the mixer and playing_ grow together: from 32 to 64, returning channel 32.
    const size_t first = playing_.size();
    playing_.resize(first + kChannelStep);
    Mix_AllocateChannels(static_cast<int>(playing_.size()));
    return static_cast<int>(first);
}

int MixerDevice::Start(const AudioClip& clip, double from, float pitch, bool loop) {
    // Returning -1 means no channel was taken; the caller then leaves the voice to its own clock.
    if (pitch <= 0) return -1;
    std::shared_ptr<Mix_Chunk> chunk = ChunkOf(clip);
    if (!chunk) return -1;
    std::shared_ptr<Mix_Chunk> sound = Render(chunk, from, pitch, loop);
    if (!sound) return -1;
    const int channel = FreeChannel();
    if (Mix_PlayChannel(channel, sound.get(), loop ? -1 : 0) < 0) {
        log::Warning("audio: cannot play \"" + clip.Name() + "\" (" + Mix_GetError() + ")");
        return -1;
    }
    // The mixer plays straight from these samples without copying them, so they must be held until
    // the channel is halted.
    playing_[static_cast<size_t>(channel)] = std::move(sound);
    return channel;
}

void MixerDevice::Release(int channel) {
    // Accepts -1, so callers can release a voice that never got a channel.
    if (channel < 0 || static_cast<size_t>(channel) >= playing_.size()) return;
    // Halted before the samples are let go, as the mixer may still be reading them.
    Mix_HaltChannel(channel);
    playing_[static_cast<size_t>(channel)].reset();
}

bool MixerDevice::Finished(int channel) const { return Mix_Playing(channel) == 0; }

void MixerDevice::SetGain(int channel, float gain) {
    const float g = std::clamp(gain, 0.0f, 1.0f);
    // Maps 0..1 to the mixer's integer scale of 0..128: a gain of 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(std::lround(g * MIX_MAX_VOLUME)));
}

void MixerDevice::SetPaused(int channel, bool paused) {
    // Called on every sync, so only a real change is passed to the mixer.
    if ((Mix_Paused(channel) != 0) == paused) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

}  // namespace vg
