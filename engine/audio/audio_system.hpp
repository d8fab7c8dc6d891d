#pragma once
// The world's audio: the clip cache, the listener (volume and pause) and the clock of every
// playing source. Headless worlds run sources on a simulated clock that advances with the frame
// time; windowed ones play them on the sound device.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"

namespace vg {

class World;
class AudioSource;
class MixerDevice;
struct Voice;

class AudioSystem {
  public:
    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The world's system, created on first use.
    static AudioSystem& Of(World& world);

    // data/audio/<name>.wav, else .ogg; cached by name. A clip that is missing or unreadable logs
    // one error naming it and yields a silent zero-length clip: it plays and ends at once.
    AudioClipPtr LoadClip(std::string_view name);

    // Simulated clock or sound device. Until set, headless worlds are simulated. A device that
    // cannot open (warned once) leaves the simulated clock in charge.
    void SetSimulated(bool simulated);
    bool IsSimulated();

    // Listener pause: every source stops advancing (unless it ignores the listener pause) and
    // keeps its place. The application's pause counts too.
    void SetPaused(bool paused);
    bool IsPaused() const;
    // Listener volume 0..1, applied on top of each source's.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

    // Used by AudioSource.
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    // Brings the device in line with the source's state at once (start, stop, pause, volume).
    void Sync(AudioSource& source);
    // Re-applies the listener pause when the application's pause changed.
    void RefreshPause();

  private:
    void Advance();
    void SyncAll();
    void SyncVoice(const AudioSource& source, Voice& voice, bool loop, MixerDevice* device);
    MixerDevice* Device();  // nullptr while simulated
    AudioClipPtr Load(const std::string& name) const;

    World& world_;
    int hook_ = 0;
    std::optional<bool> simulated_;
    bool paused_ = false;
    bool appliedPause_ = false;
    float volume_ = 1;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
    std::vector<Ref<AudioSource>> sources_;
};

}  // namespace vg
