// The recording speaker of headless runs, and the system speaker for real: espeak-ng synthesises
// each line on its worker thread, in the line's language (Chinese through its Mandarin voice).
#include <gtest/gtest.h>

#include <chrono>

#include <string>

#include "engine/speech/system_speaker.hpp"

namespace vg {
namespace {

// A headless run that reads aloud for hours keeps a bounded record: the latest lines, in order.
TEST(RecordingSpeaker, KeepsTheLatestLines) {
    RecordingSpeaker speaker;
    const int total = static_cast<int>(RecordingSpeaker::kKept) + 10;
    for (int i = 0; i < total; ++i)
        speaker.Say({std::to_string(i), "en"});
    const auto said = speaker.Said();
    ASSERT_EQ(said.size(), RecordingSpeaker::kKept);
    EXPECT_EQ(said.front().text, "10");
    EXPECT_EQ(said.back().text, std::to_string(total - 1));
}

#if VG_HAVE_ESPEAK_NG

TEST(SystemSpeaker, SynthesisesEachLineInItsLanguageOffTheCallersThread) {
    SystemSpeaker speaker(SystemSpeaker::Output::SynthesiseOnly);
    long long before = 0;
    for (const Utterance& line :
         {Utterance{"The door is locked.", "en"}, Utterance{"Die Tür ist verschlossen.", "de"},
          Utterance{"门锁着。", "zh"}}) {
        SCOPED_TRACE(line.language);
        speaker.Say(line);
        ASSERT_TRUE(speaker.WaitUntilIdle(std::chrono::seconds(20)));
        EXPECT_GT(speaker.Samples(), before) << "the line made sound";
        before = speaker.Samples();
    }
    EXPECT_EQ(speaker.Spoken(), 3);
}

#endif

}  // namespace
}  // namespace vg
