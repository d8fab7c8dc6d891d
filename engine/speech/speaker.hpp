#pragma once
// Text read aloud. A Speaker takes lines to speak in a language (ISO 639-1 code: "en", "pl", "zh"
// …) and never blocks its caller: the system speaker synthesises on a worker thread of its own.
// The world holds one (SpeechOutput); until the program sets the system speaker it is a recording
// one, which keeps what would have been spoken for headless runs and tests.
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class World;

struct Utterance {
    std::string text;
    std::string language;
    bool operator==(const Utterance&) const = default;
};

class Speaker {
  public:
    virtual ~Speaker() = default;
    // Queues the line; a newer line replaces one still waiting.
    virtual void Say(Utterance utterance) = 0;
};

class RecordingSpeaker : public Speaker {
  public:
    static constexpr std::size_t kKept = 256;

    void Say(Utterance utterance) override;
    std::vector<Utterance> Said() const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<Utterance> said_;
};

// espeak-ng's synthesiser when the build has it; otherwise a speaker that says, once in the log,
// that nothing can be read aloud.
std::unique_ptr<Speaker> MakeSystemSpeaker();

class SpeechOutput {
  public:
    static SpeechOutput& Of(World& world);
    SpeechOutput();
    void SetSpeaker(std::unique_ptr<Speaker> speaker) { speaker_ = std::move(speaker); }
    Speaker& Get() { return *speaker_; }
    // The recording speaker, when that is the one in use.
    RecordingSpeaker* Recording() { return dynamic_cast<RecordingSpeaker*>(speaker_.get()); }

  private:
    std::unique_ptr<Speaker> speaker_;
};

}  // namespace vg
