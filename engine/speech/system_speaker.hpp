#pragma once
// espeak-ng on a worker thread of its own: Say() only hands the line over, so the frame loop never
// waits for synthesis. The library starts with the first line, so a player who never turns
// reading on never pays for it. Only in a build with espeak-ng (VG_HAVE_ESPEAK_NG).
#include "engine/speech/speaker.hpp"

#if VG_HAVE_ESPEAK_NG
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <optional>
#include <thread>

namespace vg {

class SystemSpeaker : public Speaker {
  public:
    // Play through the sound device, or only synthesise (tests on machines without sound).
    enum class Output { Play, SynthesiseOnly };

    explicit SystemSpeaker(Output output);
    ~SystemSpeaker() override;
    SystemSpeaker(const SystemSpeaker&) = delete;
    SystemSpeaker& operator=(const SystemSpeaker&) = delete;

    void Say(Utterance utterance) override;
    // Lines finished and the sound samples made for them so far.
    int Spoken() const { return spoken_; }
    long long Samples() const { return samples_; }
    bool WaitUntilIdle(std::chrono::milliseconds limit);

  private:
    bool Start();
    void Run();

    const Output output_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<Utterance> next_;
    bool busy_ = false;
    bool stop_ = false;
    std::atomic<int> spoken_{0};
    std::atomic<long long> samples_{0};
    std::thread worker_;
};

}  // namespace vg
#endif
