// The system speaker: espeak-ng's library on a worker thread, or nothing in a build without it.
#include "engine/speech/system_speaker.hpp"

#include <utility>

#include "engine/core/log.hpp"

#if VG_HAVE_ESPEAK_NG
#include <espeak-ng/speak_lib.h>
#endif

namespace vg {

#if VG_HAVE_ESPEAK_NG

namespace {

// espeak-ng names the Chinese voice by the spoken language, Mandarin.
std::string VoiceFor(const std::string& language) { return language == "zh" ? "cmn" : language; }

// espeak-ng hands back the pointer given to espeak_Synth as user_data, here the address of
// samples_. Returning 0 lets the synthesis go on; 1 would stop it.
int CountSamples(short* /*wav*/, int samples, espeak_EVENT* events) {
    auto* made = static_cast<std::atomic<long long>*>(events ? events->user_data : nullptr);
    if (made && samples > 0) *made += samples;
    return 0;
}

}  // namespace

// The thread starts inside the initialiser list. worker_ is declared last, so the mutex,
// conditions and flags that Run uses already exist.
SystemSpeaker::SystemSpeaker(Output output) : output_(output), worker_([this] { Run(); }) {}

// A line being spoken is finished first, while one still waiting is dropped, because Run tests
// stop_ before it takes a line.
SystemSpeaker::~SystemSpeaker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void SystemSpeaker::Say(Utterance utterance) {
    {
        std::lock_guard lock(mutex_);
        next_ = std::move(utterance);
    }
    wake_.notify_all();
}

// Returns false if a line is still waiting or being spoken when the limit runs out.
bool SystemSpeaker::WaitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, limit, [&] { return !next_ && !busy_; });
}

bool SystemSpeaker::Start() {
    const bool play = output_ == Output::Play;
    int rate = espeak_Initialize(play ? AUDIO_OUTPUT_SYNCH_PLAYBACK : AUDIO_OUTPUT_SYNCHRONOUS, 0,
                                 nullptr, 0);
    // The second attempt synthesises without playback, so lines are still processed on a machine
    // without sound.
    if (rate <= 0 && play) {
        log::Warning("Captions are read aloud without sound: no audio device for espeak-ng");
        rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    }
    if (rate <= 0) {
        log::Warning("Captions cannot be read aloud: espeak-ng did not start");
        return false;
    }
    espeak_SetSynthCallback(&CountSamples);
    return true;
}

void SystemSpeaker::Run() {
    bool started = false, failed = false;
    std::string voice;
    while (true) {
        Utterance line;
        {
            std::unique_lock lock(mutex_);
            busy_ = false;
            idle_.notify_all();
            wake_.wait(lock, [&] { return stop_ || next_; });
            if (stop_) break;
            line = std::move(*next_);
            next_.reset();
            // Set under the same lock that empties next_, so WaitUntilIdle cannot mistake a line
            // just taken for idleness.
            busy_ = true;
        }
        if (!started && !failed) {
            started = Start();
            failed = !started;
        }
        // After a failed start, lines are still taken and dropped: WaitUntilIdle can finish, and
        // Start is not tried again for each line.
        if (failed) continue;
        // The voice is remembered even if espeak-ng refuses it, so a run of lines in that language
        // warns once.
        if (VoiceFor(line.language) != voice) {
            voice = VoiceFor(line.language);
            if (espeak_SetVoiceByName(voice.c_str()) != EE_OK)
                log::Warning("espeak-ng has no voice for language " + line.language);
        }
        // Runs without the lock, so Say can replace the waiting line meanwhile. The size counts
        // the closing zero byte.
        espeak_Synth(line.text.c_str(), line.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                     nullptr, &samples_);
        ++spoken_;
    }
    if (started) espeak_Terminate();
}

std::unique_ptr<Speaker> MakeSystemSpeaker() {
    return std::make_unique<SystemSpeaker>(SystemSpeaker::Output::Play);
}

#else

namespace {

class SilentSpeaker : public Speaker {
  public:
    void Say(Utterance) override {
        if (told_) return;
        told_ = true;
        log::Warning("Captions cannot be read aloud: this build has no espeak-ng");
    }

  private:
    bool told_ = false;
};

}  // namespace

std::unique_ptr<Speaker> MakeSystemSpeaker() { return std::make_unique<SilentSpeaker>(); }

#endif

}  // namespace vg
