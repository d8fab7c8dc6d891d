/*
 * Runs the clock of a world's sources and makes the device's channels follow their voices. A hook
 * at frame start advances each registered source and then syncs it; the listener's setters sync
 * all sources too, so a change is heard without waiting for the next frame. When Device returns
 * null, voices hold no channel and the simulated clock alone moves them. Channel numbers live in
 * the voices, so whoever drops a voice has to release its channel first.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <memory>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip_measure.hpp"
#include "engine/audio/mixer_device.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace vg {

AudioSystem::AudioSystem(World& world) : world_(world) {
    // Before any game code of the frame: sources report where they are after this frame's time.
    hook_ = world_.AddHook(Phase::FrameStart, [this] { Advance(); });
}

AudioSystem::~AudioSystem() {
    world_.RemoveHook(hook_);
    // IfOpen rather than Get, so that tearing down a world doesn't open the device. The device is
    // shared by the whole process and outlives the world, so this world's channels must be given
    // back by hand.
    MixerDevice* device = MixerDevice::IfOpen();
    if (!device) return;
    for (auto& ref : sources_)
        if (AudioSource* s = ref.Get()) {
            device->Release(s->main_.channel);
            for (Voice& v : s->oneShots_)
                device->Release(v.channel);
        }
}

AudioSystem& AudioSystem::Of(World& world) {
    if (auto* system = world.Service<AudioSystem>()) return *system;
    return world.SetService(std::make_shared<AudioSystem>(world));
}

AudioClipPtr AudioSystem::LoadClip(std::string_view name) {
    // The map's transparent comparison finds a string_view without building a string; the key is
    // made only on a miss.
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    std::string key(name);
    AudioClipPtr clip = Load(key);
    clips_.emplace(std::move(key), clip);
    return clip;
}

AudioClipPtr AudioSystem::Load(const std::string& name) const {
    const std::string base = "audio/" + name;
    // The order is the preference: "step" gives audio/step.wav if that exists, and audio/step.ogg
    // is tried only otherwise. A .wav that can't be measured ends the search with silence; the
    // .ogg isn't a fallback for it.
    for (const char* extension : {".wav", ".ogg"}) {
        auto file = world_.GetResources().Resolve(base + extension);
        if (!file) {
            log::Error("audio clip \"" + name +
                       "\": the name leaves the data directory; it plays as silence");
            return AudioClip::Silent(name);
        }
        if (!std::filesystem::exists(*file)) continue;
        std::string error;
        auto format = std::string_view(extension) == ".wav" ? MeasureWav(*file, error)
                                                            : MeasureOggVorbis(*file, error);
        if (!format) {
            log::Error(file->string() + ": " + error + "; audio clip \"" + name +
                       "\" plays as silence");
            return AudioClip::Silent(name);
        }
        return std::make_shared<const AudioClip>(name, *file, format->length, format->frequency,
                                                 format->channels);
    }
    const auto missing = world_.GetResources().DataDir() / base;
    log::Error("audio clip \"" + name + "\" not found: no " + missing.string() + ".wav or .ogg" +
               "; it plays as silence");
    return AudioClip::Silent(name);
}

void AudioSystem::SetSimulated(bool simulated) {
    simulated_ = simulated;
    SyncAll();
}

bool AudioSystem::IsSimulated() { return Device() == nullptr; }

MixerDevice* AudioSystem::Device() {
    // An explicit SetSimulated wins over the headless default, in both directions.
    if (simulated_.value_or(world_.App().IsHeadless())) return nullptr;
    return MixerDevice::Get();
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    // Records the combined pause now in force, so a later RefreshPause syncs only if it has really
    // changed.
    appliedPause_ = IsPaused();
    SyncAll();
}

bool AudioSystem::IsPaused() const { return paused_ || world_.App().IsPaused(); }

void AudioSystem::RefreshPause() {
    if (IsPaused() == appliedPause_) return;
    appliedPause_ = IsPaused();
    SyncAll();
}

void AudioSystem::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    SyncAll();
}

void AudioSystem::Register(AudioSource& source) {
    if (source.registered_) return;
    source.registered_ = true;
    sources_.emplace_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    source.registered_ = false;
    // Drops references to destroyed sources along the way.
    std::erase_if(sources_, [&](const Ref<AudioSource>& r) { return !r || r.Get() == &source; });
}

void AudioSystem::Advance() {
    // Unscaled time, so slowing or stopping game time doesn't slow the sound's clock.
    const double dt = world_.GetTime().unscaledDeltaTime;
    const long long frame = world_.GetTime().frameCount;
    const bool listenerPaused = IsPaused();
    appliedPause_ = listenerPaused;
    const bool device = Device() != nullptr;
    // Has to run before the loop, which dereferences each reference without a check.
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
    for (auto& ref : sources_) {
        AudioSource& s = *ref.Get();
        if (s.main_.Active() && s.main_.clip != s.Clip) s.main_.Stop();  // clip swapped
        if (!listenerPaused || s.IgnoreListenerPause) {
            auto advance = [&](Voice& v, bool loop) {
                // A voice started in this very frame is left at its start, as the frame's time
                // passed before it began. The last argument tells the voice whether a device
                // channel is sounding it.
                if (v.startFrame != frame) v.Advance(dt, s.Pitch, loop, device && v.channel >= 0);
            };
            advance(s.main_, s.Loop);
            for (Voice& v : s.oneShots_)
                advance(v, false);
        }
        // Synced even while the listener is paused, so changes to volume, mute or pitch still
        // reach the device.
        Sync(s);
    }
}

void AudioSystem::SyncAll() {
    for (auto& ref : sources_)
        if (AudioSource* s = ref.Get()) Sync(*s);
}

void AudioSystem::Sync(AudioSource& source) {
    MixerDevice* device = Device();
    SyncVoice(source, source.main_, source.Loop, device);
    for (Voice& v : source.oneShots_)
        SyncVoice(source, v, false, device);
    // Ended one-shots go only after SyncVoice has released their channels; erased earlier, the
    // channel number would be lost and the channel never freed.
    std::erase_if(source.oneShots_, [](const Voice& v) { return !v.Active(); });
}

void AudioSystem::SyncVoice(const AudioSource& source, Voice& v, bool loop, MixerDevice* device) {
    auto release = [&v] {
        // Uses the open device, not the `device` parameter: that is null after a switch to the
        // simulated clock, while the voice may still hold a channel from before.
        if (MixerDevice* open = MixerDevice::IfOpen()) open->Release(v.channel);
        v.channel = -1;
    };
    // The flag is read and cleared at once, so one restart causes one new start on the device.
    const bool restarted = v.restarted;
    v.restarted = false;
    if (!device || v.state != Voice::State::Playing || !v.clip) {
        release();
        return;
    }
    // A negative pitch counts as 0, for which the device starts nothing.
    const float pitch = std::max(source.Pitch, 0.0f);
    // A looping or restarted voice goes on below and gets a new channel; any other has ended.
    if (v.channel >= 0 && device->Finished(v.channel)) {
        release();
        if (!loop && !restarted) {  // the device played it to the end
            v.Stop();
            return;
        }
    }
    // Pitch and loop are fixed when a channel starts, so changing either means starting anew from
    // the voice's current position.
    if (v.channel >= 0 && (restarted || v.channelPitch != pitch || v.channelLoop != loop))
        release();
    if (v.channel < 0) {
        v.channel = device->Start(*v.clip, v.position, pitch, loop);
        v.channelPitch = pitch;
        v.channelLoop = loop;
        if (v.channel < 0) return;  // nothing to sound: the clock alone decides
    }
    // The factors multiply: Volume 0.5, volumeScale 1 and listener volume 0.5 give 0.25.
    // volumeScale isn't clamped here; SetGain limits the product to 1.
    const float gain =
        source.Mute ? 0.0f : std::clamp(source.Volume, 0.0f, 1.0f) * v.volumeScale * volume_;
    device->SetGain(v.channel, gain);
    // The voice's own pause holds regardless of IgnoreListenerPause, which exempts a source only
    // from the listener's.
    device->SetPaused(v.channel, v.paused || (IsPaused() && !source.IgnoreListenerPause));
}

}  // namespace vg
